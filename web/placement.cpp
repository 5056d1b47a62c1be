// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/placement.h"

#include <algorithm>

namespace {

int placeAlong(int start, int length, int screenStart, int screenLength)
{
    if (length >= screenLength)
        return screenStart;
    return std::clamp(start, screenStart, screenStart + screenLength - length);
}

} // namespace

QPoint placeOnScreen(const QRect &frame, const QRect &screen)
{
    return { placeAlong(frame.x(), frame.width(), screen.x(), screen.width()),
             placeAlong(frame.y(), frame.height(), screen.y(), screen.height()) };
}
