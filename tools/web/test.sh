#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the trainer and the core's tests for the browser (tools/web/build.sh), then runs them
# in headless Chromium: first the core's tests, each in a page (tests/web/run-tests.py), then
# the trainer's page as a pupil uses it (tests/web/check-page.py: keyboard, screen reader,
# touch, offline), then hosted badly (tests/web/check-hosting.py) and on nginx with the
# README's configuration (tests/web/nginx.sh). The page's checks run once more in WebKitGTK,
# the engine of every iPad browser (its MiniBrowser through WebKitWebDriver, in Xvfb).
# Arguments go to check-page.py in Chromium (for example --screenshots DIR).
set -euo pipefail
cd "$(dirname "$0")/../.."
# libgl1-mesa-dri: WebKitGTK's drawing without a GPU, under Xvfb.
tools/install-packages.sh chromium python3 webkit2gtk-driver xvfb libgl1-mesa-dri
tools/web/build.sh
failed=0
echo "== The core's tests in the browser"
tests/web/run-tests.py build-web || failed=1
echo "== The page, used as a pupil uses it"
tests/web/check-page.py dist/web "$@" || failed=1
echo "== The page in $(tests/web/webdriver.py || echo WebKitGTK)"
tests/web/check-page.py dist/web --engine webkit || failed=1
echo "== The page hosted badly: as a file, without WebAssembly, with the wrong type"
tests/web/check-hosting.py dist/web || failed=1
echo "== The page on nginx, with the configuration the README gives"
tests/web/nginx.sh dist/web || failed=1
exit $failed
