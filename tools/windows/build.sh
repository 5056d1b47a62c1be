#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the trainer for 64-bit Windows on Debian 12: mathetrainer.exe, a portable .zip and an
# installer, all in dist/. Qt comes from Debian's own source of qt6-base, built once as a small
# static library set with MinGW-w64 and kept in a cache outside the checkout:
#   ${XDG_CACHE_HOME:-~/.cache}/mathetrainer/qt-<version>-win64-<key>
# where the key covers everything that shapes that Qt (its source version, the options below,
# our patches, the compilers and the host tools). Later runs take Qt from there.
#
#   tools/windows/build.sh                 Qt if needed, then the program and the packages
#   tools/windows/build.sh --tests         the same, and the test suite built for Windows too
#   tools/windows/build.sh --qt-only       only make sure the cached Qt is there
#   tools/windows/build.sh --qt-key        print the cache key (installs the compilers first)
#   tools/windows/build.sh --write-qt-archive DIR
#                                          write the cached Qt into DIR as one archive
# MATHETRAINER_QT_ARCHIVE=FILE reads the Qt from such an archive when the cache lacks it and
# the archive's key matches; otherwise Qt is built here (40 to 65 minutes on two cores).
set -euo pipefail
cd "$(dirname "$0")/../.."
checkout=$PWD
here=$checkout/tools/windows

packages=(
    cmake ninja-build dpkg-dev xz-utils zip file
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
    # moc, rcc and uic run on this machine; the cross-built Qt uses Debian's, of the same version.
    qt6-base-dev qt6-base-dev-tools
    nsis wixl
)
test_packages=(wine wine64 xvfb xauth x11-utils fonts-liberation2 imagemagick msitools)

mode=all
archive_dir=
case "${1:-}" in
"") ;;
--tests) mode=tests && packages+=("${test_packages[@]}") ;;
--qt-only) mode=qt ;;
--qt-key) mode=key ;;
--write-qt-archive)
    mode=archive
    archive_dir=${2:?"--write-qt-archive needs the folder to write the archive into"}
    ;;
*)
    echo "Unknown option '$1': see the head of $0." >&2
    exit 2
    ;;
esac

say() { echo "== $*" >&2; }
stop() {
    echo "$*" >&2
    exit 1
}

# --- Set-up: packages and Debian's source of Qt -------------------------------------------
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null && sudo -v 2>/dev/null; then
        sudo=(sudo)
    else
        need_root=1
    fi
fi
as_root() {
    if [ -n "${need_root:-}" ]; then
        stop "Installing packages and Debian's source list needs root: run $0 as root or as a" \
            "user who may use sudo, or have an administrator run" \
            "'apt-get install ${packages[*]}' and enable deb-src for Debian's mirror."
    fi
    "${sudo[@]}" "$@"
}

mapfile -t missing < <("$checkout/tools/missing-packages.sh" "${packages[@]}")
updated=
apt_update() {
    [ -n "$updated" ] && return
    as_root apt-get update -q >&2 ||
        stop "apt-get update failed: Debian's package mirror is not reachable from here; nothing was built."
    updated=1
}
if ((${#missing[@]})); then
    say "Installing: ${missing[*]}"
    apt_update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" >&2 ||
        stop "apt-get could not install ${missing[*]}: is Debian's package mirror reachable? Nothing was built."
fi

# The source package comes from the mirror the machine already uses for its binary packages.
if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Version:'; then
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    mirror=$(apt-cache policy | awk -v s="$codename/main" '$3 == s && $4 ~ /^(amd64|all)$/ { print $2; exit }')
    [ -n "$mirror" ] || stop "No Debian mirror for $codename is configured in apt, so Qt's source cannot be fetched."
    say "Enabling Debian's source packages from $mirror"
    printf 'Types: deb-src\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$mirror" "$codename" "$codename" | as_root tee /etc/apt/sources.list.d/mathetrainer-deb-src.sources >/dev/null
    updated=
    apt_update
fi
qt_source_version=$(apt-cache showsrc qt6-base | awk '/^Version:/ { print $2 }' | sort -V | tail -1)
[ -n "$qt_source_version" ] || stop "apt knows no source of qt6-base, so Qt cannot be built."
qt_version=${qt_source_version%%+*}

# --- The cached Qt ------------------------------------------------------------------------
# A small static Qt: Core, Gui, Widgets, Test and the Windows platform plugin. The runtime
# libraries are linked statically too, so the program needs nothing beside Windows itself.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DFEATURE_static_runtime=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_pkg_config=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_freetype=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF
    # Debian's source leaves out the Wintab headers that tablet input needs.
    -DFEATURE_tabletevent=OFF
    -DFEATURE_androiddeployqt=OFF
)
qt_patches=("$here"/qt-patches/*.patch)
[ -e "${qt_patches[0]}" ] || qt_patches=()
recipe_revision=1 # raise when a step below changes what gets built
compilers=$(dpkg-query -W -f='${Package} ${Version}\n' g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev \
    binutils-mingw-w64-x86-64 qt6-base-dev-tools)
qt_key=$( {
    echo "recipe $recipe_revision"
    echo "source qt6-base $qt_source_version"
    printf '%s\n' "${qt_options[@]}"
    echo "$compilers"
    cat "$here/mingw-w64-x86_64.cmake" ${qt_patches[@]+"${qt_patches[@]}"}
} | sha256sum | cut -c1-16)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/mathetrainer
qt_name=qt-$qt_version-win64-$qt_key
qt_prefix=$cache/$qt_name

if [ "$mode" = key ]; then
    echo "$qt_key"
    exit 0
fi

# A Qt counts as there only with its stamp, written after a complete install into a
# separate folder and the rename that follows it: an interrupted build is never taken for one.
qt_ready() { [ "$(cat "$qt_prefix/.mathetrainer-qt-key" 2>/dev/null)" = "$qt_key" ]; }

read_qt_archive() {
    local archive=${MATHETRAINER_QT_ARCHIVE:-}
    [ -n "$archive" ] || return 1
    if [ ! -f "$archive" ]; then
        say "No Qt archive at $archive; building Qt here."
        return 1
    fi
    local key
    key=$(tar -xJOf "$archive" "$qt_name/.mathetrainer-qt-key" 2>/dev/null || true)
    if [ "$key" != "$qt_key" ]; then
        say "The Qt archive $archive was made for another key than $qt_key; building Qt here."
        return 1
    fi
    say "Reading Qt from $archive"
    local unpack=$cache/.unpack-$$
    rm -rf "$unpack" && mkdir -p "$unpack"
    tar -xJf "$archive" -C "$unpack"
    rm -rf "$qt_prefix"
    mv "$unpack/$qt_name" "$qt_prefix"
    rm -rf "$unpack"
    qt_ready
}

show_progress() {
    local tag done total rest last=-1 start
    start=$(date +%s)
    while read -r tag done total rest; do
        [ "$tag" = @@ ] || continue
        local p=$((100 * done / total))
        if [ "$p" != "$last" ]; then
            last=$p
            printf '   Qt: %3d %% (%d of %d steps, %d min)\n' "$p" "$done" "$total" $((($(date +%s) - start) / 60)) >&2
        fi
    done
}

build_qt() {
    local work=$cache/build-$qt_name
    local partial=$cache/.partial-$qt_name
    mkdir -p "$work"
    if [ ! -f "$work/.source-ready" ]; then
        say "Fetching Debian's source of qt6-base $qt_source_version"
        rm -rf "$work/source" && mkdir -p "$work/source"
        (cd "$work/source" && apt-get source -q "qt6-base=$qt_source_version" >&2) ||
            stop "apt-get source qt6-base failed: Debian's source mirror is not reachable; nothing was built."
        local dir
        dir=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
        mv "$dir" "$work/src"
        for p in ${qt_patches[@]+"${qt_patches[@]}"}; do
            patch -d "$work/src" -p1 <"$p" >&2
        done
        rm -rf "$work/source"
        touch "$work/.source-ready"
    fi
    # The toolchain file is copied beside the build, so that Qt's installed files never point
    # into a checkout that may move or go.
    cp "$here/mingw-w64-x86_64.cmake" "$work/toolchain.cmake"
    if [ ! -f "$work/.configured" ]; then
        say "Configuring Qt $qt_version for Windows (about a minute)"
        rm -rf "$work/build"
        nice cmake -G Ninja -S "$work/src" -B "$work/build" \
            -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
            -DCMAKE_INSTALL_PREFIX="$partial" \
            -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
            "${qt_options[@]}" >"$work/configure.log" 2>&1 ||
            {
                tail -n 40 "$work/configure.log" >&2
                stop "Configuring Qt failed; the whole log is $work/configure.log."
            }
        touch "$work/.configured"
    fi
    say "Building Qt $qt_version for Windows: 40 to 65 minutes on two cores the first time; an" \
        "interrupted build goes on from where it stopped. Log: $work/build.log"
    # ninja's own count, shown whenever another per cent is done.
    if ! NINJA_STATUS='@@ %f %t @@ ' nice ninja -C "$work/build" -j"$(nproc)" 2>&1 |
        tee "$work/build.log" | show_progress; then
        grep -v '^@@ ' "$work/build.log" | tail -n 40 >&2
        stop "Building Qt failed; the whole log is $work/build.log."
    fi
    rm -rf "$partial"
    nice cmake --install "$work/build" >"$work/install.log" 2>&1 ||
        stop "Installing Qt failed; the whole log is $work/install.log."
    echo "$qt_key" >"$partial/.mathetrainer-qt-key"
    rm -rf "$qt_prefix"
    mv "$partial" "$qt_prefix"
    rm -rf "$work"
    say "Qt is ready in $qt_prefix"
}

if ! qt_ready; then
    mkdir -p "$cache"
    read_qt_archive || build_qt
fi
qt_ready || stop "Qt is not complete in $qt_prefix."

if [ "$mode" = archive ]; then
    mkdir -p "$archive_dir"
    out=$archive_dir/mathetrainer-$qt_name.tar.xz
    say "Writing $out"
    tar -C "$cache" -cf - "$qt_name" | xz -T0 -6 >"$out.partial"
    mv "$out.partial" "$out"
    echo "$out"
    exit 0
fi
[ "$mode" = qt ] && exit 0

# --- The program and its packages -----------------------------------------------------------
export MATHETRAINER_WINDOWS_QT=$qt_prefix
# A tree configured against another Qt, or left half-configured, is configured anew.
if ! grep -qsx "CMAKE_PREFIX_PATH:UNINITIALIZED=$qt_prefix" build-windows/CMakeCache.txt ||
    [ ! -f build-windows/build.ninja ]; then
    cmake --preset windows --fresh >&2
else
    cmake --preset windows >/dev/null # takes in a changed preset
fi
targets=(--target windows-packages)
[ "$mode" = tests ] && targets=()
say "Building the trainer for Windows"
cmake --build --preset windows "${targets[@]}" >&2
rm -rf dist && mkdir -p dist
cp build-windows/app/mathetrainer.exe build-windows/dist/* dist/
say "Ready in dist/:"
(cd dist && ls -l) >&2
