# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The Wine environment of every script that runs the Windows build's programs, sourced by them:
# the build tree's own prefix unless WINEPREFIX names another, no debug chatter, and no Mono or
# Gecko, which the trainer needs neither of and whose download prompt would hang.
WINEPREFIX=${WINEPREFIX:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build-windows/wine}
WINEDEBUG=${WINEDEBUG:--all}
WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
