# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2154 # the caller sets the qt_ variables named below
# The cache of a Qt built for another platform, kept outside the checkout and built once:
# sourced by the script that knows how to build that Qt (tools/windows/qt.sh, tools/web/qt.sh).
# Such a script, which builds Debian's own source of qt6-base, calls qt_cache_options "$@",
# makes its tools ready, sets qt_run if need be, qt_key_packages, qt_key_files and qt_required
# (see qt_cache_debian) and defines qt_fetch_source and qt_configure (below); then
# qt_cache_debian PLATFORM ARCHIVE does the rest. Underneath, the caller sets
#   qt_cache      the cache folder
#   qt_name       the Qt's folder in it, qt-<version>-<platform>-<key>
#   qt_key        a hash of everything that shapes this Qt
#   qt_required   files, relative to the Qt's folder, that every finished install has
#   qt_archive    an archive to read the Qt from when the cache lacks it (may be empty)
#   qt_run        optionally, the command that the build's ninja and install run under (for a
#                 build inside another system), as an array
# and defines
#   qt_fetch_source DIR               puts Qt's source tree into DIR
#   qt_configure SRC BUILD PREFIX     configures SRC in BUILD, to be installed into PREFIX
# then calls qt_cache_ensure, or, for a script's own options, qt_cache_options "$@" first and
# qt_cache_main once the key is known.
#
# A Qt is in the cache only when it is complete: it is unpacked or installed into a folder of
# its own, checked (its key and the files of a finished install), and only then renamed into
# place, so neither a damaged archive nor an interrupted build is ever taken for a Qt. One
# build per Qt at a time: a second caller waits for the first.

qt_say() { echo "== $*" >&2; }
qt_stop() {
    echo "$*" >&2
    exit 1
}

qt_stamp=.mathetrainer-qt-key
qt_run=()

# Whether DIR holds a finished Qt of this key; if not, qt_fault says why.
qt_cache_check() {
    local dir=$1 f
    qt_fault=
    if [ "$(cat "$dir/$qt_stamp" 2>/dev/null)" != "$qt_key" ]; then
        qt_fault="it is not stamped with the key $qt_key"
        return 1
    fi
    for f in "${qt_required[@]}"; do
        if [ ! -s "$dir/$f" ]; then
            qt_fault="it lacks $f"
            return 1
        fi
    done
}

# Renames a checked Qt into its place in the cache.
qt_cache_put() {
    rm -rf "${qt_cache:?}/$qt_name" && mv "$1" "$qt_cache/$qt_name"
}

# Reads the Qt from $qt_archive. Every step is checked here, not left to errexit: this runs
# as a condition, where bash does not stop at a failing command.
qt_cache_read_archive() {
    local unpack=$qt_cache/.unpack-$qt_name fault='' found
    qt_say "Reading Qt from $qt_archive"
    rm -rf "$unpack"
    if [ ! -f "$qt_archive" ]; then
        fault="there is no such file"
    elif ! mkdir -p "$unpack"; then
        fault="no folder could be made to unpack it in"
    elif ! tar -xJf "$qt_archive" -C "$unpack" 2>"$unpack.log"; then
        fault="it is cut off or damaged ($(tail -n 1 "$unpack.log"))"
    elif [ ! -d "$unpack/$qt_name" ]; then
        found=$(find "$unpack" -mindepth 1 -maxdepth 1 -printf '%f ' | head -c 200)
        fault="it holds ${found:-nothing}but not $qt_name: it was made for another key"
    elif ! qt_cache_check "$unpack/$qt_name"; then
        fault=$qt_fault
    elif ! qt_cache_put "$unpack/$qt_name"; then
        fault="it could not be moved into $qt_cache"
    fi
    rm -rf "$unpack" "$unpack.log"
    if [ -n "$fault" ]; then
        qt_say "The Qt archive $qt_archive cannot be used: $fault. Building Qt here instead."
        return 1
    fi
}

# Turns ninja's status lines into one line for each per cent done.
qt_show_progress() {
    local tag steps total rest last=-1 start
    start=$(date +%s)
    while read -r tag steps total rest; do
        [ "$tag" = @@ ] || continue
        local p=$((100 * steps / total))
        if [ "$p" != "$last" ]; then
            last=$p
            printf '   Qt: %3d %% (%d of %d steps, %d min)\n' "$p" "$steps" "$total" \
                $((($(date +%s) - start) / 60)) >&2
        fi
    done
}

# Builds the Qt. Each stage leaves a mark in the work folder, so that an interrupted build goes
# on from the stage it was in; the work folder goes when the Qt is in place. Each step is
# checked, so that a caller's condition cannot make a failure pass unnoticed.
qt_cache_build() {
    local work=$qt_cache/build-$qt_name
    local partial=$qt_cache/.partial-$qt_name
    mkdir -p "$work" || qt_stop "No folder $work could be made for building Qt."
    if [ ! -f "$work/.source-ready" ]; then
        rm -rf "$work/src"
        if ! qt_fetch_source "$work/src" || [ ! -d "$work/src" ]; then
            qt_stop "Qt's source could not be fetched."
        fi
        touch "$work/.source-ready" || qt_stop "$work cannot be written."
    fi
    if [ ! -f "$work/.configured" ]; then
        qt_say "Configuring $qt_name (a few minutes)"
        rm -rf "$work/build"
        qt_configure "$work/src" "$work/build" "$partial" >"$work/configure.log" 2>&1 || {
            tail -n 40 "$work/configure.log" >&2
            qt_stop "Configuring Qt failed; the whole log is $work/configure.log."
        }
        touch "$work/.configured" || qt_stop "$work cannot be written."
    fi
    qt_say "Building $qt_name: most of an hour on two cores the first time; an interrupted" \
        "build goes on from where it stopped. Log: $work/build.log"
    if ! "${qt_run[@]}" env NINJA_STATUS='@@ %f %t @@ ' nice ninja -C "$work/build" -j"$(nproc)" 2>&1 |
        tee "$work/build.log" | qt_show_progress; then
        grep -v '^@@ ' "$work/build.log" | tail -n 40 >&2
        qt_stop "Building Qt failed; the whole log is $work/build.log."
    fi
    rm -rf "$partial"
    "${qt_run[@]}" nice cmake --install "$work/build" >"$work/install.log" 2>&1 ||
        qt_stop "Installing Qt failed; the whole log is $work/install.log."
    echo "$qt_key" >"$partial/$qt_stamp" || qt_stop "$partial cannot be written."
    qt_cache_check "$partial" || qt_stop "The Qt just built is not complete: $qt_fault."
    qt_cache_put "$partial" || qt_stop "The Qt just built could not be moved into $qt_cache."
    rm -rf "$work"
    qt_say "Qt is ready in $qt_cache/$qt_name"
}

# Leaves a finished Qt in $qt_cache/$qt_name: the one there, the archive's, or one built here.
qt_cache_ensure() {
    mkdir -p "$qt_cache" || qt_stop "No cache folder $qt_cache could be made."
    qt_cache_check "$qt_cache/$qt_name" && return 0
    local lock
    exec {lock}>"$qt_cache/$qt_name.lock" || qt_stop "No lock file could be made in $qt_cache."
    if ! flock -n "$lock"; then
        qt_say "Another run is making $qt_name; waiting for it to finish."
        flock "$lock" || qt_stop "The lock on $qt_name could not be taken."
    fi
    if ! qt_cache_check "$qt_cache/$qt_name"; then
        if [ -z "$qt_archive" ] || ! qt_cache_read_archive; then
            qt_cache_build
        fi
    fi
    exec {lock}>&-
}

# Writes the cached Qt into one archive in DIR and prints its path.
qt_cache_write_archive() {
    local out=$1/mathetrainer-$qt_name.tar.xz
    mkdir -p "$1"
    qt_say "Writing $out"
    tar -C "$qt_cache" -cf - "$qt_name" | xz -T0 -6 >"$out.partial"
    mv "$out.partial" "$out"
    echo "$out"
}

# A Qt script's options: none makes sure the Qt is in the cache and prints its folder; --key
# prints the key; --write-archive DIR writes the cached Qt into DIR as one archive.
qt_cache_options() {
    qt_mode=ensure
    case "${1:-}" in
    "") ;;
    --key) qt_mode=key ;;
    --write-archive) qt_mode=archive && qt_archive_dir=${2:?"--write-archive needs the folder to write into"} ;;
    *) qt_stop "Unknown option '$1': see the head of $0." ;;
    esac
}

qt_cache_main() {
    case $qt_mode in
    key) echo "$qt_key" ;;
    archive)
        qt_cache_ensure
        qt_cache_write_archive "$qt_archive_dir"
        ;;
    *)
        qt_cache_ensure
        echo "$qt_cache/$qt_name"
        ;;
    esac
}

# What a script that builds Debian's qt6-base for PLATFORM has in common: the Qt's version is
# that of the installed qt6-base-dev (under qt_run), whose moc, rcc and uic the build uses. Its
# key hashes the source version, the versions of the packages qt_key_packages (read under
# qt_run) and the files qt_key_files (the recipe, a toolchain file). The Qt is kept in the
# user's cache as qt-<version>-PLATFORM-<key> and read from ARCHIVE (may be empty) when the
# cache lacks it. A finished install has the core, GUI, widgets and test libraries with their
# CMake files, and the files in the caller's qt_required. Then does what the options asked.
#   qt_cache_debian PLATFORM ARCHIVE
qt_cache_debian() {
    # shellcheck disable=SC2016 # dpkg-query's own fields, here and below
    qt_source_version=$("${qt_run[@]}" dpkg-query -W -f='${source:Version}' qt6-base-dev)
    qt_version=${qt_source_version%%+*}
    qt_key=$( {
        echo "source qt6-base $qt_source_version"
        # shellcheck disable=SC2016
        "${qt_run[@]}" dpkg-query -W -f='${Package} ${Version}\n' "${qt_key_packages[@]}"
        cat "${qt_key_files[@]}"
    } | sha256sum | cut -c1-16)
    qt_cache=${XDG_CACHE_HOME:-$HOME/.cache}/mathetrainer
    qt_name=qt-$qt_version-$1-$qt_key
    qt_archive=$2
    qt_required=(
        lib/libQt6Core.a lib/libQt6Gui.a lib/libQt6Widgets.a lib/libQt6Test.a
        lib/cmake/Qt6/Qt6Config.cmake lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake
        lib/cmake/Qt6Test/Qt6TestConfig.cmake "${qt_required[@]}"
    )
    qt_cache_main
}
