#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The static Qt that the Windows build links, made from Debian's own source of qt6-base with
# MinGW-w64 once and kept outside the checkout:
#   ${XDG_CACHE_HOME:-~/.cache}/mathetrainer/qt-<version>-win64-<key>
# The key hashes what shapes that Qt: the source version (that of the build machine's Qt, whose
# moc, rcc and uic the build uses), the recipe (qt-recipe.sh), the toolchain file and the
# versions of the compilers and of the host Qt.
#
#   tools/windows/qt.sh                      make sure the Qt is in the cache; print its folder
#   tools/windows/qt.sh --key                print the key (installs the compilers first)
#   tools/windows/qt.sh --write-archive DIR  write the cached Qt into DIR as one archive
#
# MATHETRAINER_QT_ARCHIVE=FILE reads the Qt from such an archive when the cache lacks it and
# the archive is for this key and complete; otherwise Qt is built here, most of an hour.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
checkout=$(cd "$here/../.." && pwd)

# shellcheck source=tools/qt-cache.sh
. "$checkout/tools/qt-cache.sh"
# shellcheck source=tools/apt.sh
. "$checkout/tools/apt.sh"
qt_cache_options "$@"

host_packages=(qt6-base-dev qt6-base-dev-tools)
compilers=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev)
"$checkout/tools/install-packages.sh" cmake ninja-build dpkg-dev xz-utils "${compilers[@]}" \
    "${host_packages[@]}"

# shellcheck source=tools/windows/qt-recipe.sh
. "$here/qt-recipe.sh"
qt_toolchain=$here/mingw-w64-x86_64.cmake

qt_key_packages=("${compilers[@]}" "${host_packages[@]}")
qt_key_files=("$here/qt-recipe.sh" "$qt_toolchain")
qt_required=(
    lib/libQt6EntryPoint.a plugins/platforms/libqwindows.a plugins/styles/libqwindowsvistastyle.a
    plugins/imageformats/libqico.a
)

# Root only to let apt fetch source packages from the mirror it already uses, and only once.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null && sudo -v; then
        sudo "$@"
    else
        qt_stop "Fetching Qt's source needs Debian's source packages enabled in apt: run this as" \
            "root or as a user who may use sudo, or have an administrator enable deb-src."
    fi
}

qt_fetch_source() {
    if ! apt-cache showsrc qt6-base 2>/dev/null | grep -qx "Version: $qt_source_version"; then
        local codename mirror
        codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
        mirror=$(apt-cache policy | awk -v s="$codename/main" '$3 == s && $4 ~ /^(amd64|all)$/ { print $2; exit }')
        [ -n "$mirror" ] || qt_stop "No Debian mirror for $codename is configured in apt, so Qt's source cannot be fetched."
        qt_say "Enabling Debian's source packages from $mirror"
        printf 'Types: deb-src\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
            "$mirror" "$codename" "$codename" |
            as_root tee /etc/apt/sources.list.d/mathetrainer-deb-src.sources >/dev/null
        apt_run as_root apt-get update -q >&2 || qt_stop "apt-get update failed: $apt_reason"
    fi
    qt_say "Fetching Debian's source of qt6-base $qt_source_version"
    local fetch=$1.fetch
    rm -rf "$fetch" && mkdir -p "$fetch"
    (cd "$fetch" && apt_run apt-get source -q "qt6-base=$qt_source_version" >&2) ||
        qt_stop "apt-get source qt6-base=$qt_source_version failed: $apt_reason"
    mv "$(find "$fetch" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')" "$1" &&
        rm -rf "$fetch"
}

qt_cache_debian win64 "${MATHETRAINER_QT_ARCHIVE:-}"
