#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the core's tests, built for the browser, each in a page of headless Chromium, as the
trainer's page runs its program: the same WebAssembly, the same Qt platform, the same fonts.

    tests/web/run-tests.py BUILD_DIR [NAME...]

Prints each test's report and ends with the number of tests that failed as its status."""

import os
import pathlib
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Chromium  # noqa: E402
from failures import Failure  # noqa: E402
from server import Server  # noqa: E402

HARNESS = """<!doctype html>
<html lang="de"><head><meta charset="utf-8"><title>{name}</title>
<link rel="icon" href="data:,"></head>
<body style="margin:0">
<div id="screen" style="width:1024px;height:768px"></div>
<script src="{name}.js"></script>
<script src="qtloader.js"></script>
<script>
qtLoad({{
  arguments: [],
  qt: {{
    containerElements: [document.getElementById('screen')],
    entryFunction: window.{name}_entry,
    onExit: end => {{ window.testExit = end.crashed ? 'crashed: ' + end.text : String(end.code); }},
  }},
}}).catch(error => {{ window.testExit = 'not started: ' + error; }});
</script>
</body></html>
"""


def run(browser, server, name, folder, timeout):
    (folder / f"{name}.html").write_text(HARNESS.format(name=name), encoding="utf-8")
    browser.console.clear()
    browser.open(server.url(f"{name}.html"))
    started = time.monotonic()
    try:
        status = browser.wait_for("window.testExit", timeout=timeout, what=f"{name} to end")
    except Failure as failure:
        status = str(failure)
    for _, text in browser.console:
        print(text)
    return status, time.monotonic() - started


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    build = pathlib.Path(sys.argv[1]).resolve()
    wanted = set(sys.argv[2:])
    tests = sorted(p for p in build.glob("tests/*/tst_*.js")
                   if not wanted or p.stem in wanted)
    if not tests:
        print(f"No tests built in {build}/tests.", file=sys.stderr)
        return 2
    failed = []
    with tempfile.TemporaryDirectory(prefix="mathetrainer-tests-") as tmp:
        folder = pathlib.Path(tmp)
        for test in tests:
            for suffix in (".js", ".wasm"):
                (folder / (test.stem + suffix)).symlink_to(test.with_suffix(suffix))
        (folder / "qtloader.js").symlink_to(tests[0].parent / "qtloader.js")
        server = Server(str(folder))
        try:
            with Chromium() as browser:
                for test in tests:
                    print(f"== {test.stem}", flush=True)
                    status, seconds = run(browser, server, test.stem, folder, 600)
                    ok = status == "0"
                    print(f"== {test.stem}: {'passed' if ok else 'FAILED (' + str(status) + ')'}"
                          f" in {seconds:.1f} s", flush=True)
                    if not ok:
                        failed.append(test.stem)
        finally:
            server.stop()
    print(f"{len(tests) - len(failed)} of {len(tests)} tests passed in the browser"
          + (": failed " + ", ".join(failed) if failed else "."))
    return len(failed)


if __name__ == "__main__":
    sys.exit(main())
