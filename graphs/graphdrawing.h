// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/point.h"

#include <QList>
#include <QPolygon>

#include <cstdint>
#include <optional>

class QPainter;
class QRect;

namespace graphs {

// What the drawing surface holds: kept so that the picture can be drawn again at any size or
// scale, and only replaced by the next "Neu".
struct GraphPicture
{
    std::optional<PixelPoint> crossing; // axis crossing (NX, NY); nothing: plain white
    QList<QPolygon> curve;
    QList<PixelPoint> marks; // reading points of "Hilfe"

    friend bool operator==(const GraphPicture &, const GraphPicture &) = default;
};

// The pixels of the line from `from` to `to` that lie within bounds, both end pixels included:
// one pixel in each row of a steep line, one in each column of a flat one, the one nearest the
// line through the pixel centres. An exact tie goes to the pixel nearer the line's upper end,
// so a line and its mirror image across a column get mirror-image pixels. Ordered from the
// upper end.
QList<QPoint> linePixels(QPoint from, QPoint to, const QRect &bounds);

// All routines draw in client pixels with a 1-pixel pen and no antialiasing, so the grid is
// crisp; texts use the painter's current font, their position being the top left corner.

// Clears the area to white.
void bildaufbau(QPainter &painter, const QRect &area);
// The red grid: 11 lines each way, 30 pixels apart, from 20 to 320.
void RASTER(QPainter &painter);
// Clears the area, then grid, axes crossing at (NX, NY), arrows, labels and ticks; leaves the
// pen black.
void koordinatensystem(QPainter &painter, const QRect &area, int32_t NX, int32_t NY);
// Each stroke as lines between its samples, drawn with linePixels: a curve and its mirror image
// get mirror-image pixels, which Qt's own line rule does not give.
void drawCurve(QPainter &painter, const QList<QPolygon> &strokes);
// Red rings on the reading points, which lie above the x-axis, with guide lines to the axes
// that cross at crossing.
void drawReadingMarks(QPainter &painter, const QList<PixelPoint> &points, PixelPoint crossing);
// The whole picture onto a cleared area.
void drawGraphPicture(QPainter &painter, const QRect &area, const GraphPicture &picture);

} // namespace graphs
