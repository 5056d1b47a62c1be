# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb with cpack into OUT and checks its control fields, its file list, what it
# says of its releases, and what lintian finds.
# -DCPACK_CONFIG=... -DOUT=... -DAPP_ID=... -DICON_SIZES=16;32;... -DLINTIAN=...
# -DMAINTAINER=... (MATHETRAINER_PACKAGE_MAINTAINER, empty when none is configured)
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
# MAINTAINER is what the packager configured; without it the field names the developers.
if(MAINTAINER STREQUAL "")
    set(MAINTAINER "The Mathetrainer developers")
    set(address_known FALSE)
else()
    set(address_known TRUE)
endif()
if(NOT maintainer STREQUAL MAINTAINER)
    message(FATAL_ERROR "Maintainer: ${maintainer}\nexpected: ${MAINTAINER}")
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
    ./usr/share/doc/mathetrainer/copyright
    ./usr/share/doc/mathetrainer/changelog.gz
    ./usr/share/man/man1/mathetrainer.1.gz)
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

# The changelog's newest entry and the AppStream metadata's newest release name the package's
# version and the same day, and the maintainer signs the changelog.
set(root ${OUT}/root)
execute_process(COMMAND dpkg-deb --extract ${debs} ${root} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb --extract failed")
endif()
execute_process(COMMAND gzip -dc ${root}/usr/share/doc/mathetrainer/changelog.gz
    RESULT_VARIABLE result OUTPUT_VARIABLE changelog)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "changelog.gz is not gzip data")
endif()
field(Version version)
if(NOT changelog MATCHES "^mathetrainer \\(([^)\n]*)\\)" OR NOT CMAKE_MATCH_1 STREQUAL version)
    message(FATAL_ERROR "The changelog does not begin with version ${version}:\n${changelog}")
endif()
if(NOT changelog MATCHES "\n -- ([^\n]*)  ([^\n]*)" OR NOT CMAKE_MATCH_1 STREQUAL MAINTAINER)
    message(FATAL_ERROR "The changelog's newest entry is not signed by ${MAINTAINER}:\n${changelog}")
endif()
set(signed "${CMAKE_MATCH_2}")
file(READ ${root}/usr/share/metainfo/${APP_ID}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<release version=\"([^\"]*)\" date=\"([^\"]*)\"/>"
        OR NOT CMAKE_MATCH_1 STREQUAL version)
    message(FATAL_ERROR "The metainfo's newest release is not ${version}:\n${metainfo}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -d ${CMAKE_MATCH_2} "+%a, %d %b %Y"
    OUTPUT_VARIABLE day OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT signed MATCHES "^${day} ")
    message(FATAL_ERROR "The metainfo dates ${version} ${day}, the changelog ${signed}")
endif()

# lintian, Debian's own check of a package: no error and no warning. Without a maintainer's
# address neither the Maintainer field nor the changelog's sign-off lines can be what Debian
# asks for: only those two complaints are let through, and the changelog is parsed here with a
# stand-in address instead, so that a fault anywhere else in it still fails.
if(NOT LINTIAN)
    message(FATAL_ERROR "lintian not found: install the Debian package lintian")
endif()
set(suppressed "")
if(NOT address_known)
    set(suppressed --suppress-tags malformed-contact,syntax-error-in-debian-changelog)
endif()
execute_process(COMMAND ${LINTIAN} --no-cfg --fail-on error,warning ${suppressed} ${debs}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
# 2: lintian found what --fail-on names.
if(result EQUAL 2)
    message(FATAL_ERROR "lintian:\n${output}")
elseif(NOT result EQUAL 0)
    message(FATAL_ERROR "lintian could not check ${debs} (exit ${result}):\n${output}${errors}")
endif()
if(NOT address_known)
    string(REGEX REPLACE "\n -- [^\n]*  " "\n -- Maintainer <maintainer@example.invalid>  "
        stand_in "${changelog}")
    file(WRITE ${OUT}/changelog-stand-in "${stand_in}")
    execute_process(COMMAND dpkg-parsechangelog -l ${OUT}/changelog-stand-in --all
        RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE warnings)
    if(NOT result EQUAL 0 OR warnings)
        message(FATAL_ERROR "The changelog, signed with a stand-in address:\n${warnings}")
    endif()
endif()
