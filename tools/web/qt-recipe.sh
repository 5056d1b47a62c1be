# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2154 # qt_run is tools/web/qt.sh's
# How the static Qt for the browser is configured, sourced by tools/web/qt.sh. The cache key
# hashes this file, so any change here builds Qt anew.
#
# Core, Gui, Widgets and Test with the WebAssembly platform, without threads (a page that
# needs no cross-origin isolation headers, so any web server can host it).
#
# Without the widgets, dialogs and text formats that the program never shows: Qt's styles, its
# accessibility and QWidget itself refer to them, so the linker kept them all (item views,
# graphics view, style sheets, file dialog, ...). Without them the page downloads a fifth less,
# and a slow tablet starts it sooner. The program's own widgets are labels, line edits, push
# buttons, frames, a menu bar with its menus, dialogs and message boxes.
qt_options=(
    -platform wasm-emscripten -static -release -optimize-size
    -nomake examples -nomake tests
    -no-feature-thread -no-feature-network -no-feature-sql -no-feature-printsupport
    -no-feature-concurrent -no-feature-dbus -no-feature-xml
    # views and their models
    -no-feature-itemviews -no-feature-columnview -no-feature-undoview -no-feature-completer
    -no-feature-filesystemmodel -no-feature-graphicsview
    # widgets and dialogs
    -no-feature-combobox -no-feature-fontcombobox -no-feature-spinbox -no-feature-datetimeedit
    -no-feature-calendarwidget -no-feature-dial -no-feature-lcdnumber -no-feature-keysequenceedit
    -no-feature-textedit -no-feature-syntaxhighlighter -no-feature-tabbar -no-feature-tabwidget
    -no-feature-toolbar -no-feature-dockwidget -no-feature-mdiarea -no-feature-splashscreen
    -no-feature-filedialog -no-feature-fontdialog -no-feature-colordialog -no-feature-inputdialog
    -no-feature-wizard -no-feature-errormessage -no-feature-progressdialog
    -no-feature-style-stylesheet
    # formats and data
    -no-feature-textodfwriter -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
    -no-feature-mimetype-database -no-feature-sha3-fast
)

# qt_configure SRC BUILD PREFIX, inside the Debian 13 system: moc, rcc and uic are its Qt's.
qt_configure() {
    mkdir -p "$2"
    (cd "$2" && "${qt_run[@]}" "$1/configure" "${qt_options[@]}" -prefix "$3" -qt-host-path /usr \
        -- -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
}
