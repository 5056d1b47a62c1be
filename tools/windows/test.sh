#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the trainer and its test suite for Windows (tools/windows/build.sh --tests) and runs
# the suite under Wine, in Xvfb, with the program's own Windows platform plugin. Arguments go
# to ctest (tools/windows/test.sh -R tst_numbers).
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/windows/build.sh --tests
# shellcheck source=tools/windows/wine-env.sh
. tools/windows/wine-env.sh
tools/windows/wine-prefix.sh
# The run's Wine server goes with the run, also when the run is stopped.
trap 'wineserver -k 2>/dev/null || true' EXIT
trap 'exit 143' INT TERM
# One Wine server for the whole run: started for each program anew it costs seconds apiece.
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    wineserver -p
    # Wine starts its services and desktop with the first program; two tests that start at once
    # as the first could hang on it.
    tools/windows/wine-run.sh cmd /c exit
    # One at a time: under Wine every test window is on the one display, and two tests would
    # take the keyboard focus from each other.
    ctest --preset windows "$@"' run-windows-suite "$@"
