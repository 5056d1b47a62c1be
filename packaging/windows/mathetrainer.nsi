; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer: for the user who runs it, without administrator rights, into
; %LOCALAPPDATA%\Programs\Mathetrainer, with a Start-menu entry and an uninstaller that takes
; away every file it put there. `/S` installs silently, `/D=folder` (last) picks the folder.
; Built by packaging/windows/packages.cmake, which defines VERSION, VERSION4, PUBLISHER,
; COPYRIGHT, PROGRAM, LICENSE_TXT, README_TXT, ICON and OUTFILE.
; A 64-bit installer for a 64-bit program: a machine that cannot run one cannot run the other.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Mathetrainer"

Name "Mathetrainer"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Mathetrainer"
BrandingText "Mathetrainer ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\mathetrainer.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The first language is the one a system with neither gets.
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION4}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductName" "Mathetrainer"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "Mathetrainer ${VERSION} – Installation"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "LegalCopyright" "${COPYRIGHT}"

Section
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File "/oname=mathetrainer.exe" "${PROGRAM}"
    File "/oname=LICENSE.txt" "${LICENSE_TXT}"
    File "/oname=README.txt" "${README_TXT}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Mathetrainer.lnk" "$INSTDIR\mathetrainer.exe"

    ; "Apps and features" lists it for this user.
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Mathetrainer"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\mathetrainer.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there: a folder holding anything else of the user's stays.
Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\Mathetrainer.lnk"
    Delete "$INSTDIR\mathetrainer.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
