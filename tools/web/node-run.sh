#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test of the browser build under node, in the Debian 13 system: CTest's runner there.
# node has no navigator, whose hardwareConcurrency QtCore reads; a stand-in gives it.
exec node --require "$(dirname "$0")/node-navigator.js" "$@"
