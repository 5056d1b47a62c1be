#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the program needs, builds it, and starts the trainer.
set -euo pipefail
cd "$(dirname "$0")"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "There is no display to show the trainer on: start ./run.sh inside a desktop session." >&2
    exit 1
fi
tools/setup.sh
exec build/app/mathetrainer "$@"
