// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// In the browser, every window is kept whole on the page, on any device: the page's screen (its
// #screen element, which Qt fills) grows to the largest window shown, and the page scrolls
// when that is larger than the browser's view; a window that would reach beyond the screen is
// moved back onto it. When the device pixel ratio changes (browser zoom, another monitor, a
// pinch on a phone), the windows are drawn anew at the new ratio. Elsewhere nothing.
void keepWindowsOnPage();
