// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphs/graphdrawing.h"

#include "graphs/graphtask.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace graphs {

namespace {

const QColor red(255, 0, 0);
const QColor black(0, 0, 0);
const QColor white(255, 255, 255);

void plainPen(QPainter &painter, const QColor &colour)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, 1));
}

void textOut(QPainter &painter, int32_t x, int32_t y, const QString &text)
{
    painter.drawText(QPoint(x, y + painter.fontMetrics().ascent()), text);
}

// Each pixel as the square that Qt's own 1-pixel lines cover there at any scale factor: centred
// on the point, so curve pixels meet the grid and the axes as at scale 1. Pixels running down a
// column are filled at once.
void fillPixels(QPainter &painter, const QList<QPoint> &pixels, const QColor &colour)
{
    for (qsizetype i = 0; i < pixels.size();) {
        const QPoint top = pixels[i];
        qsizetype end = i + 1;
        while (end < pixels.size() && pixels[end].x() == top.x()
               && pixels[end].y() == pixels[end - 1].y() + 1)
            ++end;
        painter.fillRect(QRectF(top.x() - 0.5, top.y() - 0.5, 1, end - i), colour);
        i = end;
    }
}

// Client pixels that can land on the device. Curve rows can lie far off the picture, and a
// line is only walked where it can be seen.
QRect visibleArea(const QPainter &painter)
{
    const QPaintDevice &device = *painter.device();
    const qreal ratio = std::min<qreal>(device.devicePixelRatio(), 1);
    return QRect(-1, -1, qCeil(device.width() / ratio) + 2, qCeil(device.height() / ratio) + 2);
}

} // namespace

QList<QPoint> linePixels(QPoint from, QPoint to, const QRect &bounds)
{
    // Walked from the upper end, so a tie rounds towards the same end for a line and its mirror.
    if (to.y() < from.y())
        std::swap(from, to);
    const int64_t dx = int64_t(to.x()) - from.x();
    const int64_t dy = int64_t(to.y()) - from.y();
    const bool steep = dy > std::abs(dx);
    // One pixel per step along the major axis; the minor axis follows the line, never faster.
    const uint64_t steps = steep ? dy : std::abs(dx);
    const int64_t majorDir = steep || dx >= 0 ? 1 : -1;
    const int64_t minorDelta = steep ? dx : dy;
    const uint64_t minorSteps = std::abs(minorDelta);
    const int64_t minorDir = minorDelta >= 0 ? 1 : -1;
    const int64_t major0 = steep ? from.y() : from.x();
    const int64_t minor0 = steep ? from.x() : from.y();

    // Only the steps whose major coordinate lies within bounds.
    const int64_t low = steep ? bounds.top() : bounds.left();
    const int64_t high = steep ? bounds.bottom() : bounds.right();
    int64_t first = majorDir > 0 ? low - major0 : major0 - high;
    int64_t last = majorDir > 0 ? high - major0 : major0 - low;
    first = std::max<int64_t>(first, 0);
    last = std::min<int64_t>(last, steps);

    QList<QPoint> pixels;
    for (int64_t k = first; k <= last; ++k) {
        // Nearest whole offset to minorSteps * k / steps, a half rounded down; exact in 64 bits,
        // as both factors are below 2^32.
        uint64_t offset = 0;
        if (steps > 0) {
            const uint64_t product = minorSteps * uint64_t(k);
            offset = product / steps;
            if (2 * (product % steps) > steps)
                ++offset;
        }
        const int64_t major = major0 + majorDir * k;
        const int64_t minor = minor0 + minorDir * int64_t(offset);
        const QPoint pixel
            = steep ? QPoint(int(minor), int(major)) : QPoint(int(major), int(minor));
        if (bounds.contains(pixel))
            pixels.append(pixel);
    }
    return pixels;
}

void bildaufbau(QPainter &painter, const QRect &area)
{
    painter.fillRect(area, white);
}

void RASTER(QPainter &painter)
{
    for (int32_t I = 0; I < gridLines; ++I) {
        plainPen(painter, red);
        painter.drawLine(gridLeft, gridTop + gridStep * I, gridRight, gridTop + gridStep * I);
        painter.drawLine(gridLeft + gridStep * I, gridTop, gridLeft + gridStep * I, gridBottom);
    }
}

void koordinatensystem(QPainter &painter, const QRect &area, int32_t NX, int32_t NY)
{
    bildaufbau(painter, area);
    RASTER(painter);
    plainPen(painter, black);
    textOut(painter, NX - 2, 5, QStringLiteral("^"));
    painter.drawLine(NX, 10, NX, 327);
    textOut(painter, NX + 5, 3, QStringLiteral("y"));
    textOut(painter, NX - 13, NY - 38, QStringLiteral("1"));
    textOut(painter, 325, NY - 8, QStringLiteral(">"));
    painter.drawLine(gridLeft, NY, 330, NY);
    textOut(painter, 323, NY + 5, QStringLiteral("x"));
    textOut(painter, NX + 17, NY + 5, QStringLiteral("1"));
    for (int32_t I = 0; I < gridLines; ++I) {
        painter.drawLine(NX - 5, gridTop + gridStep * I, NX + 5, gridTop + gridStep * I);
        painter.drawLine(gridLeft + gridStep * I, NY - 5, gridLeft + gridStep * I, NY + 5);
    }
}

void drawCurve(QPainter &painter, const QList<QPolygon> &strokes)
{
    plainPen(painter, black);
    const QRect area = visibleArea(painter);
    for (const QPolygon &stroke : strokes) {
        for (qsizetype i = 1; i < stroke.size(); ++i) {
            fillPixels(painter, linePixels(stroke[i - 1], stroke[i], area), black);
        }
    }
}

void drawReadingMarks(QPainter &painter, const QList<PixelPoint> &points, PixelPoint crossing)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The guide lines run along red grid lines: wider and dashed, so they stand out.
    QPen guide(red, 2, Qt::DashLine);
    for (const PixelPoint &point : points) {
        painter.setPen(guide);
        // A point on the y-axis needs no guides: one would have no length, the other lie on
        // the axis.
        if (point.X != crossing.X) {
            painter.drawLine(point.X, point.Y, crossing.X, point.Y);
            painter.drawLine(point.X, point.Y, point.X, crossing.Y);
        }
        painter.setPen(QPen(red, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPoint(point.X, point.Y), 5, 5);
    }
}

void drawGraphPicture(QPainter &painter, const QRect &area, const GraphPicture &picture)
{
    if (picture.crossing)
        koordinatensystem(painter, area, picture.crossing->X, picture.crossing->Y);
    else
        bildaufbau(painter, area);
    drawCurve(painter, picture.curve);
    if (picture.crossing)
        drawReadingMarks(painter, picture.marks, *picture.crossing);
}

} // namespace graphs
