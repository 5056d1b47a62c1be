# SPDX-License-Identifier: GPL-3.0-or-later
"""What a browser is to the checks, whatever its engine: Browser, which each engine's client
extends with its own protocol (cdp.Chromium, bidi.Firefox, webdriver.WebKit); the one way of
waiting for a condition; and the end of a browser's processes. Standard library only."""

import os
import signal
import subprocess
import time

from failures import Failure, PageLost, TimedOut

# Modifier bits of Browser.key, numbered as the DevTools protocol numbers them.
ALT, CTRL, META, SHIFT = 1, 2, 4, 8
# The element that has the keyboard, inside shadow trees too (a JavaScript expression).
DEEP_ACTIVE = """(() => { let e = document.activeElement;
    while (e && e.shadowRoot && e.shadowRoot.activeElement) e = e.shadowRoot.activeElement;
    return e; })()"""
# Every element of the page with those of its open shadow trees, in the order of the page
# (a JavaScript expression).
DEEP_ELEMENTS = """(() => { const all = [];
    const walk = root => { for (const e of root.querySelectorAll("*")) {
        all.push(e);
        if (e.shadowRoot) walk(e.shadowRoot); } };
    walk(document);
    return all; })()"""


def wait_until(probe, what, test=bool, timeout=30, pause=time.sleep, every=0.1, ignore=()):
    """probe()'s value once test holds for it, probed every so many seconds; pause waits in
    between (a browser's pump, which lets its page run meanwhile). A probe that raises one of
    ignore counts as not yet, unless the page is lost, which does not come back. After timeout
    seconds raises TimedOut, which says what it waited for: what is that, or a function that
    says it from the last value."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = probe()
        except ignore as error:
            if isinstance(error, PageLost):
                raise
            value = None
        if test(value):
            return value
        if time.monotonic() > deadline:
            raise TimedOut(what(value) if callable(what) else f"Waited {timeout} s for {what}.",
                           value)
        pause(every)


def end_process_group(process, grace=10, terminate=False):
    """Ends a process that was started in a session of its own, with every process it started
    (they share its process group): asked by SIGTERM when terminate (else it was asked by its
    own protocol), given grace seconds, then the whole group killed, and the process reaped."""
    if terminate:
        try:
            os.killpg(process.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    try:
        process.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        pass
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    process.wait()


class Browser:
    """One browser with one page, on a profile of its own that goes with it, started as
    Client(width, height) for a view of so many CSS pixels. Each client gives what its protocol
    does; what one cannot do raises Unsupported with the reason, and what one does only in part
    is said in omitted (a sentence each), which a check's result line names. Besides, each has
    console, the (type, text) of what the page wrote on its console, and errors, the console's
    errors and the page's uncaught errors."""

    engine = None
    # Whether console and errors hold what the page said from its very start.
    console_from_start = True

    # --- what each protocol gives
    def evaluate(self, expression, timeout=60):
        """The expression's value in the page, a promise's once it settles, as plain Python;
        Failure when it throws."""
        raise NotImplementedError

    def pump(self, seconds):
        """Lets the page run, keeping what it reports."""
        raise NotImplementedError

    def open(self, url):
        raise NotImplementedError

    def reload(self):
        raise NotImplementedError

    def before_scripts(self, source):
        """Runs source in each page this browser opens from now on, before the page's own."""
        raise NotImplementedError

    def screenshot(self, path):
        raise NotImplementedError

    def screenshot_area(self, path, x, y, width, height):
        """A screenshot of part of the page (page coordinates), beyond the view if need be."""
        raise NotImplementedError

    def key(self, key, code=None, text=None, key_code=0, modifiers=0):
        """One key pressed and released: its key and code as KeyboardEvent names them, the text
        it types, its Windows key code, and the modifier bits (ALT, CTRL, META, SHIFT) held."""
        raise NotImplementedError

    def click(self, x, y):
        """The mouse's left button at (x, y) of the view."""
        raise NotImplementedError

    def touch(self, kind, x=None, y=None):
        """One finger: kind is "start", "move" or "end"."""
        raise NotImplementedError

    def insert_text(self, text):
        """Text as an on-screen keyboard sends it: without key events."""
        raise NotImplementedError

    def version(self):
        """The browser's name and version, as it says them."""
        raise NotImplementedError

    def set_screen(self, width, height, ratio=1, mobile=False, touch=None):
        """The page's view in CSS pixels, its device pixel ratio, a phone's or tablet's page
        handling (mobile), and touch input on or off (unchanged when None)."""
        raise NotImplementedError

    def set_page_scale(self, factor):
        """Pinch zoom: the visible part of the page shrinks by factor."""
        raise NotImplementedError

    def has_accessible(self, role, name):
        """Whether the page's accessibility tree has a node of that role and name."""
        raise NotImplementedError

    def installability(self):
        """What keeps the browser from offering the page as an app, [] when nothing does."""
        raise NotImplementedError

    def close(self):
        """Ends the browser, with every process it started, and removes its profile."""
        raise NotImplementedError

    # --- what every client does the same way on top of it
    def wait_for(self, expression, timeout=60, what=None):
        """Waits until the expression is true in the page; returns its value. A page on its
        way, which cannot evaluate it yet, has not got there."""
        return wait_until(lambda: self.evaluate(expression), what or expression, timeout=timeout,
                          pause=self.pump, ignore=Failure)

    def type_text(self, text):
        for ch in text:
            code = ("Digit" + ch) if ch.isdigit() \
                else ("Comma" if ch == "," else "Key" + ch.upper())
            self.key(ch, code=code, text=ch, key_code=ord(ch.upper()) if ch.isalnum() else 188)

    def tap(self, x, y):
        self.touch("start", x, y)
        self.touch("end")

    def swipe(self, x, y, dx, dy):
        """A finger put down at (x, y) of the view and moved by (dx, dy), which the browser
        takes for panning where the page lets it."""
        self.touch("start", x, y)
        for step in range(1, 7):
            self.touch("move", x + dx * step / 6, y + dy * step / 6)
            self.pump(0.02)
        self.touch("end")

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
