# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into an empty root (DESTDIR, prefix /usr) and compares what landed there
# with the files a desktop installation needs, no more and no fewer.
# -DBUILD_DIR=... -DROOT=... -DAPP_ID=... -DICON_SIZES=16;32;...
file(REMOVE_RECURSE ${ROOT})
set(ENV{DESTDIR} ${ROOT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
    usr/bin/mathetrainer
    usr/share/applications/${APP_ID}.desktop
    usr/share/metainfo/${APP_ID}.metainfo.xml
    usr/share/doc/mathetrainer/copyright
    usr/share/doc/mathetrainer/changelog.gz
    usr/share/man/man1/mathetrainer.1.gz)
foreach(size ${ICON_SIZES})
    list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
list(SORT expected)

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${ROOT} ${ROOT}/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
    string(REPLACE ";" "\n  " e "${expected}")
    string(REPLACE ";" "\n  " i "${installed}")
    message(FATAL_ERROR "Installed files differ.\nExpected:\n  ${e}\nInstalled:\n  ${i}")
endif()
execute_process(COMMAND test -x ${ROOT}/usr/bin/mathetrainer RESULT_VARIABLE not_executable)
if(not_executable)
    message(FATAL_ERROR "usr/bin/mathetrainer is not executable")
endif()
message(STATUS "installed: ${installed}")
