#include "graphs/graphdrawing.h"

#include "graphs/graphtask.h"

#include <QPainter>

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

} // namespace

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
    for (const QPolygon &stroke : strokes)
        painter.drawPolyline(stroke);
}

void drawReadingMarks(QPainter &painter, const QList<Point> &points, Point crossing)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The guide lines run along red grid lines: wider and dashed, so they stand out.
    QPen guide(red, 2, Qt::DashLine);
    for (const Point &point : points) {
        painter.setPen(guide);
        if (point.X != crossing.X)
            painter.drawLine(point.X, point.Y, crossing.X, point.Y);
        if (point.Y != crossing.Y && point.X != crossing.X)
            painter.drawLine(point.X, point.Y, point.X, crossing.Y);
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
