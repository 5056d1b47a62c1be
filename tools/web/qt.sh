#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The static Qt for WebAssembly that the browser build links, made once from Debian 13's own
# source of qt6-base with Debian 13's emscripten, in the Debian 13 system of tools/web/env.sh,
# and kept outside the checkout:
#   ${XDG_CACHE_HOME:-~/.cache}/mathetrainer/qt-<version>-wasm-<key>
# The key hashes what shapes that Qt: the source version (that of the Debian 13 system's Qt,
# whose moc, rcc and uic the build uses), the recipe (qt-recipe.sh), and the versions of
# emscripten and of the host Qt.
#
#   tools/web/qt.sh                      make sure the Qt is in the cache; print its folder
#   tools/web/qt.sh --key                print the key (makes the Debian 13 system first)
#   tools/web/qt.sh --write-archive DIR  write the cached Qt into DIR as one archive
#
# MATHETRAINER_WEB_QT_ARCHIVE=FILE reads the Qt from such an archive when the cache lacks it
# and the archive is for this key and complete; otherwise Qt is built here, most of an hour.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
checkout=$(cd "$here/../.." && pwd)

# shellcheck source=tools/qt-cache.sh
. "$checkout/tools/qt-cache.sh"
# shellcheck source=tools/apt.sh
. "$checkout/tools/apt.sh"
qt_cache_options "$@"

"$checkout/tools/install-packages.sh" xz-utils
qt_run=("$here/in-env.sh")
# shellcheck source=tools/web/qt-recipe.sh
. "$here/qt-recipe.sh"

qt_key_packages=(emscripten qt6-base-dev qt6-base-dev-tools)
qt_key_files=("$here/qt-recipe.sh")
qt_required=(
    plugins/platforms/libqwasm.a plugins/platforms/qtloader.js lib/cmake/Qt6/qt.toolchain.cmake
)

# Debian 13's source, from the mirror that its system was made from. After a Debian 13 point
# release the mirror has a newer qt6-base than the system: then the system must be made anew.
qt_fetch_source() {
    local fetch=$1.fetch env_dir
    rm -rf "$fetch" && mkdir -p "$fetch"
    qt_say "Fetching Debian 13's source of qt6-base $qt_source_version"
    apt_run "${qt_run[@]}" apt-get update -q >&2 ||
        qt_stop "apt-get update in the Debian 13 system failed: $apt_reason"
    if ! "${qt_run[@]}" apt-cache showsrc qt6-base 2>/dev/null | grep -qx "Version: $qt_source_version"; then
        env_dir=$("$here/env.sh")
        qt_stop "Debian's mirror no longer has the source of qt6-base $qt_source_version that" \
            "the browser build's Debian 13 system was made with (a Debian 13 point release has" \
            "come since): remove $env_dir and run this again, which makes the system anew."
    fi
    (cd "$fetch" && apt_run "${qt_run[@]}" apt-get source -q --download-only "qt6-base=$qt_source_version" >&2 &&
        "${qt_run[@]}" dpkg-source -x --no-check ./*.dsc src >&2) ||
        qt_stop "Fetching Debian 13's source of qt6-base $qt_source_version failed: ${apt_reason:-dpkg-source could not unpack it}"
    mv "$fetch/src" "$1" && rm -rf "$fetch"
}

qt_cache_debian wasm "${MATHETRAINER_WEB_QT_ARCHIVE:-}"
