#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The MSI for a school's IT. Its tables, read with msiinfo: a per-machine 64-bit package with
# the program's UpgradeCode, version and publisher, a Start-menu shortcut, a major upgrade and
# no custom actions. Then under Wine, silently as Group Policy or Intune run it: it installs
# into Program Files with a Start-menu entry and an "Apps" entry; an MSI of a higher version
# replaces it, leaving one product; the older MSI does not go back over the newer; and
# uninstalling takes all of it away.
#   msi.sh WINE_RUN MSI VERSION UPGRADE_MSI UPGRADE_VERSION PUBLISHER PROGRAM README UPGRADE_README
set -euo pipefail
wine_run=$1 msi=$2 version=$3 upgrade_msi=$4 upgrade_version=$5 publisher=$6
program=$7 readme=$8 upgrade_readme=$9
fail() {
    echo "FAIL: $*"
    exit 1
}

# --- The tables ---------------------------------------------------------------------------
# The rows of a table, tab-separated, without msiinfo's three lines of column names and types.
rows() { msiinfo export "$1" "$2" | tail -n +4 | tr -d '\r'; }
property() { rows "$1" Property | awk -F'\t' -v name="$2" '$1 == name { print $2 }'; }

# Every version ever released carries this code; with another one a new MSI would install beside
# the old instead of replacing it. It is written here on its own so that a change shows.
upgrade_code='{E1CFE931-4937-4FEE-891F-D943EA832D33}'
identity() {
    [ "$(property "$1" UpgradeCode)" = "$upgrade_code" ] || fail "$1: UpgradeCode $(property "$1" UpgradeCode)"
    [ "$(property "$1" ProductVersion)" = "$2" ] || fail "$1: ProductVersion $(property "$1" ProductVersion)"
}
identity "$msi" "$version"
identity "$upgrade_msi" "$upgrade_version"
product_code=$(property "$msi" ProductCode)
upgrade_product_code=$(property "$upgrade_msi" ProductCode)
[[ "$product_code" =~ ^\{[0-9A-F-]{36}\}$ ]] || fail "ProductCode '$product_code'"
[ "$product_code" != "$upgrade_product_code" ] || fail "two versions share the ProductCode $product_code"

[ "$(property "$msi" ProductName)" = Mathetrainer ] || fail "ProductName $(property "$msi" ProductName)"
[ "$(property "$msi" Manufacturer)" = "$publisher" ] || fail "Manufacturer $(property "$msi" Manufacturer)"
[ "$(property "$msi" ALLUSERS)" = 1 ] || fail "not for all users: ALLUSERS '$(property "$msi" ALLUSERS)'"
icon=$(property "$msi" ARPPRODUCTICON)
rows "$msi" Icon | cut -f1 | grep -x "$icon" >/dev/null || fail "ARPPRODUCTICON '$icon' is not in the Icon table"
summary=$(msiinfo suminfo "$msi")
# A 32-bit package would be put into "Program Files (x86)".
grep -q '^Template: x64;' <<<"$summary" || fail "not a 64-bit package: $(grep Template <<<"$summary")"
# Bit 3 of the word count would ask for an install without elevation, for the user alone.
source_flags=$(sed -n 's/^Source: \([0-9]*\).*/\1/p' <<<"$summary")
if [ -z "$source_flags" ] || ((source_flags & 8)); then
    fail "the package asks for a per-user install: Source $source_flags"
fi

# Older versions of the product are found and removed before the new one goes in.
# Attribute bit 1 would only detect them, bit 9 would take this version in as older.
awk -F'\t' -v code="$upgrade_code" -v max="$version" \
    '$1 == code && $3 == max && int($5 / 2) % 2 == 0 && int($5 / 512) % 2 == 0 { found = 1 }
     END { exit !found }' <(rows "$msi" Upgrade) ||
    fail "no Upgrade row that removes versions before $version"
rows "$msi" InstallExecuteSequence | cut -f1 | grep -x RemoveExistingProducts >/dev/null ||
    fail "RemoveExistingProducts is not scheduled"
# IT departments accept an MSI only when nothing but Windows Installer's own actions run.
[ -z "$(rows "$msi" CustomAction)" ] || fail "custom actions: $(rows "$msi" CustomAction | cut -f1 | tr '\n' ' ')"
[ -z "$(rows "$msi" Binary)" ] || fail "the package carries binaries to run: $(rows "$msi" Binary | cut -f1 | tr '\n' ' ')"
# Folder, name, target and icon of each shortcut.
shortcuts=$(rows "$msi" Shortcut | awk -F'\t' '{ print $2 " " $3 " " $5 " " $9 }')
[ "$shortcuts" = "ProgramMenuFolder Mathetrainer [#mathetrainer.exe] $icon" ] ||
    fail "the shortcuts are '$shortcuts'"
echo "tables: per-machine x64 package $version by $publisher, UpgradeCode $upgrade_code," \
    "major upgrade, one Start-menu shortcut, no custom actions"

# --- Under Wine ---------------------------------------------------------------------------
windows_path() { "$wine_run" winepath -w "$1" 2>/dev/null | tr -d '\r'; }
unix_path() { "$wine_run" winepath -u "$1" 2>/dev/null | tr -d '\r'; }
windows_var() { "$wine_run" cmd /c "echo %$1%" 2>/dev/null | tr -d '\r'; }
msiexec() {
    local status=0
    "$wine_run" msiexec "$1" "$(windows_path "$2")" /qn >&2 || status=$?
    echo $status
}
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
registered() {
    "$wine_run" reg query "$uninstall_key\\$1" /v "$2" 2>/dev/null | tr -d '\r' |
        sed -n 's/.*REG_SZ[[:space:]]*//p'
}
# Every product in "Apps" by that name, machine-wide.
products_named() {
    "$wine_run" reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' |
        grep -cE "^[[:space:]]+DisplayName[[:space:]]+REG_SZ[[:space:]]+$1\$" || true
}

folder=$(unix_path "$(windows_var ProgramW6432)\\Mathetrainer")
windows_menu=$(unix_path "$(windows_var ProgramData)\\Microsoft\\Windows\\Start Menu\\Programs\\Mathetrainer.lnk")
user_menu=$(unix_path "$(windows_var APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\Mathetrainer.lnk")
icon_cache=$(unix_path "$(windows_var windir)\\Installer\\$product_code")
if [ -z "$folder" ] || [ -z "$windows_menu" ] || [ -z "$user_menu" ]; then fail "Wine does not tell the folders"; fi
# What an earlier, interrupted run may have left.
for code in "$product_code" "$upgrade_product_code"; do
    "$wine_run" msiexec /x "$code" /qn >/dev/null 2>&1 || true
done
rm -rf "$folder" "$windows_menu" "$user_menu"

# Windows puts a shortcut in ProgramMenuFolder of an ALLUSERS=1 package into the Start menu of
# all users; Wine 8 resolves that folder to the installing user's Start menu regardless, so
# there it is looked for in either, and must be in exactly one.
start_menu_entry() {
    local found=()
    [ -f "$windows_menu" ] && found+=("$windows_menu")
    [ -f "$user_menu" ] && found+=("$user_menu")
    ((${#found[@]} == 1)) || return 1
    echo "${found[0]}"
}

# Installs MSI silently and checks what any install of it leaves: the program's folder with the
# README.txt of VERSION, a single Start-menu entry (left in lnk), and PRODUCT_CODE under Apps
# as Mathetrainer of VERSION. WHAT names the install in a failure.
#   install_msi MSI VERSION README PRODUCT_CODE WHAT
install_msi() {
    local msi=$1 version=$2 readme=$3 code=$4 what=$5 status listing
    status=$(msiexec /i "$msi")
    [ "$status" = 0 ] || fail "msiexec /i $msi /qn ($what) ended with $status"
    listing=$(cd "$folder" 2>/dev/null && printf '%s ' *) || fail "nothing in $folder after $what"
    [ "$listing" = "LICENSE.txt README.txt mathetrainer.exe " ] || fail "after $what: '$listing'"
    cmp -s "$readme" "$folder/README.txt" || fail "after $what, README.txt is not the one of $version"
    lnk=$(start_menu_entry) || fail "no single Start-menu entry Mathetrainer.lnk after $what"
    [ "$(registered "$code" DisplayName)" = Mathetrainer ] || fail "no entry under Apps after $what"
    [ "$(registered "$code" DisplayVersion)" = "$version" ] ||
        fail "after $what, Apps shows version '$(registered "$code" DisplayVersion)'"
}

install_msi "$msi" "$version" "$readme" "$product_code" "the install"
cmp -s "$program" "$folder/mathetrainer.exe" || fail "the installed program is not the one built"
# The link keeps its target as text, in the ANSI or the UTF-16 parts of the file.
link_text=$(strings -a "$lnk" && strings -a -el "$lnk")
grep -qF 'C:\Program Files\Mathetrainer\mathetrainer.exe' <<<"$link_text" ||
    fail "the Start-menu entry does not start C:\\Program Files\\Mathetrainer\\mathetrainer.exe"
[ -f "$icon_cache/$icon" ] || fail "the shortcut's icon $icon is not in Windows Installer's folder"
[ "$(registered "$product_code" Publisher)" = "$publisher" ] || fail "Apps shows publisher '$(registered "$product_code" Publisher)'"
echo "installed $version into $folder, Start-menu entry $lnk"

install_msi "$upgrade_msi" "$upgrade_version" "$upgrade_readme" "$upgrade_product_code" "the upgrade"
[ "$(products_named Mathetrainer)" = 1 ] || fail "Apps lists Mathetrainer $(products_named Mathetrainer) times"
[ -z "$(registered "$product_code" DisplayName)" ] || fail "$version is still registered"
echo "upgraded to $upgrade_version: its files, one entry under Apps"

# 1603 (ERROR_INSTALL_FAILURE) from the launch condition; a Unix exit status keeps 1603 % 256.
status=$(msiexec /i "$msi")
[ "$status" = $((1603 % 256)) ] || fail "installing $version over $upgrade_version ended with $status"
cmp -s "$upgrade_readme" "$folder/README.txt" || fail "installing $version went back over $upgrade_version"
[ "$(products_named Mathetrainer)" = 1 ] || fail "after the refused downgrade Apps lists Mathetrainer $(products_named Mathetrainer) times"
echo "the older MSI leaves $upgrade_version in place"

status=$(msiexec /x "$upgrade_msi")
[ "$status" = 0 ] || fail "msiexec /x $upgrade_msi /qn ended with $status"
[ ! -e "$folder" ] || fail "left behind: $(find "$folder" -mindepth 1 -printf '%P ')"
if [ -e "$windows_menu" ] || [ -e "$user_menu" ]; then fail "the Start-menu entry is still there"; fi
[ "$(products_named Mathetrainer)" = 0 ] || fail "Apps still lists Mathetrainer"
[ ! -e "$(unix_path "$(windows_var windir)\\Installer\\$upgrade_product_code")" ] ||
    fail "Windows Installer's folder keeps the icon"
echo "uninstalled: folder, Start-menu entry and Apps entry are gone"
