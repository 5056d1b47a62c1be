// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/point.h"

#include <QList>
#include <QPolygon>
#include <QString>

#include <cstdint>
#include <optional>

class RandomSource;

// The two topics of the graph window.
enum class GraphMode { Power, Exponential };

// Whether the power function's curve is mirrored at the x-axis: a power task takes Upright or
// Mirrored from one draw of two, in this order. An exponential curve is never mirrored; its
// task leaves AfterExponential behind, so that a power check before the next power task
// expects no minus sign.
enum class Mirroring { Upright = 0, Mirrored = 1, AfterExponential };

// The task of the graph window, kept across both modes and all tasks of the window's life.
// All zero until the first "Neu".
struct GraphTask
{
    int32_t VX = 0; // axis crossing, grid steps from the grid's left line
    int32_t VY = 0; // axis crossing, grid steps from the grid's top line
    std::optional<GraphMode> T; // the mode that drew the last task; none before the first "Neu"
    Mirroring R = Mirroring::Upright;
    int32_t EX = 0; // exponent n of the power function
    int32_t A1 = 0; // factor a of the exponential function
    double Q1 = 0.0; // base b of the exponential function

    friend bool operator==(const GraphTask &, const GraphTask &) = default;
};

namespace graphs {

// Grid geometry, in client pixels.
constexpr int32_t gridLeft = 20;
constexpr int32_t gridTop = 20;
constexpr int32_t gridStep = 30; // pixels per unit on both axes
constexpr int32_t gridLines = 11;
constexpr int32_t gridRight = gridLeft + gridStep * (gridLines - 1);
constexpr int32_t gridBottom = gridTop + gridStep * (gridLines - 1);
constexpr int32_t gridCentre = 170;

// The draws of "Neu" that place the axes: R, VX, VY for a power task, which also sets T; none
// for an exponential task (axes at 5 | 10).
void drawTaskPosition(GraphTask &task, GraphMode mode, RandomSource &random);
// The draws that shape the curve, after the coordinate system is drawn: EX for a power task;
// A1, Q1 and the reciprocal draw for an exponential task, which also sets R to
// AfterExponential.
void drawTaskShape(GraphTask &task, RandomSource &random);
// Both, in the order "Neu" takes them.
void drawTask(GraphTask &task, GraphMode mode, RandomSource &random);

// Pixel position of the axis crossing (NX, NY).
PixelPoint axisCrossing(const GraphTask &task);

// Row of the sample at column I of a drawn task, or nothing when it is not drawn (row 5 or
// above).
std::optional<int32_t> sampleRow(const GraphTask &task, int32_t I);

// The 301 samples of columns 20 to 320 as strokes of connected samples; an invisible sample
// breaks the curve. Single samples draw no line and give no stroke.
QList<QPolygon> plotCurve(const GraphTask &task);

// The pixel points a pupil reads an exponential task from: (0 | a) and (1 | a·b), or
// (-1 | a/b) when b < 1. Empty unless the task is an exponential one.
QList<PixelPoint> readingPoints(const GraphTask &task);

// Expected texts of the power row: sign, shift, summand, exponent.
struct PowerAnswer
{
    QString S1;
    QString S2;
    QString S3;
    QString S4;

    friend bool operator==(const PowerAnswer &, const PowerAnswer &) = default;
};
PowerAnswer expectedPowerAnswer(const GraphTask &task);

// Expected text of the base, "1/3" or "3"; nothing before any exponential task, whose base
// of 0 has no reciprocal.
std::optional<QString> expectedBase(const GraphTask &task);

enum class Verdict { Richtig, Falsch };
QString verdictText(Verdict verdict);

// Exact, case-sensitive comparison, no trimming: "+2", " 2" and "02" are not "2".
Verdict checkPowerAnswer(const GraphTask &task, const PowerAnswer &typed);
Verdict checkExponentialAnswer(const GraphTask &task, const QString &factor, const QString &base);

// The exponent field turns a typed "0,5" into "½"; any other text stays.
QString exponentAfterChange(const QString &text);

} // namespace graphs
