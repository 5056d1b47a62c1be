# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2154 # qt_run is tools/web/qt.sh's
# How the static Qt for the browser is configured, sourced by tools/web/qt.sh. The cache key
# hashes this file, so any change here builds Qt anew.
#
# Core, Gui, Widgets and Test with the WebAssembly platform, without threads (a page that
# needs no cross-origin isolation headers, so any web server can host it).
qt_options=(
    -platform wasm-emscripten -static -release -optimize-size
    -nomake examples -nomake tests
    -no-feature-thread -no-feature-network -no-feature-sql -no-feature-printsupport
    -no-feature-concurrent -no-feature-dbus -no-feature-xml
)

# qt_configure SRC BUILD PREFIX, inside the Debian 13 system: moc, rcc and uic are its Qt's.
qt_configure() {
    mkdir -p "$2"
    (cd "$2" && "${qt_run[@]}" "$1/configure" "${qt_options[@]}" -prefix "$3" -qt-host-path /usr \
        -- -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
}
