#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer, run silently under Wine as a user without administrator rights, puts the
# program, licence, readme and uninstaller into %LOCALAPPDATA%\Programs\Mathetrainer, a
# Start-menu entry and an "Apps" entry in place; the uninstaller, run silently, takes all of it
# away again.
#   installer.sh WINE_RUN INSTALLER PROGRAM PUBLISHER
set -euo pipefail
wine_run=$1 installer=$2 program=$3 publisher=$4
fail() {
    echo "FAIL: $*"
    exit 1
}
unix_path() { "$wine_run" winepath -u "$1" 2>/dev/null | tr -d '\r'; }
windows_var() { "$wine_run" cmd /c "echo %$1%" 2>/dev/null | tr -d '\r'; }
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Mathetrainer'
registered() { "$wine_run" reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ[[:space:]]*//p'; }

folder=$(unix_path "$(windows_var LOCALAPPDATA)\\Programs\\Mathetrainer")
shortcut=$(unix_path "$(windows_var APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\Mathetrainer.lnk")
if [ -z "$folder" ] || [ -z "$shortcut" ]; then fail "Wine does not tell the user's folders"; fi
# What an earlier, interrupted run may have left.
rm -rf "$folder" "$shortcut"
"$wine_run" reg delete "$key" /f >/dev/null 2>&1 || true

"$wine_run" "$installer" /S || fail "the installer ended with $?"
listing=$(cd "$folder" && printf '%s ' *)
[ "$listing" = "LICENSE.txt README.txt mathetrainer.exe uninstall.exe " ] ||
    fail "installed: '$listing'"
cmp -s "$program" "$folder/mathetrainer.exe" || fail "the installed program is not the one built"
[ -f "$shortcut" ] || fail "no Start-menu entry $shortcut"
[ "$(registered DisplayName)" = Mathetrainer ] || fail "no entry under Apps"
[ "$(registered Publisher)" = "$publisher" ] || fail "Apps shows publisher '$(registered Publisher)'"
[[ "$(registered QuietUninstallString)" == *'uninstall.exe" /S' ]] || fail "no quiet uninstall command"
echo "installed into $folder"

# The uninstaller runs a copy of itself from the temporary folder and returns at once.
"$wine_run" "$folder/uninstall.exe" /S || fail "the uninstaller ended with $?"
for _ in $(seq 60); do
    [ -e "$folder" ] || break
    sleep 1
done
[ ! -e "$folder" ] || fail "left behind: $(find "$folder" -mindepth 1 -printf '%P ')"
[ ! -e "$shortcut" ] || fail "the Start-menu entry is still there"
[ -z "$(registered DisplayName)" ] || fail "the Apps entry is still there"
echo "uninstalled: folder, Start-menu entry and Apps entry are gone"
