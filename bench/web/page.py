#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser build's costs, as figures; not a test.

    bench/web/page.py [DIST] [--runs N]

- what a browser downloads for the first start: each file the page fetches, as it lies and as a
  web server sends it gzip-compressed (level 6, the usual default) and at level 9;
- the time from navigation to the main window in headless Chromium from a local server, with an
  empty browser cache and with the files kept by the service worker;
- one "Neu" in each exercise window: from the key press, and from the release of a click, to the
  announcement of the new task, which comes after the picture is drawn, measured in the page."""

import argparse
import gzip
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../tests/web"))
from cdp import Chromium  # noqa: E402
from server import Server  # noqa: E402
from trainer_page import ANNOUNCEMENT, POWER, TRIANGLE, Page  # noqa: E402


def downloads(dist, paths):
    rows = []
    for path in dict.fromkeys(p.split("?")[0].lstrip("/") or "index.html" for p in paths):
        file = os.path.join(dist, path)
        if not os.path.isfile(file):
            continue
        data = open(file, "rb").read()
        rows.append((path, len(data), len(gzip.compress(data, 6)), len(gzip.compress(data, 9))))
    return rows


def neu_times(page, window, presses):
    """Seconds from Alt+N, and from the release of a click on "Neu", to the announcement of the
    new task in the window, measured in the page; the window draws its picture before it
    announces."""
    browser = page.b
    browser.evaluate(f"""if (!window.neuTimes) {{
        const start = () => {{ window.neuStart = performance.now(); }};
        window.addEventListener("keydown", e => {{ if (e.altKey && e.code == "KeyN") start(); }}, true);
        window.addEventListener("pointerup", start, true);
        new MutationObserver(() => {{ if (window.neuStart) {{
                window.neuTimes.push(performance.now() - window.neuStart); window.neuStart = 0; }} }})
            .observe({ANNOUNCEMENT}, {{ childList: true, subtree: true, characterData: true }});
    }}
    window.neuStart = 0; window.neuTimes = [];""")
    page.open_window(window)
    browser.pump(1.0)
    for press in range(presses):
        page.alt("n", settle=0)
        browser.wait_for(f"window.neuTimes.length > {press}", what="the new task's announcement")
    button = page.until(lambda: page.find_control(text="Neu", kind="button"), 'the button "Neu"',
                        timeout=60)
    for press in range(presses, 2 * presses):
        browser.click(*button)
        browser.wait_for(f"window.neuTimes.length > {press}", what="the new task's announcement")
    times = [t / 1000 for t in browser.evaluate("window.neuTimes")]
    page.close_window(window)
    browser.pump(0.5)
    return times[:presses], times[presses:]


def ms(values):
    return (f"median {statistics.median(values) * 1000:.0f} ms, "
            f"min {min(values) * 1000:.0f} ms, max {max(values) * 1000:.0f} ms")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("dist", nargs="?", default=os.path.join(here, "../../dist/web"))
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()

    server = Server(args.dist)
    try:
        cold, warm = [], []
        for _ in range(args.runs):
            with Chromium(1024, 768) as browser:
                page = Page(browser, server)
                server.paths.clear()
                cold.append(page.start(settle=0))
                paths = list(server.paths)
                browser.wait_for("navigator.serviceWorker.ready.then(r => !!r.active)",
                                 what="the service worker")
                browser.pump(1.0)
                warm.append(page.start(settle=0))
        with Chromium(1024, 768) as browser:
            page = Page(browser, server)
            page.start(settle=0)
            # The page's accessibility tree tells where the button is.
            page.enable_screen_reader()
            graph = neu_times(page, POWER, 20)
            triangle = neu_times(page, TRIANGLE, 20)
    finally:
        server.stop()

    rows = downloads(args.dist, paths)
    print("First start downloads (bytes):")
    print(f"  {'file':28} {'as is':>10} {'gzip -6':>10} {'gzip -9':>10}")
    for path, raw, g6, g9 in rows:
        print(f"  {path:28} {raw:>10} {g6:>10} {g9:>10}")
    total = [sum(r[i] for r in rows) for i in (1, 2, 3)]
    print(f"  {'total':28} {total[0]:>10} {total[1]:>10} {total[2]:>10}"
          f"   ({total[1] / 1e6:.2f} MB gzip -6)")
    print(f"Navigation to the main window, {args.runs} runs:")
    print(f"  empty browser cache:        {ms(cold)}")
    print(f"  files from the service worker: {ms(warm)}")
    print('"Neu", 20 presses each, to the new task\'s announcement:')
    print(f"  {POWER.title + ', Alt+N:':28}{ms(graph[0])}")
    print(f"  {POWER.title + ', click:':28}{ms(graph[1])}")
    print(f"  Dreieck, Alt+N:             {ms(triangle[0])}")
    print(f"  Dreieck, click:             {ms(triangle[1])}")
    print("  (Alt+N includes the 100 ms for which Qt shows the button pressed.)")


if __name__ == "__main__":
    main()
