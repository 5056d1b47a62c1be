# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2154 # qt_toolchain is tools/windows/qt.sh's
# How the static Qt for Windows is configured, sourced by tools/windows/qt.sh. The cache key
# hashes this file, so any change here builds Qt anew.
#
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

# qt_configure SRC BUILD PREFIX: moc, rcc and uic are the build machine's, Debian's Qt of the
# same version.
qt_configure() {
    nice cmake -G Ninja -S "$1" -B "$2" \
        -DCMAKE_TOOLCHAIN_FILE="$qt_toolchain" \
        -DCMAKE_INSTALL_PREFIX="$3" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        "${qt_options[@]}"
}
