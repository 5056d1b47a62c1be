#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A longer monkey round on the real windows: tools/monkey.sh [actions] [seed]
# Without a seed, a fresh one from the clock; the monkey prints it, and the same seed replays
# the same actions. MONKEY_BUILD=build-sanitize runs it in the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${MONKEY_BUILD:-build}
actions=${1:-50000}
seed=${2:-$(date +%s%N)}
if [ ! -x "$build/tests/monkey/monkey" ]; then
    case $build in
    build) tools/setup.sh --all >/dev/null ;;
    build-sanitize) tools/sanitize.sh --build-only ;;
    *)
        echo "No monkey in $build: build the tree there first." >&2
        exit 1
        ;;
    esac
fi
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
QT_QPA_PLATFORM=offscreen exec "$build/tests/monkey/monkey" --actions "$actions" --seed "$seed"
