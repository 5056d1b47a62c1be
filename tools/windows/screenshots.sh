#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the three screenshots of tools/screenshots.sh with the Windows build, under Wine in a
# Wine desktop of its own (so that the windows get Windows' frames), in Xvfb.
#   tools/windows/screenshots.sh OUTDIR
set -euo pipefail
cd "$(dirname "$0")/../.."
out=$(mkdir -p "$1" && cd "$1" && pwd)
tools/windows/build.sh --tests >/dev/null
# shellcheck source=tools/windows/wine-env.sh
. tools/windows/wine-env.sh
windows_out=$(tools/windows/wine-run.sh winepath -w "$out" | tr -d '\r')
xvfb-run -a -s "-screen 0 1280x1024x24" tools/windows/wine-run.sh \
    explorer /desktop=Mathetrainer,1024x768 build-windows/tools/screenshots/screenshots.exe "$windows_out"
ls -l "$out"
