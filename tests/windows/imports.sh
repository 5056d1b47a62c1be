#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# mathetrainer.exe imports nothing but Windows' own DLLs: Qt, the C++ runtime and the thread
# library are linked in, so a bare Windows 10 or 11 runs it from any folder.
#   imports.sh OBJDUMP PROGRAM
set -euo pipefail
objdump=$1 program=$2
mapfile -t dlls < <("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:upper:]' '[:lower:]')
echo "imports: ${dlls[*]}"
((${#dlls[@]})) || { echo "no import table found in $program"; exit 1; }
windows=" advapi32.dll authz.dll bcrypt.dll comctl32.dll comdlg32.dll crypt32.dll d2d1.dll
    d3d11.dll d3d12.dll d3d9.dll dwmapi.dll dwrite.dll dxgi.dll gdi32.dll imm32.dll
    kernel32.dll mpr.dll msvcrt.dll netapi32.dll ntdll.dll ole32.dll oleaut32.dll psapi.dll
    setupapi.dll shcore.dll shell32.dll shlwapi.dll user32.dll userenv.dll uxtheme.dll
    version.dll winmm.dll winspool.drv ws2_32.dll wtsapi32.dll "
status=0
for dll in "${dlls[@]}"; do
    if [[ "$windows" != *[[:space:]]"$dll"[[:space:]]* && "$dll" != api-ms-win-* ]]; then
        echo "FAIL: $dll is not part of Windows; it would have to be shipped beside the program"
        status=1
    fi
done
exit $status
