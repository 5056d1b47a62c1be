#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer in
# ./build-sanitize and runs every test there; the first report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh >/dev/null
if [ ! -f build-sanitize/CMakeCache.txt ]; then
    cmake --preset sanitize
fi
cmake --build --preset sanitize
export QT_QPA_PLATFORM=offscreen
ctest --preset sanitize -j2 "$@"
