#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable .zip holds one folder with the program, its licence and the readme, and the
# program started from there under Wine shows its main window and keeps running.
#   portable.sh WINE_RUN ZIP PROGRAM WORKDIR
set -euo pipefail
wine_run=$1 zip=$2 program=$3 work=$4
fail() {
    echo "FAIL: $*"
    exit 1
}
rm -rf "$work" && mkdir -p "$work"
(cd "$work" && cmake -E tar xf "$zip")
listing=$(cd "$work" && find . -mindepth 1 | sort | tr '\n' ' ')
expected="./Mathetrainer ./Mathetrainer/LICENSE.txt ./Mathetrainer/README.txt ./Mathetrainer/mathetrainer.exe "
[ "$listing" = "$expected" ] || fail "the zip holds '$listing', not '$expected'"
cmp -s "$program" "$work/Mathetrainer/mathetrainer.exe" || fail "the zip's program is not the one built"
for text in README.txt LICENSE.txt; do
    [ "$(grep -c $'\r$' "$work/Mathetrainer/$text")" = "$(wc -l <"$work/Mathetrainer/$text")" ] ||
        fail "$text has lines without Windows line ends"
done
grep -q "Windows 10 oder 11, 64 Bit" "$work/Mathetrainer/README.txt" || fail "README.txt lacks its German part"
grep -q "Windows 10 or 11, 64-bit" "$work/Mathetrainer/README.txt" || fail "README.txt lacks its English part"
grep -q "GNU GENERAL PUBLIC LICENSE" "$work/Mathetrainer/LICENSE.txt" || fail "LICENSE.txt is not the GPL"

[ -n "${DISPLAY:-}" ] || fail "no display to start the program in: run the suite through tools/windows/test.sh"
"$wine_run" "$work/Mathetrainer/mathetrainer.exe" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
# The main window's caption is "Form1".
for _ in $(seq 60); do
    xwininfo -root -tree 2>/dev/null | grep -q '"Form1"' && break
    kill -0 $pid 2>/dev/null || fail "mathetrainer.exe ended before it showed a window"
    sleep 1
done
xwininfo -root -tree | grep -q '"Form1"' || fail "no main window \"Form1\" within 60 seconds"
sleep 2
kill -0 $pid 2>/dev/null || fail "mathetrainer.exe ended after it showed its window"
echo "mathetrainer.exe from the zip shows its main window"
