# SPDX-License-Identifier: GPL-3.0-or-later
# The page in the browser: static files in dist/web of the build tree that any web server can
# host: the program, Qt's loader, the page, the web app manifest, the icons and the service
# worker that keeps them all for use without a network.
set(out ${PROJECT_BINARY_DIR}/dist/web)
set(page web/index.html web/names.js web/windows.js web/keyboard.js web/pointer.js web/start.js
    web/manifest.webmanifest web/sw.js.in)
add_custom_command(OUTPUT ${out}/sw.js
    COMMAND ${CMAKE_COMMAND} -DBIN=$<TARGET_FILE_DIR:mathetrainer>
        -DSRC=${CMAKE_CURRENT_SOURCE_DIR}/web -DICONS=${MATHETRAINER_ICON_DIR}
        -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE -DOUT=${out}
        -DVERSION=${PROJECT_VERSION} -P ${CMAKE_CURRENT_SOURCE_DIR}/web/stage.cmake
    DEPENDS mathetrainer ${page} web/stage.cmake ${PROJECT_SOURCE_DIR}/LICENSE
        ${MATHETRAINER_ICON_DIR}/mainicon-192.png ${MATHETRAINER_ICON_DIR}/mainicon-512.png
    COMMENT "The page in ${out}")
add_custom_target(web-page ALL DEPENDS ${out}/sw.js)
