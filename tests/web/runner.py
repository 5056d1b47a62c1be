# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs browser checks, each in a fresh browser, and says each one's result in a line."""

import traceback

from engines import start_browser
from failures import Failure, PageLost, Unsupported


def run_checks(checks, wanted, run):
    """Runs each check named in wanted (all when empty) through run(check), which returns its
    one-line result; prints a line per check and returns the number that failed."""
    failed = 0
    for check in checks:
        name = check.__name__.removeprefix("check_")
        if wanted and name not in wanted:
            continue
        try:
            print(f"ok   {name}: {run(check)}", flush=True)
        except Unsupported as reason:
            print(f"n/a  {name}: {reason}", flush=True)
        except (Failure, AssertionError, ValueError) as failure:
            failed += 1
            print(f"FAIL {name}: {failure}", flush=True)
            if not isinstance(failure, Failure):
                traceback.print_exc()
    return failed


def each_in_a_browser(checks, wanted, engine, heading, use, size=(1280, 800),
                      again_when_lost=False):
    """Runs each check named in wanted (all when empty) as use(check, browser), in a fresh
    browser of the engine with a view of size CSS pixels; the first browser's version ends the
    heading's line. A result names what the browser did only in part. With again_when_lost, a
    check under which the browser's page ended says so and runs once more; a second time fails.
    Returns the number of checks that failed."""
    named = []

    def run_once(check):
        with start_browser(engine, *size) as browser:
            if not named:
                named.append(browser.version())
                print(f"== {heading}, in {named[0]}", flush=True)
            said = use(check, browser)
            return said + "".join(f"; not checked: {what}" for what in browser.omitted)

    def run(check):
        try:
            return run_once(check)
        except PageLost as lost:
            if not again_when_lost:
                raise
            print(f"note {check.__name__.removeprefix('check_')}: the browser's page ended "
                  f"under the check, which runs once more: {lost}", flush=True)
            return run_once(check)

    return run_checks(checks, wanted, run)
