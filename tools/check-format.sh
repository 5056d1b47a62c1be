#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ file of the repository is not formatted as .clang-format says, or when
# a shell script does not pass shellcheck. With --fix, formats the C++ files in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
clang-format --dry-run --Werror "${files[@]}"
# Every script: by name, or by its first line where it has no .sh.
mapfile -t scripts < <(git ls-files | while read -r f; do
    case ${f##*/} in
    *.sh) echo "$f" ;;
    *.*) ;;
    *) [ -f "$f" ] && head -n 1 "$f" | grep -qE '^#!.*\b(ba)?sh\b' && echo "$f" ;;
    esac
done)
shellcheck -x "${scripts[@]}"
