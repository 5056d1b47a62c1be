#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the program, its tests and benchmarks need, builds everything, and runs the
# whole test suite headless, then the window tests once more under Wayland. Arguments go to
# ctest (./test.sh -R tst_fonts); the Wayland round runs all the same.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh --all
export QT_QPA_PLATFORM=offscreen
ctest --preset default -j2 "$@"
# The window tests once more as a native Wayland client, as in a Wayland desktop session.
tools/wayland-tests.sh
