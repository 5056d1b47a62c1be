# SPDX-License-Identifier: GPL-3.0-or-later
"""Keys and clicks as WebDriver's input actions, which WebDriver BiDi (bidi.Firefox) and classic
WebDriver (webdriver.WebKit) take alike; each client sends them by its own protocol (perform).
Standard library only."""

from browser import ALT, CTRL, META, SHIFT, Browser
from failures import Failure

# The keys that WebDriver names by code points of its own, from Unicode's Private Use Area.
KEYS = {"Escape": "\ue00c", "Enter": "\ue007", "Tab": "\ue004", "Backspace": "\ue003",
        "Delete": "\ue017", "ArrowLeft": "\ue012", "ArrowUp": "\ue013", "ArrowRight": "\ue014",
        "ArrowDown": "\ue015", "Home": "\ue011", "End": "\ue010"}
# Browser.key's modifier bits and WebDriver's keys for them.
MODIFIERS = [(ALT, "\ue00a"), (CTRL, "\ue009"), (META, "\ue03d"), (SHIFT, "\ue008")]


def key_steps(key, modifiers=0):
    """The key actions of one key pressed and released with the modifiers of the bits held."""
    value = KEYS.get(key, key)
    if len(value) != 1:
        raise Failure(f"No WebDriver key for {key!r}.")
    held = [name for bit, name in MODIFIERS if modifiers & bit]
    return ([{"type": "keyDown", "value": m} for m in held]
            + [{"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]
            + [{"type": "keyUp", "value": m} for m in reversed(held)])


class WebDriverInput(Browser):
    """A client whose protocol performs WebDriver's input actions."""

    def perform(self, *sources):
        """Performs the actions of the input sources (a keyboard, a mouse, a finger)."""
        raise NotImplementedError

    def point(self, x, y):
        """(x, y) of the view as the protocol takes a pointer's position."""
        return x, y

    def key(self, key, code=None, text=None, key_code=0, modifiers=0):
        """WebDriver finds the code, the text and the key code from the key itself, as a US
        keyboard gives them."""
        self.perform({"type": "key", "id": "keyboard", "actions": key_steps(key, modifiers)})

    def click(self, x, y):
        x, y = self.point(x, y)
        self.perform({"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                      "actions": [{"type": "pointerMove", "x": x, "y": y, "origin": "viewport"},
                                  {"type": "pointerDown", "button": 0},
                                  {"type": "pointerUp", "button": 0}]})
