#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints, one a line, those of the named Debian packages that are not installed. One dpkg query
# for all: a package it does not list as installed is missing.
set -euo pipefail
mapfile -t installed < <(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null |
    awk '$1 == "installed" { print $2 }')
for p in "$@"; do
    [[ " ${installed[*]} " == *" $p "* ]] || echo "$p"
done
