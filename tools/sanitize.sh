#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the whole tree with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer in
# ./build-sanitize and runs every test there; the first report fails the run.
# With --build-only, configures and builds, and runs nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh --packages-only >/dev/null
if ! grep -qs '^CMAKE_GENERATOR:INTERNAL=Ninja$' build-sanitize/CMakeCache.txt; then
    cmake --preset sanitize --fresh
fi
cmake --build --preset sanitize
[ "${1:-}" = "--build-only" ] && exit 0
export QT_QPA_PLATFORM=offscreen
ctest --preset sanitize -j2 "$@"
