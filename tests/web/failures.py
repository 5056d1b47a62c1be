# SPDX-License-Identifier: GPL-3.0-or-later
"""How a browser check ends when it does not end with its result: what every module of the
checks raises and the runner tells apart."""


class Failure(Exception):
    """A check that did not hold; its text says what was expected and what came."""


class TimedOut(Failure):
    """A condition that did not come true in time; last is what it was when time was up."""

    def __init__(self, said, last):
        super().__init__(said)
        self.last = last


class PageLost(Failure):
    """The browser's page process ended under the check (WebKitGTK's "page crash or hang")."""


class Unsupported(Exception):
    """What a check needs and a browser's protocol cannot do; said, not counted as a failure."""
