// SPDX-License-Identifier: GPL-3.0-or-later
#include "triangle/trianglepicture.h"

#include "common/rounding.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

constexpr Extended pi = std::numbers::pi_v<Extended>;

QPoint qpoint(PixelPoint p)
{
    return { p.X, p.Y };
}

HelpArc arcAround(PixelPoint centre, int radius, int start, int sweep)
{
    return { QRect(centre.X - radius, centre.Y - radius, 2 * radius, 2 * radius), start, sweep };
}

// 6000 to the turn, as the marks' directions count.
int turn6000(double degrees)
{
    return roundEven(6000 * static_cast<Extended>(degrees) / 360);
}

// The usual square mark of a right angle at the vertex, its sides along the two legs.
QList<QLine> rightAngleMark(PixelPoint vertex, PixelPoint leg1, PixelPoint leg2)
{
    constexpr Extended size = 10; // pixels
    const Extended l1 = std::hypot(static_cast<Extended>(leg1.X - vertex.X), leg1.Y - vertex.Y);
    const Extended l2 = std::hypot(static_cast<Extended>(leg2.X - vertex.X), leg2.Y - vertex.Y);
    // A right-angled task's A lies left of C, and B is away from C.
    Q_ASSERT(l1 > 0 && l2 > 0);
    const QPoint c = qpoint(vertex);
    const QPoint u(roundEven((leg1.X - vertex.X) / l1 * size),
                   roundEven((leg1.Y - vertex.Y) / l1 * size));
    const QPoint v(roundEven((leg2.X - vertex.X) / l2 * size),
                   roundEven((leg2.Y - vertex.Y) / l2 * size));
    return { QLine(c + u, c + u + v), QLine(c + v, c + u + v) };
}

// One pixel wide at the picture's own scale, wider when it is shown larger, never thinner
// than a pixel when a picture holds a task drawn for a larger area.
QPen linePen(const QPainter &painter, QColor colour)
{
    QPen pen(colour, 1);
    const QTransform &t = painter.worldTransform();
    pen.setCosmetic(t.m11() < 1 || t.m22() < 1);
    return pen;
}

} // namespace

TriangleFigure figureOf(const TriangleTask &task, const QRect &area)
{
    return { trafo(area, task.A), trafo(area, task.C), task.B };
}

void drawTriangle(QPainter &painter, QSize size, const TriangleFigure &figure)
{
    painter.save();
    painter.setPen(linePen(painter, QColor(0, 0, 0)));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);

    // Text positions are the letters' top left corners.
    const int ascent = painter.fontMetrics().ascent();
    painter.drawText(figure.TA.X - 12, figure.TA.Y + 2 + ascent, QStringLiteral("A"));
    painter.drawText(figure.TC.X, figure.TC.Y - 18 + ascent, QStringLiteral("C"));
    painter.drawText(figure.B.X + 4, figure.B.Y + 2 + ascent, QStringLiteral("B"));

    painter.drawLine(qpoint(figure.TA), qpoint(figure.TC));
    painter.drawLine(qpoint(figure.TC), qpoint(figure.B));
    painter.drawLine(qpoint(figure.B), qpoint(figure.TA));
    painter.restore();
}

QSize letterSize(const QFont &font)
{
    // Measured on an image, the device the pictures are drawn on.
    static const QImage device(1, 1, QImage::Format_RGB32);
    const QFontMetrics metrics(font, &device);
    return { metrics.horizontalAdvance(QLatin1Char('B')), metrics.height() };
}

void HelpMarks::add(const HelpMarks &other)
{
    for (const QLine &line : other.lines) {
        if (!lines.contains(line))
            lines.append(line);
    }
    for (const HelpArc &arc : other.arcs) {
        if (!arcs.contains(arc))
            arcs.append(arc);
    }
}

double direction6000(PixelPoint from, PixelPoint to)
{
    const int dx = std::abs(to.X - from.X);
    const int dy = from.Y - to.Y;
    if (dx == 0) // straight above or below: no division
        return dy == 0 ? 0.0 : std::copysign(1500.0, dy);
    return static_cast<double>(std::atan(static_cast<Extended>(dy) / dx) / (2 * pi) * 6000);
}

bool cBelowAB(const TriangleFigure &f)
{
    const int64_t cross
        = int64_t(f.B.X - f.TA.X) * (f.TC.Y - f.TA.Y) - int64_t(f.B.Y - f.TA.Y) * (f.TC.X - f.TA.X);
    return cross > 0;
}

HelpMarks helpMarks(const TriangleTask &task, const STR2 &w, TriangleMode mode, bool gammaGiven,
                    const QRect &area)
{
    const TriangleFigure f = figureOf(task, area);
    const PixelPoint TA = f.TA;
    const PixelPoint TC = f.TC;
    const PixelPoint B = f.B;
    const MarkedParts parts = markedParts(w, mode, task.kind, gammaGiven);

    HelpMarks marks;
    if (parts.marks(Row::A))
        marks.lines.append(QLine(qpoint(TC), qpoint(B)));
    if (parts.marks(Row::B))
        marks.lines.append(QLine(qpoint(TA), qpoint(TC)));
    if (parts.marks(Row::C))
        marks.lines.append(QLine(qpoint(B), qpoint(TA)));

    // Where a sine-law task's C lies below AB the arcs keep their starts and sweep the other
    // way, so that they mark the angle inside the triangle and not the one beside it.
    const bool mirrored = task.kind == TriangleMode::SineLaw && cBelowAB(f);
    const int turn = mirrored ? -1 : 1;

    const double STA = direction6000(TA, B);
    if (parts.marks(Row::Alpha))
        marks.arcs.append(arcAround(TA, 50, roundEven(STA), turn * turn6000(task.ALPHA)));
    if (parts.marks(Row::Beta)) {
        const double STB = 3000 + STA; // from B back to A
        marks.arcs.append(arcAround(B, 50, roundEven(STB) - 100, -turn * turn6000(task.BETA)));
    }
    if (parts.marks(Row::Gamma)) {
        const double STC = direction6000(TC, B);
        marks.arcs.append(
            arcAround(TC, 40, roundEven(STC) - 10, turn * (90 - turn6000(task.GAMMA))));
    } else if (parts.rightAngle) {
        // A right-angled task shown in the sine-law mode: its angle at C is the right angle,
        // not the GAMMA a former sine-law task left behind.
        marks.lines.append(rightAngleMark(TC, TA, B));
    }
    return marks;
}

void drawHelpMarks(QPainter &painter, const HelpMarks &marks)
{
    painter.save();
    painter.setPen(linePen(painter, QColor(255, 0, 0)));
    painter.setBrush(Qt::NoBrush);
    for (const QLine &line : marks.lines)
        painter.drawLine(line);
    for (const HelpArc &arc : marks.arcs)
        painter.drawArc(arc.rect, arc.start, arc.sweep);
    painter.restore();
}

void drawTrianglePicture(QPainter &painter, QSize size, const TrianglePicture &picture)
{
    Q_ASSERT(!picture.frame.isEmpty());
    painter.save();
    painter.scale(qreal(size.width()) / picture.frame.width(),
                  qreal(size.height()) / picture.frame.height());
    if (picture.figure)
        drawTriangle(painter, picture.frame, *picture.figure);
    drawHelpMarks(painter, picture.marks);
    painter.restore();
}
