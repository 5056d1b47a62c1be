// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

// Where a window's frame goes on a screen: where it is when it fits there, else moved back
// just far enough, and to the screen's top or left edge along a side where it is the larger,
// so that its title, close button and top-left controls stay on the screen.
QPoint placeOnScreen(const QRect &frame, const QRect &screen);
