// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "triangle/trianglemodel.h"

#include <QFont>
#include <QLine>
#include <QList>
#include <QSize>

#include <optional>

class QPainter;

// The triangle as drawn: the pixel points of its vertices in the drawing area's coordinates.
struct TriangleFigure
{
    PixelPoint TA;
    PixelPoint TC;
    PixelPoint B;
};

TriangleFigure figureOf(const TriangleTask &task, const QRect &area);

// The picture of a task on a canvas of the given size (pixels): white with a black frame,
// the letters A, B, C beside their vertices and the three sides, in the painter's font.
void drawTriangle(QPainter &painter, QSize size, const TriangleFigure &figure);

// The box of the letter "B" in the font, as the drawing routine places it.
QSize letterSize(const QFont &font);

// An arc as QPainter::drawArc takes it: bounding box, start and sweep in sixteenths of a
// degree.
struct HelpArc
{
    QRect rect;
    int start = 0;
    int sweep = 0;
    friend bool operator==(const HelpArc &, const HelpArc &) = default;
};

// The red marks of "Hilfe" in the drawing area's pixel coordinates.
struct HelpMarks
{
    QList<QLine> lines;
    QList<HelpArc> arcs;
    void add(const HelpMarks &other); // without doubles, so pressing "Hilfe" again adds nothing
};

// What "Hilfe" marks: the given sides, an arc at each given angle. mode is the window's mode
// now, which may differ from the one that built the task; gammaGiven says whether γ's answer
// field is hidden. area is the drawing area the task was drawn in.
HelpMarks helpMarks(const TriangleTask &task, const STR2 &w, TriangleMode mode, bool gammaGiven,
                    const QRect &area);

// The direction from one pixel point to another that lies to its right, in 1/6000 of a turn,
// counter-clockwise on the screen. A point straight above or below gives a quarter turn.
double direction6000(PixelPoint from, PixelPoint to);

// Whether C lies below the line from A to B on the screen.
bool cBelowAB(const TriangleFigure &figure);

void drawHelpMarks(QPainter &painter, const HelpMarks &marks);

// What the triangle window's drawing area shows: the figure of the task on show and the marks
// of "Hilfe", both in the coordinates of a drawing area of frame's size, the one the task was
// built in. Before the first task there is no figure, and the frame is that of the marks.
struct TrianglePicture
{
    std::optional<TriangleFigure> figure;
    HelpMarks marks;
    QSize frame;
};

// The picture stretched to size: drawn anew at that size, so a larger window shows crisp
// lines, not blown-up pixels. The frame is never empty: the window shows a picture only once a
// task or marks have given it one.
void drawTrianglePicture(QPainter &painter, QSize size, const TrianglePicture &picture);
