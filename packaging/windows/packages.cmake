# SPDX-License-Identifier: GPL-3.0-or-later
# What a school gets for Windows, in dist/ of the build tree: the portable .zip (the program,
# its licence and a short German and English readme), the installer made by NSIS for a single
# user and the MSI for the school's IT.
set(dist ${PROJECT_BINARY_DIR}/dist)
set(stage ${CMAKE_CURRENT_BINARY_DIR}/windows-stage)
set(package_name mathetrainer-${PROJECT_VERSION})
set(MATHETRAINER_WINDOWS_ZIP ${dist}/${package_name}-windows.zip PARENT_SCOPE)
set(MATHETRAINER_WINDOWS_INSTALLER ${dist}/${package_name}-setup.exe PARENT_SCOPE)
set(MATHETRAINER_WINDOWS_MSI ${dist}/${package_name}-x64.msi PARENT_SCOPE)
set(zip ${dist}/${package_name}-windows.zip)
set(installer ${dist}/${package_name}-setup.exe)
set(msi ${dist}/${package_name}-x64.msi)

# Windows line ends, and the readme with its byte-order mark, so that every Notepad reads them.
set(readme ${stage}/README.txt)
set(licence ${stage}/LICENSE.txt)
configure_file(windows/README.txt ${readme} @ONLY NEWLINE_STYLE WIN32)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${licence} @ONLY NEWLINE_STYLE WIN32)
set(MATHETRAINER_WINDOWS_README ${readme} PARENT_SCOPE)
set(MATHETRAINER_WINDOWS_LICENCE ${licence} PARENT_SCOPE)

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

find_program(WIXL wixl REQUIRED)
# mt_windows_msi(OUTPUT VERSION README LICENCE): the MSI of mathetrainer.exe as that version,
# with that readme and licence. Besides the one in dist/, the tests make one of a higher
# version to upgrade to.
function(mt_windows_msi output version readme licence)
    set(wxs ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/mathetrainer.wxs)
    # Windows Installer knows the program by this code in every version: a newer MSI finds an
    # installed older one by it and replaces it. It must never change.
    set(upgrade_code E1CFE931-4937-4FEE-891F-D943EA832D33)
    # One product code per version, the same whenever that version is built, so that Windows
    # never counts one version as two products.
    string(UUID product_code NAMESPACE ${upgrade_code} NAME "Mathetrainer ${version}"
        TYPE SHA1 UPPER)
    # wixl 0.101 takes files only by names relative to the folder it runs in.
    get_filename_component(name ${output} NAME_WLE)
    get_filename_component(folder ${output} DIRECTORY)
    set(files ${CMAKE_CURRENT_BINARY_DIR}/${name}-files)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${files}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${files} ${folder}
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:mathetrainer> ${files}/mathetrainer.exe
        COMMAND ${CMAKE_COMMAND} -E copy ${licence} ${files}/LICENSE.txt
        COMMAND ${CMAKE_COMMAND} -E copy ${readme} ${files}/README.txt
        COMMAND ${CMAKE_COMMAND} -E copy ${MATHETRAINER_ICON_DIR}/mainicon.ico
            ${files}/mathetrainer.ico
        COMMAND ${CMAKE_COMMAND} -E chdir ${files} ${WIXL} --arch x64 -o ${output}
            -D Version=${version} -D ProductCode=${product_code} -D UpgradeCode=${upgrade_code}
            -D Publisher=${MATHETRAINER_PUBLISHER} -D Copyright=${MATHETRAINER_COPYRIGHT}
            ${wxs}
        DEPENDS mathetrainer ${readme} ${licence} ${MATHETRAINER_ICON_DIR}/mainicon.ico
            ${wxs}
        COMMENT "MSI ${output}"
        VERBATIM)
endfunction()
mt_windows_msi(${msi} ${PROJECT_VERSION} ${readme} ${licence})

add_custom_target(windows-packages ALL DEPENDS ${zip} ${installer} ${msi})
