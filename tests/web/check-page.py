#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Uses the trainer's page in a headless browser as a pupil would: by keyboard, by ear (the
page's accessibility tree and its spoken announcements), by touch, and offline.

    tests/web/check-page.py DIST [--engine ENGINE] [--screenshots DIR] [--url BASE] [CHECK...]

DIST is the page's folder (dist/web). Each check prints one line; the exit status is the
number of checks that failed. --screenshots saves the three windows as the checks see them
(another engine than Chromium in a folder of DIR named after it); --url takes the page from a
server that already serves DIST at BASE (offline cannot stop it); ENGINE is chromium (the
default), firefox or webkit; CHECK names the checks to run (start, graph_window, …), all by
default."""

import argparse
import json
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from engines import ENGINES, start_browser  # noqa: E402
from failures import Failure, PageLost, Unsupported  # noqa: E402
from runner import run_checks  # noqa: E402
from server import Server  # noqa: E402
import pinned  # noqa: E402

SHADOW = 'document.getElementById("qt-shadow-container").shadowRoot'
TABLET = (1024, 768)
ENABLE = "button.hidden-visually-read-by-screen-reader"
# Each exercise window: its title, its menu keys, and the key that closes it.
EXERCISE_WINDOWS = [
    ("Winkelfunktionen im rechtwinkligen Dreieck", ("g", "w"), "Escape"),
    ("Berechnungen mit Hilfe des Sinussatzes", ("g", "b"), "Escape"),
    ("Potenzfunktionen", ("f", "p"), "e"),  # "&ESC"
    ("Exponentialfunktionen", ("f", "e"), "s"),  # "&Schließen"
]
# axe-core, the accessibility audit, pinned in tests/web/axe/package-lock.json.
AXE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "axe")
AXE_SOURCE = []


class Page:
    """The trainer in one browser, with what the checks read and do."""

    def __init__(self, browser, server):
        self.b = browser
        self.server = server

    def start(self):
        started = time.monotonic()
        self.b.open(self.server.url("index.html"))
        self.b.wait_for(f'document.getElementById("laden")?.style.display == "none" && '
                        f'{SHADOW}?.querySelectorAll(".qt-window").length > 0',
                        what="the main window")
        self.b.pump(0.3)
        return time.monotonic() - started

    def windows(self):
        """The page's shown windows, top last: title and place."""
        return self.b.evaluate(f"""Array.from({SHADOW}.querySelectorAll(".qt-window"))
            .filter(w => w.getBoundingClientRect().width > 0
                         && getComputedStyle(w).visibility != "hidden")
            .map(w => {{ const r = w.getBoundingClientRect();
                        return {{ title: w.querySelector(".window-name")?.textContent ?? "",
                                 x: r.x, y: r.y, w: r.width, h: r.height }}; }})""")

    def wait_count(self, count, timeout=30):
        deadline = time.monotonic() + timeout
        while len(self.windows()) != count:
            if time.monotonic() > deadline:
                raise Failure(f"{len(self.windows())} windows shown, not {count}")
            self.b.pump(0.1)

    def wait_window(self, title):
        self.b.wait_for(f"""Array.from({SHADOW}.querySelectorAll(".qt-window .window-name"))
            .some(n => n.textContent == {json.dumps(title)})""", what=f'the window "{title}"')
        self.b.pump(0.5)
        return next(w for w in self.windows() if w["title"] == title)

    def spoken(self):
        return self.b.evaluate('document.getElementById("ansage").textContent')

    def wait_spoken(self, start, before=None):
        """The next announcement that starts with start (and differs from before)."""
        return self.b.wait_for(
            f"""(t => t.startsWith({json.dumps(start)}) && t != {json.dumps(before)} && t)
                (document.getElementById("ansage").textContent)""",
            what=f'an announcement "{start} …"')

    def enable_screen_reader(self):
        self.b.evaluate(f'{SHADOW}.querySelector("button.hidden-visually-read-by-screen-reader")'
                        '.click()')
        self.b.pump(0.5)

    def press_screen_reader_button(self, timeout=20):
        """The page's "Enable Screen Reader" as its user presses it: reached by the keyboard,
        then pressed. Qt takes it away; the keyboard must stay with the program."""
        taken = self.b.evaluate(f"""(b => {{ if (!b) return "no button";
            b.focus(); if ({SHADOW}.activeElement !== b) return "the button took no focus";
            b.click(); return ""; }})({SHADOW}.querySelector("{ENABLE}"))""")
        if taken:
            raise Failure(f'"Enable Screen Reader": {taken}')
        deadline = time.monotonic() + timeout
        while (state := self.b.evaluate(f"""[{SHADOW}.querySelectorAll("{ENABLE}").length,
                document.activeElement === document.body]""")) != [0, False]:
            if time.monotonic() > deadline:
                raise Failure(f"{timeout} s after the screen reader's button: {state[0]} such "
                                  f"buttons left, the keyboard on {self.deep_focus()!r}")
            self.b.pump(0.1)

    def wait_shown(self, title, timeout=30):
        """A window shown on the page, not only there: Qt can leave one display: none."""
        deadline = time.monotonic() + timeout
        while title not in (shown := [w["title"] for w in self.windows()]):
            if time.monotonic() > deadline:
                raise Failure(f'"{title}" not shown after {timeout} s; shown: {shown}')
            self.b.pump(0.1)

    def control(self, text=None, label=None):
        """Centre of a control that the page's accessibility tree shows, by text or label."""
        found = self.b.evaluate(f"""(() => {{
            for (const e of {SHADOW}.querySelectorAll(".qt-window-a11y-container *")) {{
                const r = e.getBoundingClientRect();
                if (r.width == 0) continue;
                if ({json.dumps(text)} !== null && e.textContent.trim() == {json.dumps(text)}
                    || {json.dumps(label)} !== null && e.getAttribute("aria-label") == {json.dumps(label)})
                    return [r.x + r.width / 2, r.y + r.height / 2];
            }}
            return null; }})()""")
        if not found:
            raise Failure(f"No control {text or label!r} in the page's accessibility tree.")
        return found

    def picture_ink(self):
        """Red and dark pixels that Qt has put onto the top window's canvas."""
        return self.b.evaluate(f"""(() => {{
            const canvases = {SHADOW}.querySelectorAll("canvas.qt-window-content");
            const c = canvases[canvases.length - 1];
            const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
            let red = 0, dark = 0;
            for (let i = 0; i < d.length; i += 4) {{
                if (d[i + 3] < 255) continue;  // not drawn yet
                if (d[i] > 180 && d[i + 1] < 80 && d[i + 2] < 80) red++;
                if (d[i] < 60 && d[i + 1] < 60 && d[i + 2] < 60) dark++;
            }}
            return {{ red, dark }}; }})()""")

    def wait_picture(self, drawn, what, timeout=20):
        """The top window's ink once drawn(ink) holds. Qt puts a picture onto its canvas in a
        frame of its own, after the window has announced it, and later on a busy machine."""
        deadline = time.monotonic() + timeout
        while not drawn(ink := self.picture_ink()):
            if time.monotonic() > deadline:
                raise Failure(f"{what} (after {timeout} s): {ink}")
            self.b.pump(0.1)
        return ink

    def settled_picture(self, timeout=20):
        """The top window's ink once two readings a moment apart agree and show something."""
        readings = [None]

        def settled(ink):
            readings.append(ink)
            return ink == readings[-2] and ink["dark"] > 0

        return self.wait_picture(settled, "the window's picture never settled", timeout)

    def wait_described(self, words, what, timeout=20):
        """The text that the page's accessibility tree gives the top window's picture, once it
        holds each of words."""
        deadline = time.monotonic() + timeout
        while True:
            text = self.b.evaluate(f"""Array.from({SHADOW}.querySelectorAll(
                    ".qt-window-a11y-container *"))
                .map(e => e.textContent + " " + (e.getAttribute("aria-description") ?? ""))
                .filter(t => t.startsWith("Zeichenfläche")).pop() ?? "" """)
            if all(word in text for word in words):
                return text
            if time.monotonic() > deadline:
                raise Failure(f"{what} (after {timeout} s): {text!r}")
            self.b.pump(0.1)

    def audit(self):
        """axe-core's findings on the whole page, Qt's shadow tree included: rule, impact and
        the elements, each as a short piece of its HTML. axe-core goes into the page as a
        script of its own, which every engine can take."""
        if not AXE_SOURCE:
            try:
                folder = pinned.install(AXE, "axe-core")
            except pinned.InstallFailed as failure:
                raise Failure(str(failure)) from None
            AXE_SOURCE.append((folder / "node_modules/axe-core/axe.min.js").read_text())
        self.b.evaluate(f"window.axe ? true : ((0, eval)({json.dumps(AXE_SOURCE[0])}), true)")
        return self.b.evaluate("""axe.run(document, { resultTypes: ["violations"] })
            .then(found => found.violations.map(v => ({ rule: v.id, impact: v.impact,
                elements: v.nodes.map(n => n.html.replace(/ style="[^"]*"/, "")
                                                 .replace(/\\s+/g, " ").slice(0, 100)) })))""",
                               timeout=120)

    def deep_focus(self):
        """The element that has the keyboard, inside Qt's shadow tree too."""
        return self.b.evaluate("""(() => { let e = document.activeElement;
            while (e && e.shadowRoot && e.shadowRoot.activeElement) e = e.shadowRoot.activeElement;
            return e ? e.tagName + (e.type ? ":" + e.type : "") : ""; })()""")

    def alt(self, letter):
        self.b.key(letter, code="Key" + letter.upper(), key_code=ord(letter.upper()), modifiers=1)
        self.b.pump(0.3)

    def press(self, letter):
        self.b.key(letter, code="Key" + letter.upper(), text=letter, key_code=ord(letter.upper()))
        self.b.pump(0.3)

    def menu(self, menu_letter, item_letter):
        self.alt(menu_letter)
        self.press(item_letter)


def reading_points(sentence):
    """(x, y) of each point in a sentence of the graph window."""
    return [(int(x), int(y)) for x, y in re.findall(r"x = (-?\d+) und y = (-?\d+)", sentence)]


def exponential_answer(sentence):
    """Factor and base text of f(x) = a · b^x through (0, a) and (±1, a · n)."""
    (x0, a), (x1, y1) = reading_points(sentence)[:2]
    assert x0 == 0, sentence
    n = y1 // a
    return str(a), (str(n) if x1 == 1 else f"1/{n}")


def fits(window, what):
    if window["x"] < 0 or window["y"] < 0 or window["x"] + window["w"] > TABLET[0] \
            or window["y"] + window["h"] > TABLET[1]:
        raise Failure(f"{what} does not fit a {TABLET[0]}x{TABLET[1]} screen: {window}")


# --- the checks; each gets a fresh browser on a fresh profile

def check_start(page, shots):
    seconds = page.start()
    main = page.windows()
    if len(main) != 1:
        raise Failure(f"{len(main)} windows at the start")
    if main[0]["w"] < TABLET[0] or main[0]["h"] < TABLET[1]:
        raise Failure(f"the main window does not fill the page: {main[0]}")
    # A page that scrolls with nothing more to show gets a scroll bar beside the main window.
    size = page.b.evaluate("""[document.scrollingElement.scrollWidth,
        document.scrollingElement.scrollHeight, innerWidth, innerHeight]""")
    if size[0] > size[2] or size[1] > size[3]:
        raise Failure(f"the page is {size[0]}x{size[1]}, larger than its view "
                          f"{size[2]}x{size[3]}: it scrolls")
    if page.b.errors:
        raise Failure("console errors: " + " | ".join(page.b.errors))
    if shots:
        page.b.screenshot(os.path.join(shots, "web-main-window.png"))
    return (f"main window after {seconds:.1f} s, filling the page, which does not scroll; "
            "no console error")


def check_graph_window(page, shots):
    """By keyboard and by ear: the exponential window, solved from what it says."""
    page.start()
    page.enable_screen_reader()
    page.menu("f", "e")
    window = page.wait_window("Exponentialfunktionen")
    fits(window, "The window")
    blank = page.settled_picture()
    page.alt("n")
    task = page.wait_spoken("Neue Aufgabe. Der Graph")
    ink = page.wait_picture(lambda ink: ink["red"] >= blank["red"] + 2000
                            and ink["dark"] >= blank["dark"] + 300,
                            f'"Neu" drew too little: {blank} before, after')
    page.wait_described(["Exponentialfunktion"], "the picture's text after \"Neu\"")
    page.alt("h")
    hint = page.wait_spoken("Hilfe: rot markiert sind die Punkte")
    if reading_points(hint) != reading_points(task):
        raise Failure(f"help and task name other points: {hint!r} / {task!r}")
    page.wait_described(["Exponentialfunktion", "rot markiert"],
                        "the picture's text after \"Hilfe\"")
    factor, base = exponential_answer(hint)
    for role, name in [("button", "Neu"), ("button", "Prüfen"), ("button", "Hilfe"),
                       ("button", "Schließen"), ("textbox", "Faktor"), ("textbox", "Basis"),
                       ("menuitem", "Funktionen"), ("menuitem", "Geometrie")]:
        if not page.b.has_accessible(role, name):
            raise Failure(f"no {role} {name!r} in the accessibility tree")
    # Wrong first, then right: the verdict is that of the desktop's check.
    verdicts = []
    for typed_base in ("7", base):
        for label, text in (("Faktor", factor), ("Basis", typed_base)):
            page.b.click(*page.control(label=label))
            page.b.pump(0.2)
            page.b.key("a", code="KeyA", key_code=65, modifiers=2)  # Ctrl+A: all of it
            page.b.type_text(text)
        before = page.spoken()
        page.alt("p")
        verdicts.append(page.wait_spoken("Das Ergebnis ist", before))
    if not (verdicts[0].startswith("Das Ergebnis ist falsch")
            and verdicts[1].startswith("Das Ergebnis ist richtig")):
        raise Failure(f"verdicts {verdicts} for base 7 and {base}")
    if shots:
        page.b.screenshot(os.path.join(shots, "web-graph.png"))
    # Modal: the main window's menu does not open while the exercise window is open.
    count = len(page.windows())
    page.b.click(*page.control(text="Geometrie"))
    page.b.pump(0.5)
    if len(page.windows()) != count:
        raise Failure("the main window's menu opened beside the exercise window")
    # Closed by keyboard, the keyboard reaches the main window's menu again.
    page.alt("s")
    page.wait_count(1)
    page.menu("g", "b")
    page.wait_window("Berechnungen mit Hilfe des Sinussatzes")
    return (f'"Neu" drew {ink["red"]} red and {ink["dark"]} dark pixels; heard the task, '
            f"typed f(x) = {factor} · {base}^x: judged wrong with base 7, right with {base}; "
            "closed by keyboard, the menu opened the next window")


def check_triangle_window(page, shots):
    page.start()
    page.menu("g", "w")
    window = page.wait_window("Winkelfunktionen im rechtwinkligen Dreieck")
    fits(window, "The window")
    page.alt("n")
    task = page.wait_spoken("Neue Aufgabe")
    ink = page.wait_picture(lambda ink: ink["dark"] >= 500, '"Neu" drew too little')
    page.alt("h")
    page.wait_picture(lambda marked: marked["red"] > ink["red"],
                      f'"Hilfe" marked nothing in red: {ink} before, after')
    before = page.spoken()
    page.alt("p")
    solution = page.b.wait_for(f"""(t => t != {json.dumps(before)} && t)
        (document.getElementById("ansage").textContent)""", what="the solutions")
    if not re.search(r"\d+,\d+", solution):
        raise Failure(f"no solution values in {solution!r}")
    if shots:
        page.b.screenshot(os.path.join(shots, "web-triangle.png"))
    # By keyboard alone from window to window: Esc here, "&ESC" in the power window.
    page.b.key("Escape", code="Escape", key_code=27)
    page.wait_count(1)
    page.menu("f", "p")
    page.wait_window("Potenzfunktionen")
    page.alt("e")
    page.wait_count(1)
    page.menu("g", "b")
    page.wait_window("Berechnungen mit Hilfe des Sinussatzes")
    return (f"task {task!r}; solutions {solution!r}; by keyboard alone on to the power and the "
            "sine-law window")


def check_touch(page, shots):
    """A tablet: taps open the window and focus a page input; its keyboard's text arrives."""
    page.b.set_screen(*TABLET, mobile=True, touch=True)
    page.start()
    page.enable_screen_reader()
    page.b.tap(*page.control(text="Funktionen"))
    page.b.pump(0.5)
    page.b.tap(*page.control(text="Exponentialfunktionen"))
    page.wait_window("Exponentialfunktionen")
    page.b.tap(*page.control(text="Neu"))
    page.wait_spoken("Neue Aufgabe")
    page.b.tap(*page.control(text="Hilfe"))
    factor, base = exponential_answer(page.wait_spoken("Hilfe:"))
    for label, text in (("Faktor", factor), ("Basis", base)):
        page.b.tap(*page.control(label=label))
        page.b.pump(0.3)
        focus = page.deep_focus()
        if not focus.startswith(("INPUT", "TEXTAREA")):
            raise Failure(f"a tap on {label} left the focus on {focus!r}, not a page input "
                              "that brings up the on-screen keyboard")
        page.b.insert_text(text)
        page.b.pump(0.3)
    before = page.spoken()
    page.b.tap(*page.control(text="Prüfen"))
    verdict = page.wait_spoken("Das Ergebnis ist", before)
    if not verdict.startswith("Das Ergebnis ist richtig"):
        raise Failure(f"typed {factor} and {base} by the on-screen keyboard: {verdict!r}")
    return f"tapped fields took {factor} and {base} from the on-screen keyboard: {verdict!r}"


def use_window(page, window, shown=False):
    """Opens an exercise window by keyboard (unless it is open), has "Neu" announced and
    closes it by keyboard."""
    title, (menu, item), close = window
    if not shown:
        page.menu(menu, item)
    page.wait_shown(title)
    # Emptied first: the same sentence twice must not pass for a second announcement.
    page.b.evaluate('document.getElementById("ansage").textContent = ""')
    page.alt("n")
    page.wait_spoken("Neue Aufgabe")
    if close == "Escape":
        page.b.key("Escape", code="Escape", key_code=27)
    else:
        page.alt(close)
    page.wait_count(1)


def visit_with_screen_reader(page, window, stays_open):
    page.start()
    if window and stays_open:
        page.menu(*window[1])
    elif window:
        use_window(page, window)
    page.press_screen_reader_button()
    if stays_open:
        use_window(page, window, shown=True)
    for each in EXERCISE_WINDOWS:
        use_window(page, each)
    if page.b.errors:
        raise Failure("console errors: " + " | ".join(page.b.errors))
    named = [text for _, text in page.b.console if "role=Application" in text]
    if any('name="Mathetrainer"' not in text for text in named):
        raise Failure(f"the application is not named Mathetrainer: {named}")


def check_screen_reader(page, shots):
    """The page's screen reader button pressed at any point of a visit, each time in a fresh
    browser: then every window still opens, is announced and closes, without a console error."""
    moments = [("before any window", None, False)]
    moments += [(f'after "{w[0]}"', w, False) for w in EXERCISE_WINDOWS]
    moments += [(f'with "{w[0]}" open', w, True) for w in EXERCISE_WINDOWS]
    for number, (moment, window, stays_open) in enumerate(moments):
        browser = page.b if number == 0 else start_browser(page.b.engine, *TABLET)
        try:
            visit_with_screen_reader(Page(browser, page.server), window, stays_open)
        except Failure as failure:
            raise type(failure)(f"screen reader {moment}: {failure}") from None
        finally:
            if browser is not page.b:
                browser.close()
    return (f"pressed at {len(moments)} moments of a visit (before any window, after each "
            "exercise window, with each open): the keyboard stayed with the program, every "
            "window opened, announced its task and closed, no console error")


def check_audit(page, shots):
    """axe-core's audit with the screen reader's support on: the main window, an open menu,
    and each exercise window after "Neu" and after "Prüfen". Critical and serious findings
    fail."""
    page.start()
    page.press_screen_reader_button()
    audits = [("main window", page.audit())]
    # An open menu, its entries shown.
    page.alt("f")
    page.b.pump(0.5)
    audits.append(("the open menu Funktionen", page.audit()))
    page.b.key("Escape", code="Escape", key_code=27)
    page.b.pump(0.5)
    faults = []
    for title, (menu, item), close in EXERCISE_WINDOWS:
        page.menu(menu, item)
        page.wait_shown(title)
        for name, key, heard in (("Neu", "n", "Neue Aufgabe"), ("Prüfen", "p", "")):
            page.b.evaluate('document.getElementById("ansage").textContent = ""')
            page.alt(key)
            page.wait_spoken(heard)
            audits.append((f"{title} after {name}", page.audit()))
        # A label is text to read, not a field: named, a read-only field would pass the audit.
        if fields := page.b.evaluate(f"""Array.from({SHADOW}.querySelectorAll(
                ".qt-window-a11y-container [readonly]")).map(e => e.textContent || e.value)"""):
            faults.append(f"labels mirrored as read-only fields in {title}: {fields}")
        if close == "Escape":
            page.b.key("Escape", code="Escape", key_code=27)
        else:
            page.alt(close)
        page.wait_count(1)
    # Each rule once, with every element and every place it was found.
    rules = {}
    for where, violations in audits:
        for v in violations:
            rule = rules.setdefault(v["rule"], {"impact": v["impact"], "where": [],
                                                "elements": []})
            rule["where"].append(where)
            rule["elements"] += [e for e in v["elements"] if e not in rule["elements"]]
    faults += [f"{r} ({f['impact']}) in "
               + ("every audit" if len(f["where"]) == len(audits) else ", ".join(f["where"]))
               + ": " + " | ".join(f["elements"])
               for r, f in rules.items() if f["impact"] in ("critical", "serious")]
    if faults:
        raise Failure("; ".join(faults))
    slight = ", ".join(f"{r} ({f['impact']}, {len(f['elements'])})" for r, f in rules.items())
    return (f"{len(audits)} audits (the main window, an open menu, each exercise window after "
            f"Neu and Prüfen): no critical or serious finding; {slight or 'nothing else'}")


def check_screen_reader_focus(page, shots):
    """With the screen reader's button pressed, the keyboard is on the page's element of the
    program's focused control, which a screen reader names as on the desktop, inside a dialog
    named by the window's title, also after "Neu": Tab goes from field to field and to the
    buttons, typed digits stand in the field's element, Space presses a button once, and the
    main window's menu still opens by its keys."""
    title = "Winkelfunktionen im rechtwinkligen Dreieck"
    page.start()
    page.press_screen_reader_button()
    focused = f"""(e => e && {{ tag: e.tagName, value: e.value ?? "",
        name: e.getAttribute("aria-label") || e.textContent.trim(),
        role: e.getAttribute("role") ?? "", visible: e.getBoundingClientRect().width > 0,
        menu: Array.from({SHADOW}.querySelectorAll("[role=menu]")).find(m => e.id
            && (m.getAttribute("aria-owns") ?? "").split(" ").includes(e.id))
            ?.getAttribute("aria-label") ?? "",
        dialog: e.closest("[role=dialog]")?.getAttribute("aria-label") ?? "" }})
        ({SHADOW}.activeElement)"""
    # An open menu's entries take the keyboard one by one, named, inside their menu; Return
    # opens the chosen entry's window once.
    entries = []
    page.alt("g")
    for key in ("ArrowDown", "ArrowUp"):
        now = page.b.evaluate(focused)
        if not now or now["role"] != "menuitem" or now["menu"] != "Geometrie" \
                or not now["visible"]:
            raise Failure(f"after {entries} in the open menu the keyboard is on {now} "
                              f"(focus {page.deep_focus()!r}), not a shown entry of the menu "
                              '"Geometrie"')
        entries.append(now["name"])
        page.b.key(key, code=key, key_code=40 if key == "ArrowDown" else 38)
        page.b.pump(0.3)
    if entries != [title, "Berechnungen mit Hilfe des Sinussatzes"] \
            or page.b.evaluate(focused)["name"] != title:
        raise Failure(f"the arrow keys went through the entries {entries}, then "
                          f"{page.b.evaluate(focused)}")
    # On its way into the new window the keyboard stays on named elements: by way of the
    # window's unnamed picture, a screen reader went into it without saying its title.
    page.b.evaluate(f"""(() => {{ window.path = [];
        {SHADOW}.addEventListener("focusin", e => path.push(e.target.tagName + " "
            + (e.target.getAttribute("aria-label") || e.target.textContent.trim())), true);
        }})()""")
    page.b.key("Enter", code="Enter", text="\r", key_code=13)
    page.wait_shown(title)
    page.b.pump(0.5)
    if len(page.windows()) != 2:
        raise Failure(f"Return on the menu entry left {len(page.windows())} windows")
    now = page.b.evaluate(focused)
    path = page.b.evaluate("path")
    if not path or path[-1] != f"{now['tag']} {now['name']}" \
            or any(step.endswith(" ") or step.startswith("CANVAS") for step in path):
        raise Failure(f"from the menu entry into the window the keyboard went to {path}")
    # "Neu" hides the fields of the given sides, one of them perhaps focused.
    page.alt("n")
    page.wait_spoken("Neue Aufgabe")
    page.b.pump(0.5)
    # Each announcement, also the same sentence twice (the page empties it first).
    page.b.evaluate("""(a => { window.heard = []; new MutationObserver(() => a.textContent
        && heard.push(a.textContent)).observe(a, { childList: true, characterData: true,
        subtree: true }); })(document.getElementById("ansage"))""")
    # A caret set where it already stands: Firefox reported it late, after the next field had
    # taken the keyboard, and a screen reader went back to name the field Tab had left.
    page.b.evaluate("""(() => { window.caretSetAgain = [];
        const set = HTMLInputElement.prototype.setSelectionRange;
        HTMLInputElement.prototype.setSelectionRange = function (start, end, ...rest) {
            if (this.selectionStart === start && this.selectionEnd === end)
                caretSetAgain.push(this.getAttribute("aria-label"));
            return set.call(this, start, end, ...rest);
        }; })()""")
    visited = []
    for _ in range(12):
        now = page.b.evaluate(focused)
        if not now or now["tag"] not in ("INPUT", "BUTTON") or not now["name"] \
                or now["dialog"] != title:
            raise Failure(f"after {visited} the keyboard is on {now} (focus "
                              f"{page.deep_focus()!r}), not a named field or button of the "
                              f'dialog "{title}"')
        visited.append(now["name"])
        if now["name"] == "Neu":
            break
        if now["tag"] == "INPUT" and len(visited) == 1:
            page.press("5")
            if (typed := page.b.evaluate(focused)["value"]) != "5":
                raise Failure(f"typed 5 into {now['name']}, its element holds {typed!r}")
        page.b.key("Tab", code="Tab", key_code=9)
        page.b.pump(0.3)
    if "Neu" not in visited or len(set(visited)) < 5:
        raise Failure(f"Tab went through {visited}")
    if again := page.b.evaluate("caretSetAgain"):
        raise Failure(f"on Tab through {visited} the caret was set where it stood, in {again}")
    page.b.key(" ", code="Space", text=" ", key_code=32)
    page.b.pump(1)
    tasks = [t for t in page.b.evaluate("heard") if t.startswith("Neue Aufgabe")]
    if len(tasks) != 1:
        raise Failure(f"Space on \"Neu\" gave {len(tasks)} new tasks: {tasks}")
    page.b.key("Escape", code="Escape", key_code=27)
    page.wait_count(1)
    page.menu("f", "p")
    page.wait_shown("Potenzfunktionen")
    return f"menu entries by arrows: {', '.join(entries)}; Tab went through " \
        f"{', '.join(visited)}; 5 typed stood in the field; Space: one task"


def check_offline(page, shots):
    page.start()
    page.b.wait_for("""navigator.serviceWorker.ready.then(async r => {
            const keys = await caches.keys();
            return r.active && r.active.state == "activated" && keys.length == 1
                && (await (await caches.open(keys[0])).keys()).length >= 9; })""",
                    what="the service worker to keep every file")
    # What the browser asks of a page before it offers to put it on the home screen.
    try:
        if errors := page.b.installability():
            raise Failure(f"not installable as an app: {errors}")
        installable = "installable as an app"
    except Unsupported as reason:
        installable = f"not checked whether installable as an app ({str(reason).rstrip('.')})"
    page.server.stop()
    page.b.errors.clear()
    page.b.reload()
    page.b.pump(0.5)
    page.b.wait_for(f'document.getElementById("laden")?.style.display == "none" && '
                    f'{SHADOW}?.querySelectorAll(".qt-window").length > 0',
                    what="the main window without the server")
    return f"the service worker kept every file; {installable}; started again with the " \
        "server stopped"


# The page in CSS pixels: a phone and a small one, a tablet upright and across, a 4K projector,
# a desktop, and that desktop at 200 % browser zoom, zoomed while a window is open (so it
# follows the desktop, whose page it zooms).
EVERY_SCREEN = [("390x844", 390, 844, 1, True), ("360x640", 360, 640, 1, True),
                ("768x1024", 768, 1024, 1, True), ("1024x768", 1024, 768, 1, True),
                ("3840x2160", 3840, 2160, 1, False), ("1920x1080", 1920, 1080, 1, False),
                ("1920x1080 at 200 %", 960, 540, 2, False)]
EXERCISES = [("g", "w", "Winkelfunktionen im rechtwinkligen Dreieck", "triangle"),
             ("g", "b", "Berechnungen mit Hilfe des Sinussatzes", "sine-law"),
             ("f", "p", "Potenzfunktionen", "power"),
             ("f", "e", "Exponentialfunktionen", "exponential")]


def check_every_screen(page, shots):
    """On two phones, a tablet upright and across, a desktop, a 4K screen and at 200 % zoom,
    each exercise window lies whole on the page: its frame on Qt's screen, that on the page's
    scrollable area; its close button, fields and buttons are met by a finger at their
    centres once scrolled into view; the page is scrolled by touch over the window to "Neu",
    which is tapped, and to the close button, which closes it. On the phone a tapped field stays in
    view when the view shrinks, as under an on-screen keyboard. Zoomed while a window is open,
    its picture is drawn anew, sharp, at the finer scale, also where the window stays put."""
    b = page.b
    not_checked = []  # what the browser cannot do, said in the result
    kept_in_view = []  # a tapped field under an on-screen keyboard, once checked

    def cannot(note):
        if note not in not_checked:
            not_checked.append(note)

    controls_js = f"""(title => {{
        const win = Array.from({SHADOW}.querySelectorAll(".qt-window")).find(
            w => w.querySelector(".window-name")?.textContent == title);
        const all = [["close button", win.querySelector(".title-bar .action-button:last-child")]];
        for (const e of win.querySelectorAll(".qt-window-a11y-container :is(button, input)"))
            all.push([e.getAttribute("aria-label") || e.name || e.textContent.trim(), e]);
        return [win, all.filter(([, e]) => e && e.getBoundingClientRect().width > 0)]; }})"""

    def view():
        """The part of the page in view (the visual viewport) and the page's size."""
        return b.evaluate("""({ x: visualViewport.pageLeft, y: visualViewport.pageTop,
            w: visualViewport.width, h: visualViewport.height,
            page_w: document.scrollingElement.scrollWidth,
            page_h: document.scrollingElement.scrollHeight })""")

    def geometry(title):
        """The window's frame, Qt's screen and the window's controls, on the page."""
        return b.evaluate(f"""(() => {{
            const onPage = e => {{ const r = e.getBoundingClientRect();
                return {{ x: r.x + scrollX, y: r.y + scrollY, w: r.width, h: r.height }}; }};
            const [win, all] = {controls_js}({json.dumps(title)});
            return {{ frame: onPage(win), screen: onPage({SHADOW}.querySelector(".qt-screen")),
                      controls: all.map(([name, e]) => [name, onPage(e)]) }}; }})()""")

    def inside(r, area):
        return (r["x"] >= area["x"] - 0.5 and r["y"] >= area["y"] - 0.5
                and r["x"] + r["w"] <= area["x"] + area["w"] + 0.5
                and r["y"] + r["h"] <= area["y"] + area["h"] + 0.5)

    def in_view(x, y, v, margin=0):
        return (v["x"] + margin <= x <= v["x"] + v["w"] - margin
                and v["y"] + margin <= y <= v["y"] + v["h"] - margin)

    def met(title, x, y):
        """What a finger meets at (x, y) on the page: "window" when it is the window."""
        return b.evaluate(f"""(() => {{
            const e = {SHADOW}.elementFromPoint({x} - scrollX, {y} - scrollY);
            return e?.closest(".qt-window")?.querySelector(".window-name")?.textContent
                == {json.dumps(title)} ? "window" : (e ? e.tagName + "." + e.className : "nothing");
            }})()""")

    def touch_scroll_to(title, x, y):
        """Scrolls the page by swipes over the window until (x, y) is in view; the swipes."""
        for swipes in range(20):
            v = view()
            if in_view(x, y, v, margin=8):
                return swipes
            frame = geometry(title)["frame"]
            # The finger goes down in the middle of what is in view of the window's contents.
            left, top = max(frame["x"] + 10, v["x"]), max(frame["y"] + 40, v["y"])
            right = min(frame["x"] + frame["w"] - 10, v["x"] + v["w"])
            bottom = min(frame["y"] + frame["h"] - 10, v["y"] + v["h"])
            fx, fy = (left + right) / 2 - v["x"], (top + bottom) / 2 - v["y"]
            dx = max(-fx + 2, min(v["w"] - fx - 2, v["x"] + v["w"] / 2 - x))
            dy = max(-fy + 2, min(v["h"] - fy - 2, v["y"] + v["h"] / 2 - y))
            b.swipe(fx, fy, dx, dy)
            b.pump(0.2)
        raise Failure(f"20 swipes over the window did not bring ({x:.0f}, {y:.0f}) into "
                          f"view: {view()}")

    def tap_by_touch(title, name, before_tap=None):
        """Back to the page's top left, then by touch to the control, and a tap on it. Where
        the browser cannot scroll by touch, the page is scrolled to the control by script;
        where it has no touch at all, the control is clicked."""
        b.evaluate("document.documentElement.scrollIntoView({block: 'start', inline: 'start'})")
        b.pump(0.1)
        r = dict(geometry(title)["controls"])[name]
        x, y = r["x"] + r["w"] / 2, r["y"] + r["h"] / 2
        try:
            swipes = touch_scroll_to(title, x, y)
        except Unsupported as reason:
            cannot(f"scrolling by touch ({str(reason).rstrip('.')})")
            b.evaluate(f"scrollTo({x} - innerWidth / 2, {y} - innerHeight / 2)")
            b.pump(0.1)
            swipes = 0
        v = view()
        try:
            b.tap(x - v["x"], y - v["y"])
        except Unsupported as reason:
            cannot(f"taps ({str(reason).rstrip('.')}): clicked instead")
            b.click(x - v["x"], y - v["y"])
        return swipes

    def placed(title):
        """The window's geometry once its frame is on Qt's screen and that on the page."""
        deadline = time.monotonic() + 20
        while True:
            g, v = geometry(title), view()
            page_area = {"x": 0, "y": 0, "w": v["page_w"], "h": v["page_h"]}
            if inside(g["frame"], g["screen"]) and inside(g["screen"], page_area):
                return g
            if time.monotonic() > deadline:
                raise Failure(f"the window {g['frame']} is not on Qt's screen "
                                  f"{g['screen']} inside the page {page_area}")
            b.pump(0.1)

    def pure_red():
        """Pixels of the grid's pure red on the top window's canvas, and the canvas's size."""
        return b.evaluate(f"""(() => {{
            const canvases = {SHADOW}.querySelectorAll("canvas.qt-window-content");
            const c = canvases[canvases.length - 1];
            const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
            let red = 0;
            for (let i = 0; i < d.length; i += 4)
                if (d[i] == 255 && d[i + 1] == 0 && d[i + 2] == 0 && d[i + 3] == 255) red++;
            const r = c.getBoundingClientRect();
            return {{ red, canvas: [c.width, c.height], css: [r.width, r.height] }}; }})()""")

    def fine(picture, css, ratio):
        """Whether the canvas has a pixel for each of the screen's, to within one."""
        return all(abs(pixels - size * ratio) <= 1 for pixels, size in zip(picture["canvas"], css))

    def zoom_with_window_open(metrics):
        page.menu("f", "e")
        page.wait_window("Exponentialfunktionen")
        page.alt("n")
        page.settled_picture()
        before = pure_red()
        # At 125 % the window still fits where it is: only the change of ratio redraws it.
        place = page.windows()[-1]
        b.set_screen(round(metrics["width"] * 1.6), round(metrics["height"] * 1.6), 1.25,
                     metrics["mobile"])
        deadline = time.monotonic() + 20
        while not fine(at_125 := pure_red(), before["css"], 1.25):
            if time.monotonic() > deadline:
                raise Failure(f"zoomed to 125 %, the window {place} was not drawn anew: "
                                  f"{before} before, {at_125} after")
            b.pump(0.1)
        if page.windows()[-1] != place:
            raise Failure(f"zoomed to 125 %, the window moved from {place} to "
                              f"{page.windows()[-1]}")
        b.set_screen(**metrics)
        ratio = metrics["ratio"]
        deadline = time.monotonic() + 20
        # Lines one pixel wide at ratio 1 are two wide and twice as long: four times the pixels.
        while not (fine(after := pure_red(), after["css"], ratio)
                   and after["red"] >= 3.5 * before["red"]):
            if time.monotonic() > deadline:
                raise Failure(f"zoomed to {ratio * 100:.0f} %, the picture was not drawn "
                                  f"anew: {before} before, {after} after")
            b.pump(0.1)
        page.alt("s")
        page.wait_count(1)
        return (f"zoomed with the window open, its canvas became {at_125['canvas'][0]}x"
                f"{at_125['canvas'][1]} at 125 %, and at 200 % {after['canvas'][0]}x"
                f"{after['canvas'][1]} with {after['red']} pure red pixels for {before['red']}")

    def keyboard_covers(title):
        """A tapped field stays in view when an on-screen keyboard leaves a third of the view."""
        tap_by_touch(title, "Basis")
        b.pump(0.3)
        r = dict(geometry(title)["controls"])["Basis"]
        x, y = r["x"] + r["w"] / 2, r["y"] + r["h"] / 2
        try:
            b.set_page_scale(3)
        except Unsupported as reason:
            cannot(f"a tapped field kept in view when the view shrinks "
                   f"({str(reason).rstrip('.')})")
            return
        try:
            deadline = time.monotonic() + 10
            while not in_view(x, y, v := view()):
                if time.monotonic() > deadline:
                    raise Failure(f"the field Basis at ({x:.0f}, {y:.0f}) was left out of "
                                      f"a view made three times smaller: {v}")
                b.pump(0.1)
            kept_in_view.append(title)
        finally:
            b.set_page_scale(1)
            b.pump(0.3)

    def use_by_touch(menu_letter, item_letter, title, short, name, ratio):
        """Opens the window, checks it and its controls, taps "Neu" and closes it by touch;
        returns the swipes it took."""
        page.menu(menu_letter, item_letter)
        page.wait_window(title)
        g = placed(title)
        names = [control for control, _ in g["controls"]]
        for needed in ("close button", "Neu"):
            if needed not in names:
                raise Failure(f"no {needed} among {names}")
        for index, (control, r) in enumerate(g["controls"]):
            if not inside(r, g["frame"]):
                raise Failure(f"{control} {r} lies outside its window "
                                  f"{g['frame']}")
            b.evaluate(f"""{controls_js}({json.dumps(title)})[1][{index}][1]
                .scrollIntoView({{block: "center", inline: "center"}})""")
            b.pump(0.05)
            x, y, v = r["x"] + r["w"] / 2, r["y"] + r["h"] / 2, view()
            if not in_view(x, y, v):
                raise Failure(f"{control} at ({x:.0f}, {y:.0f}) cannot be scrolled into "
                                  f"view: {v}")
            if (meets := met(title, x, y)) != "window":
                raise Failure(f"a finger on {control} meets {meets}")
        before = page.spoken()
        swipes = tap_by_touch(title, "Neu")
        page.wait_spoken("Neue Aufgabe", before)
        if shots and ratio == 1:
            page.settled_picture()
            screen = geometry(title)["screen"]
            b.screenshot_area(os.path.join(shots, f"web-{short}-{name}.png"),
                              screen["x"], screen["y"], screen["w"], screen["h"])
        if short == "exponential" and name == EVERY_SCREEN[0][0]:
            keyboard_covers(title)
        swipes += tap_by_touch(title, "close button")
        page.wait_count(1)
        return swipes

    results = []
    zoomed = ""
    for name, width, height, ratio, mobile in EVERY_SCREEN:
        metrics = {"width": width, "height": height, "ratio": ratio, "mobile": mobile}
        try:
            if ratio == 1:
                try:
                    b.set_screen(**metrics, touch=True)
                except Unsupported as reason:
                    cannot(str(reason))
                    b.set_screen(width, height)  # the size alone
                page.start()
                page.enable_screen_reader()
            else:
                zoomed = "; " + zoom_with_window_open(metrics)
        except Unsupported as reason:
            cannot(f"{name}: {reason}")
            continue
        swiped = 0
        for menu_letter, item_letter, title, short in EXERCISES:
            try:
                swiped += use_by_touch(menu_letter, item_letter, title, short, name, ratio)
            except Failure as failure:
                raise type(failure)(f"{name}, {title}: {failure}") from None
        touched = not any(n.startswith("scrolling by touch") for n in not_checked)
        results.append(f"{name} {swiped} swipes" if touched else name)
    shrank = "; a tapped field kept in view when the view shrank" if kept_in_view else ""
    return ("each window whole on the page and in reach, Neu tapped and the window closed "
            f"({', '.join(results)}){shrank}{zoomed}"
            + "".join(f"; not checked: {note}" for note in not_checked))


class Elsewhere:
    """A server that serves the page already, in place of Server."""

    def __init__(self, base):
        self.base = base.rstrip("/") + "/"

    def url(self, path=""):
        return self.base + path

    def stop(self):
        raise Failure(f"{self.base} is not this check's own server, which it could stop")


CHECKS = [check_start, check_graph_window, check_triangle_window, check_touch, check_offline,
          check_screen_reader, check_screen_reader_focus, check_every_screen, check_audit]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("dist")
    parser.add_argument("--screenshots")
    parser.add_argument("--url")
    parser.add_argument("--engine", choices=ENGINES, default="chromium")
    parser.add_argument("checks", nargs="*", help="names of checks to run (all by default)")
    args = parser.parse_intermixed_args()
    if args.screenshots and args.engine != "chromium":
        args.screenshots = os.path.join(args.screenshots, args.engine)
    if args.screenshots:
        os.makedirs(args.screenshots, exist_ok=True)
    named = []

    def run(check):
        # Once in a hundred or so visits WebKitGTK's page process ended under a check, which
        # then passed when run again: said, and run once more; a second time fails.
        try:
            return run_once(check)
        except PageLost as lost:
            print(f"note {check.__name__.removeprefix('check_')}: the browser's page ended "
                  f"under the check, which runs once more: {lost}", flush=True)
            return run_once(check)

    def run_once(check):
        server = Elsewhere(args.url) if args.url else Server(args.dist)
        try:
            with start_browser(args.engine, *TABLET) as browser:
                if not named:
                    named.append(browser.version())
                    print(f"== The page as a pupil uses it, in {named[0]}", flush=True)
                said = check(Page(browser, server), args.screenshots)
                return said + "".join(f"; not checked: {what}" for what in browser.omitted)
        finally:
            try:
                server.stop()
            except (OSError, Failure):
                pass

    return run_checks(CHECKS, args.checks, run)

if __name__ == "__main__":
    sys.exit(main())
