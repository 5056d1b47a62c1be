#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs those of the named Debian packages that are missing:
#   tools/install-packages.sh PACKAGE...
#   tools/install-packages.sh --list PACKAGE...   only prints the missing ones, one a line
# Quick and silent when all are there: root, sudo and the mirror are needed only for an install,
# so a user with a sudo password is asked for it only then. Without root or sudo it stops and
# names the missing packages for an administrator. It waits while another package manager
# holds apt's lock (tools/apt.sh).
set -euo pipefail
list=
if [ "${1:-}" = --list ]; then
    list=1
    shift
fi

# One dpkg query for all: a package it does not list as installed is missing.
mapfile -t installed < <(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null |
    awk '$1 == "installed" { print $2 }')
missing=()
for p in "$@"; do
    [[ " ${installed[*]} " == *" $p "* ]] || missing+=("$p")
done
if [ -n "$list" ]; then
    ((${#missing[@]})) && printf '%s\n' "${missing[@]}"
    exit 0
fi
((${#missing[@]})) || exit 0

# dpkg finds its helpers (ldconfig, start-stop-daemon) in /usr/sbin, which a user's PATH lacks:
# root gets the PATH that sudo gives everyone else.
sudo=(env PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin)
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null && sudo -v; then
        sudo=(sudo)
    else
        echo "These Debian packages are missing and only root may install them: run this command" \
            "as root or as a user who may use sudo, or have an administrator run" \
            "'apt-get install ${missing[*]}', then run it again." >&2
        exit 1
    fi
fi
# shellcheck source=tools/apt.sh
. "$(dirname "${BASH_SOURCE[0]}")/apt.sh"
echo "== Installing: ${missing[*]}" >&2
apt_run "${sudo[@]}" apt-get update -q >&2 ||
    { echo "apt-get update failed: $apt_reason" >&2 && exit 1; }
apt_run "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${missing[@]}" >&2 ||
    { echo "apt-get could not install ${missing[*]}: $apt_reason" >&2 && exit 1; }
