# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb with cpack into OUT and checks its control fields and file list.
# -DCPACK_CONFIG=... -DOUT=... -DAPP_ID=... -DICON_SIZES=16;32;...
file(REMOVE_RECURSE ${OUT})
# A test packages what is built. With the Makefile generator cpack would first make every
# target of the tree ("preinstall"); naming a generator without that step skips it.
execute_process(COMMAND cpack --config ${CPACK_CONFIG} -G DEB -B ${OUT} -D CPACK_CMAKE_GENERATOR=Ninja
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed:\n${output}")
endif()
file(GLOB debs ${OUT}/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one .deb in ${OUT}, found: ${debs}")
endif()

function(field name out)
    execute_process(COMMAND dpkg-deb --field ${debs} ${name}
        RESULT_VARIABLE result OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT result EQUAL 0 OR value STREQUAL "")
        message(FATAL_ERROR "the package has no ${name} field")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

field(Package package)
field(Section section)
field(Maintainer maintainer)
field(Description description)
field(Depends depends)
message(STATUS "Depends: ${depends}")
if(NOT package STREQUAL "mathetrainer" OR NOT section STREQUAL "education")
    message(FATAL_ERROR "Package ${package}, Section ${section}")
endif()
# Filled in by dpkg-shlibdeps from the executable, plus the platform plugin it loads at run time
# and the fonts it must have to look right also where recommends are not installed.
foreach(dependency libc6 libstdc\\+\\+6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins
        fonts-liberation2 fonts-dejavu-core)
    if(NOT depends MATCHES "(^|, )${dependency}( |,|$)")
        message(FATAL_ERROR "Depends lacks ${dependency}: ${depends}")
    endif()
endforeach()

field(Recommends recommends)
if(NOT recommends MATCHES "(^|, )qt6-wayland( |,|$)")
    message(FATAL_ERROR "Recommends lacks qt6-wayland: ${recommends}")
endif()
if(maintainer MATCHES "example\\.")
    message(FATAL_ERROR "Maintainer names an address that does not exist: ${maintainer}")
endif()

execute_process(COMMAND dpkg-deb --contents ${debs}
    RESULT_VARIABLE result OUTPUT_VARIABLE listing)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb --contents failed")
endif()
set(expected
    ./usr/bin/mathetrainer
    ./usr/share/applications/${APP_ID}.desktop
    ./usr/share/metainfo/${APP_ID}.metainfo.xml
    ./usr/share/doc/mathetrainer/copyright)
foreach(size ${ICON_SIZES})
    list(APPEND expected ./usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
list(SORT expected)
# Regular files only (lines starting with "-"), the path is the last column.
string(REPLACE "\n" ";" lines "${listing}")
set(files)
foreach(line ${lines})
    if(line MATCHES "^-.* (\\./[^ ]+)$")
        list(APPEND files ${CMAKE_MATCH_1})
    endif()
endforeach()
list(SORT files)
if(NOT files STREQUAL expected)
    message(FATAL_ERROR "The package's files differ.\nExpected: ${expected}\nPackaged: ${files}\n${listing}")
endif()
if(NOT listing MATCHES "\n-rwxr-xr-x [^\n]* \\./usr/bin/mathetrainer\n")
    message(FATAL_ERROR "usr/bin/mathetrainer is not packaged as an executable:\n${listing}")
endif()
