#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Wine prefix once; parallel callers wait for the first.
set -euo pipefail
# shellcheck source=tools/windows/wine-env.sh
. "$(dirname "$0")/wine-env.sh"
[ -f "$WINEPREFIX/.mathetrainer-ready" ] && exit 0
mkdir -p "$(dirname "$WINEPREFIX")"
exec 9>"$WINEPREFIX.lock"
flock 9
[ -f "$WINEPREFIX/.mathetrainer-ready" ] && exit 0
rm -rf "$WINEPREFIX"
wineboot -i >/dev/null 2>&1
# Wine offers the fontconfig fonts under their own names; these give them the Windows names.
for pair in "Arial=Liberation Sans" "Courier New=Liberation Mono" "Times New Roman=Liberation Serif"; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${pair%%=*}" /d "${pair#*=}" /f >/dev/null 2>&1
done
wineserver -w
touch "$WINEPREFIX/.mathetrainer-ready"
