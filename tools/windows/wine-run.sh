#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program of the Windows build under Wine: CTest's runner for the cross-built tests.
# The Wine prefix is the build tree's own (build-windows/wine unless WINEPREFIX says
# otherwise), made on first use, with Arial and Courier New taken from the Liberation fonts as
# a Windows machine has the real ones. A display must be there (tools/windows/test.sh runs
# the suite in Xvfb).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/windows/wine-env.sh
. "$here/wine-env.sh"
"$here/wine-prefix.sh"
if [ -z "${MATHETRAINER_QTEST_REPORT:-}" ]; then
    exec wine "$@"
fi
# A QtTest program under Wine writes its report where the console does not see it, so it
# writes it to a file, shown when the test ends, also when CTest stops it for taking too long.
report=$(mktemp /tmp/mathetrainer-qtest.XXXXXX)
show_report() {
    cat "$report"
    rm -f "$report"
}
trap show_report EXIT
trap 'kill "$test" 2>/dev/null; exit 143' TERM INT
wine "$@" -o "Z:${report//\//\\},txt" &
test=$!
wait "$test"
