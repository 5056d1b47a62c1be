#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows the browser build (dist/web/, made by tools/web/build.sh) on this machine:
#   tools/web/serve.sh [PORT]      then open the address it prints
# Only this machine reaches it; a school puts the folder on its own web server instead.
set -euo pipefail
cd "$(dirname "$0")/../.."
port=${1:-8080}
[ -f dist/web/index.html ] || { echo "No dist/web/ yet: run tools/web/build.sh first." >&2 && exit 1; }
echo "Der Mathetrainer: http://localhost:$port/  (Ctrl+C stops it)"
exec python3 -m http.server --bind 127.0.0.1 --directory dist/web "$port"
