#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program of the Windows build under Wine: CTest's runner for the cross-built tests.
# The Wine prefix is the build tree's own (build-windows/wine unless WINEPREFIX says
# otherwise), made on first use, with Arial and Courier New taken from the Liberation fonts as
# a Windows machine has the real ones. A display must be there (tools/windows/test.sh runs
# the suite in Xvfb).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export WINEPREFIX=${WINEPREFIX:-$here/../../build-windows/wine}
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko: the trainer needs neither, and their download prompt would hang.
export WINEDLLOVERRIDES="mscoree,mshtml="
"$here/wine-prefix.sh"
exec wine "$@"
