# SPDX-License-Identifier: GPL-3.0-or-later
# What a school gets for Windows, in dist/ of the build tree: the portable .zip (the program,
# its licence and a short German and English readme) and the installer made by NSIS.
set(dist ${PROJECT_BINARY_DIR}/dist)
set(stage ${CMAKE_CURRENT_BINARY_DIR}/windows-stage)
set(package_name mathetrainer-${PROJECT_VERSION})
set(MATHETRAINER_WINDOWS_ZIP ${dist}/${package_name}-windows.zip PARENT_SCOPE)
set(MATHETRAINER_WINDOWS_INSTALLER ${dist}/${package_name}-setup.exe PARENT_SCOPE)
set(zip ${dist}/${package_name}-windows.zip)
set(installer ${dist}/${package_name}-setup.exe)

# Windows line ends, and the readme with its byte-order mark, so that every Notepad reads them.
set(readme ${stage}/README.txt)
set(licence ${stage}/LICENSE.txt)
configure_file(windows/README.txt ${readme} @ONLY NEWLINE_STYLE WIN32)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${licence} @ONLY NEWLINE_STYLE WIN32)

add_custom_command(OUTPUT ${zip}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}/zip
    COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}/zip/Mathetrainer ${dist}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:mathetrainer> ${readme} ${licence}
        ${stage}/zip/Mathetrainer
    COMMAND ${CMAKE_COMMAND} -E chdir ${stage}/zip
        ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip Mathetrainer
    DEPENDS mathetrainer ${readme} ${licence}
    COMMENT "Portable package ${zip}")

find_program(MAKENSIS makensis REQUIRED)
add_custom_command(OUTPUT ${installer}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dist}
    COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8
        -DVERSION=${PROJECT_VERSION} -DVERSION4=${MATHETRAINER_VERSION4}
        -DPUBLISHER=${MATHETRAINER_PUBLISHER} -DCOPYRIGHT=${MATHETRAINER_COPYRIGHT}
        -DPROGRAM=$<TARGET_FILE:mathetrainer> -DLICENSE_TXT=${licence} -DREADME_TXT=${readme}
        -DICON=${MATHETRAINER_ICO} -DOUTFILE=${installer}
        ${CMAKE_CURRENT_SOURCE_DIR}/windows/mathetrainer.nsi
    DEPENDS mathetrainer ${readme} ${licence} ${MATHETRAINER_ICO} windows/mathetrainer.nsi
    COMMENT "Installer ${installer}"
    VERBATIM)

add_custom_target(windows-packages ALL DEPENDS ${zip} ${installer})
