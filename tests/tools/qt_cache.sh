#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The cache of a Qt built for another platform (tools/qt-cache.sh), with a stand-in for Qt: a
# small CMake project that installs the files a finished Qt has, in a step that can be made to
# fail or to take its time. Whatever goes wrong, the cache ends with a complete Qt of the
# right key or with none, never with a wrong one.
#   qt_cache.sh CHECKOUT WORKDIR
set -euo pipefail
checkout=$(cd "$1" && pwd)
work=$2
rm -rf "$work" && mkdir -p "$work"
work=$(cd "$work" && pwd)
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The stand-in's source: two "libraries" of random bytes (so that half an archive is half a
# library) and a CMake file, made by one build step that fails while $work/break exists.
mkdir -p "$work/src"
cat >"$work/src/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(standin NONE)
add_custom_command(OUTPUT libQt6Core.a libQt6Gui.a
    COMMAND sh ${CMAKE_SOURCE_DIR}/step.sh ${CMAKE_CURRENT_BINARY_DIR})
add_custom_target(libraries ALL DEPENDS libQt6Core.a libQt6Gui.a)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/libQt6Core.a ${CMAKE_CURRENT_BINARY_DIR}/libQt6Gui.a
    DESTINATION lib)
install(FILES ${CMAKE_SOURCE_DIR}/CMakeLists.txt DESTINATION lib/cmake/Qt6 RENAME Qt6Config.cmake)
CMAKE
cat >"$work/src/step.sh" <<STEP
[ -e "$work/break" ] && exit 1
sleep "\${STANDIN_SECONDS:-0}"
head -c 400000 /dev/urandom >"\$1/libQt6Core.a"
head -c 400000 /dev/urandom >"\$1/libQt6Gui.a"
STEP

# ensure KEY [ARCHIVE [DIR]]: qt_cache_ensure for the stand-in, in a process of its own as
# tools/windows/qt.sh runs it; with DIR, then writes the archive into DIR.
cat >"$work/ensure.sh" <<ENSURE
set -euo pipefail
. "$checkout/tools/qt-cache.sh"
scratch=$work
ENSURE
cat >>"$work/ensure.sh" <<'ENSURE'
qt_cache=$scratch/cache
qt_key=$1
qt_name=qt-1.0-standin-$1
qt_archive=${2:-}
qt_required=(lib/libQt6Core.a lib/libQt6Gui.a lib/cmake/Qt6/Qt6Config.cmake)
qt_fetch_source() {
    echo fetch >>"$scratch/fetches"
    cp -r "$scratch/src" "$1"
}
qt_configure() { cmake -G Ninja -S "$1" -B "$2" -DCMAKE_INSTALL_PREFIX="$3"; }
qt_cache_ensure
if [ -n "${3:-}" ]; then qt_cache_write_archive "$3" >/dev/null; fi
ENSURE
ensure() { bash "$work/ensure.sh" "$@"; }
fetches() { [ -f "$work/fetches" ] && wc -l <"$work/fetches" || echo 0; }
# The cache holds exactly the complete Qt of KEY, or nothing at all: a wrong one is a failure.
expect_cache() {
    local key=$1 what=$2 dir=$work/cache/qt-1.0-standin-$1 left
    left=$(cd "$work/cache" && find . -mindepth 1 -maxdepth 1 ! -name '*.lock' -printf '%P ')
    if [ "$what" = complete ]; then
        [ "$(cat "$dir/.mathetrainer-qt-key" 2>/dev/null)" = "$key" ] || fail "$3: no stamp $key"
        for f in lib/libQt6Core.a lib/libQt6Gui.a; do
            [ "$(stat -c %s "$dir/$f" 2>/dev/null)" = 400000 ] || fail "$3: $f is not complete"
        done
        [ "$left" = "qt-1.0-standin-$key " ] || fail "$3: the cache holds '$left'"
    else
        [ -z "$left" ] || [ "$left" = "build-qt-1.0-standin-$key " ] || fail "$3: the cache holds '$left'"
        [ ! -e "$dir" ] || fail "$3: an unfinished Qt is in the cache"
    fi
}
fresh() { rm -rf "$work/cache" "$work/fetches" "$work/break"; }

echo "-- a build, then its archive"
ensure k1 "" "$work/archives" >"$work/log" 2>&1 || fail "the first build: $(tail -n 5 "$work/log")"
expect_cache k1 complete "first build"
good=$work/archives/mathetrainer-qt-1.0-standin-k1.tar.xz
[ -s "$good" ] || fail "no archive written"

echo "-- the archive read into an empty cache, with nothing built"
fresh
ensure k1 "$good" >"$work/log" 2>&1 || fail "reading the archive: $(tail -n 5 "$work/log")"
expect_cache k1 complete "archive read"
[ "$(fetches)" = 0 ] || fail "Qt was built although the archive was good"

# Each broken archive is refused with its reason, and Qt is built instead.
check_refused() {
    local archive=$1 reason=$2 name=$3
    fresh
    if ! ensure k1 "$archive" >"$work/log" 2>&1; then
        fail "$name: no Qt after the fallback: $(tail -n 5 "$work/log")"
    fi
    grep -q "cannot be used: $reason" "$work/log" || fail "$name: not refused for '$reason': $(grep 'cannot be used' "$work/log")"
    [ "$(fetches)" = 1 ] || fail "$name: Qt was not built instead"
    expect_cache k1 complete "$name"
    [ -z "$(find "$work/cache" -maxdepth 1 -name '.unpack-*')" ] || fail "$name: the unpacked archive was left"
}
echo "-- a cut-off archive"
head -c "$(($(stat -c %s "$good") / 2))" "$good" >"$work/cut.tar.xz"
check_refused "$work/cut.tar.xz" "it is cut off or damaged" "cut-off archive"

echo "-- an archive for another key"
fresh
ensure k0 "" "$work/archives" >/dev/null 2>&1
check_refused "$work/archives/mathetrainer-qt-1.0-standin-k0.tar.xz" "it holds qt-1.0-standin-k0 but not qt-1.0-standin-k1" "other key"

echo "-- an archive renamed to the key, its stamp telling the truth"
mkdir -p "$work/renamed" && tar -xJf "$work/archives/mathetrainer-qt-1.0-standin-k0.tar.xz" -C "$work/renamed"
mv "$work/renamed/qt-1.0-standin-k0" "$work/renamed/qt-1.0-standin-k1"
tar -C "$work/renamed" -cJf "$work/renamed.tar.xz" qt-1.0-standin-k1
check_refused "$work/renamed.tar.xz" "it is not stamped with the key k1" "renamed archive"

echo "-- an archive that lacks a library"
rm -rf "$work/renamed" && mkdir -p "$work/renamed" && tar -xJf "$good" -C "$work/renamed"
rm "$work/renamed/qt-1.0-standin-k1/lib/libQt6Gui.a"
tar -C "$work/renamed" -cJf "$work/lacking.tar.xz" qt-1.0-standin-k1
check_refused "$work/lacking.tar.xz" "it lacks lib/libQt6Gui.a" "archive without a library"

echo "-- no archive where one is named"
check_refused "$work/none.tar.xz" "there is no such file" "missing archive"

echo "-- an interrupted build, then the next run"
fresh
touch "$work/break"
if ensure k1 >"$work/log" 2>&1; then fail "a failed build was reported as done"; fi
expect_cache k1 none "interrupted build"
rm "$work/break"
ensure k1 >"$work/log" 2>&1 || fail "the build after the interrupted one: $(tail -n 5 "$work/log")"
expect_cache k1 complete "build after the interrupted one"
[ "$(fetches)" = 1 ] || fail "the next run started again from the source instead of going on"

echo "-- a tree without its stamp in the cache's place"
fresh
mkdir -p "$work/cache/qt-1.0-standin-k1/lib" && echo half >"$work/cache/qt-1.0-standin-k1/lib/libQt6Core.a"
ensure k1 >"$work/log" 2>&1 || fail "building over an unstamped tree: $(tail -n 5 "$work/log")"
expect_cache k1 complete "unstamped tree"
[ "$(fetches)" = 1 ] || fail "an unstamped tree was taken for a Qt"

echo "-- two runs at once"
fresh
STANDIN_SECONDS=3 ensure k1 >"$work/log1" 2>&1 &
first=$!
sleep 1
STANDIN_SECONDS=3 ensure k1 >"$work/log2" 2>&1 || fail "the second run: $(tail -n 5 "$work/log2")"
wait "$first" || fail "the first run: $(tail -n 5 "$work/log1")"
[ "$(fetches)" = 1 ] || fail "two runs built Qt $(fetches) times"
grep -q "waiting for it to finish" "$work/log2" || fail "the second run did not say that it waits"
expect_cache k1 complete "two runs"

# debian [OPTION [ARCHIVE]]: a script that builds Debian's qt6-base, as tools/windows/qt.sh and
# tools/web/qt.sh are, with its packages' versions in $work/debian and its recipe in
# $work/recipe; its own required file is lib/libQt6Extra.a. It fails where it would fetch Qt.
mkdir -p "$work/debian"
cat >"$work/debian/dpkg.sh" <<'DPKG'
# dpkg-query -W -f=FORMAT PACKAGE..., as qt_run runs it: the versions come from files.
versions=$(dirname "$0")
shift 2
case $1 in *source:Version*)
    printf %s "$(cat "$versions/source")"
    exit
    ;;
esac
shift
for p; do echo "$p $(cat "$versions/$p")"; done
DPKG
cat >"$work/debian.sh" <<DEBIAN
set -euo pipefail
. "$checkout/tools/qt-cache.sh"
scratch=$work
DEBIAN
cat >>"$work/debian.sh" <<'DEBIAN'
qt_cache_options "$@"
qt_run=(sh "$scratch/debian/dpkg.sh")
qt_key_packages=(compiler qt6-base-dev)
qt_key_files=("$scratch/recipe")
qt_required=(lib/libQt6Extra.a)
qt_fetch_source() { return 1; }
qt_cache_debian standin "${2:-}"
DEBIAN
debian() { XDG_CACHE_HOME=$work/xdg bash "$work/debian.sh" "$@"; }
echo 6.8.2+dfsg-1 >"$work/debian/source"
echo 3.1.6 >"$work/debian/compiler"
echo 6.8.2+dfsg-1 >"$work/debian/qt6-base-dev"
echo "recipe 1" >"$work/recipe"

echo "-- the key of a Qt from Debian's source follows each thing that shapes it"
key=$(debian --key) || fail "no key: $key"
[[ "$key" =~ ^[0-9a-f]{16}$ ]] || fail "the key is '$key'"
[ "$(debian --key)" = "$key" ] || fail "the same Qt has two keys"
# Each change: FILE NEW CONTENT; the key must change with it, and come back without it.
while read -r file content; do
    saved=$(cat "$work/$file")
    echo "$content" >"$work/$file"
    [ "$(debian --key)" != "$key" ] || fail "the key stays the same when $file is '$content'"
    echo "$saved" >"$work/$file"
done <<'CHANGES'
debian/source 6.8.2+dfsg-2
debian/compiler 3.1.7
debian/qt6-base-dev 6.8.2+dfsg-1+b1
recipe recipe 2
CHANGES
[ "$(debian --key)" = "$key" ] || fail "the key does not come back"

echo "-- a Qt from Debian's source: its name, and the files a finished one has"
# archive NAME [FILE...]: an archive of a Qt of this key without the files named.
archive() {
    local out=$work/debian/$1.tar.xz dir=$work/debian/$1/qt-6.8.2-standin-$key f
    shift
    mkdir -p "$dir/lib/cmake/Qt6" "$dir/lib/cmake/Qt6Widgets" "$dir/lib/cmake/Qt6Test"
    echo "$key" >"$dir/.mathetrainer-qt-key"
    for f in lib/libQt6Core.a lib/libQt6Gui.a lib/libQt6Widgets.a lib/libQt6Test.a \
        lib/cmake/Qt6/Qt6Config.cmake lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake \
        lib/cmake/Qt6Test/Qt6TestConfig.cmake lib/libQt6Extra.a; do
        echo "$f" >"$dir/$f"
    done
    for f; do rm "$dir/$f"; done
    tar -C "$(dirname "$dir")" -cJf "$out" "$(basename "$dir")"
    echo "$out"
}
for lacking in lib/libQt6Widgets.a lib/libQt6Extra.a; do
    rm -rf "$work/xdg"
    if debian "" "$(archive "lacking-${lacking//\//-}" "$lacking")" >"$work/log" 2>&1; then
        fail "a Qt without $lacking was taken"
    fi
    grep -q "cannot be used: it lacks $lacking" "$work/log" || fail "not refused for lacking $lacking: $(tail -n 3 "$work/log")"
done
rm -rf "$work/xdg"
folder=$(debian "" "$(archive complete)" 2>"$work/log") || fail "a complete Qt was refused: $(tail -n 3 "$work/log")"
[ "$folder" = "$work/xdg/mathetrainer/qt-6.8.2-standin-$key" ] || fail "the Qt is in '$folder'"

if ((failures)); then
    echo "$failures failed"
    exit 1
fi
rm -rf "$work"
echo "the Qt cache: every case passed"
