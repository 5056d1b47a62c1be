#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens the trainer's page in a headless browser as it is met where it is hosted badly: as a
file instead of from a server, in a browser without WebAssembly, from a server that sends
the program under the wrong type, and from a folder copied in part.

    tests/web/check-hosting.py DIST [--engine ENGINE] [CHECK...]

DIST is the page's folder (dist/web). Each check prints one line; the exit status is the
number of checks that failed. ENGINE is chromium (the default), firefox or webkit; CHECK names
the checks to run (file, no_webassembly, wrong_type, missing_script), all by default."""

import argparse
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from engines import ENGINES  # noqa: E402
from failures import Failure  # noqa: E402
from runner import each_in_a_browser  # noqa: E402
from server import Server  # noqa: E402
from trainer_page import Page  # noqa: E402


def sentence(browser, expected):
    """The loading area's sentence once it is no longer the loading one; it must be expected,
    in German, where the page shows it, with nothing of Qt's shown."""
    page = Page(browser, server=None)
    said = page.status()
    if said != expected:
        raise Failure(f"the page says {said!r}, not {expected!r}")
    shown = page.loading_shown()
    if shown != ["flex", "none"]:
        raise Failure(f"loading area and Qt's screen shown as {shown}, not flex and none")
    return said


def check_file(browser, dist):
    browser.open("file://" + os.path.join(os.path.abspath(dist), "index.html"))
    return sentence(browser, "Der Mathetrainer wurde als Datei geöffnet: er startet nur, wenn ein "
                    "Webserver ihn liefert (eine Adresse mit https:// oder http://localhost).")


def check_no_webassembly(browser, dist):
    # As in a browser that has none, or has it switched off (as iOS's Lockdown Mode does).
    browser.before_scripts("delete window.WebAssembly")
    server = Server(dist)
    try:
        browser.open(server.url("index.html"))
        return sentence(browser, "Dieser Browser führt kein WebAssembly aus, das der Mathetrainer "
                        "braucht: bitte einen aktuellen Browser verwenden oder WebAssembly "
                        "einschalten (auf iPad und iPhone schaltet der Blockierungsmodus es aus).")
    finally:
        server.stop()


def check_wrong_type(browser, dist):
    """The program starts all the same, without an error; the server's admin is told."""
    server = Server(dist, wasm_type="application/octet-stream")
    try:
        Page(browser, server).start()
        if browser.errors:
            raise Failure("console errors: " + " | ".join(browser.errors))
        warned = [text for kind, text in browser.console
                  if kind == "warning" and "nicht als application/wasm" in text]
        if warned:
            return f"the main window, without a console error; warned: {warned[0]!r}"
        if not browser.console_from_start:
            return ("the main window, without a console error; not checked: the warning for "
                    "the server's admin, which comes before this browser's console can be read")
        raise Failure(f"no warning for the server's admin: {browser.console}")
    finally:
        server.stop()


def check_missing_script(browser, dist):
    """One of the page's scripts left out when the folder was copied: said, not a page that
    stays at loading."""
    with tempfile.TemporaryDirectory() as partial:
        shutil.copytree(dist, partial, dirs_exist_ok=True,
                        ignore=shutil.ignore_patterns("windows.js*"))
        server = Server(partial)
        try:
            browser.open(server.url("index.html"))
            return sentence(browser, "Dem Webserver fehlen Dateien des Mathetrainers: bitte den "
                            "ganzen Ordner dist/web auf den Server kopieren.")
        finally:
            server.stop()


CHECKS = [check_file, check_no_webassembly, check_wrong_type, check_missing_script]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("dist")
    parser.add_argument("--engine", choices=ENGINES, default="chromium")
    parser.add_argument("checks", nargs="*", help="names of checks to run (all by default)")
    args = parser.parse_intermixed_args()
    return each_in_a_browser(CHECKS, args.checks, args.engine, "The page hosted badly (as a "
                             "file, without WebAssembly, with the wrong type, in part)",
                             lambda check, browser: check(browser, args.dist))


if __name__ == "__main__":
    sys.exit(main())
