// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphs/graphspeech.h"

#include "common/numbertext.h"

#include <QStringList>

namespace graphs {

namespace {

// The wording fits after both the singular "den Punkt" and the plural "die Punkte", so all
// sentences share it.
QString point(int32_t x, int32_t y, const QLocale &locale)
{
    return QStringLiteral("mit x = %1 und y = %2")
        .arg(numberText(x, locale), numberText(y, locale));
}

// The reading points in the task's own units.
QStringList readingPointTexts(const GraphTask &task, const QLocale &locale)
{
    // Undoes the scaling of readingPoints: rows grow downwards, so y is crossing minus point. With
    // a = 2 and b = 3 the axes cross at (170, 320), and the pixel (200, 140) gives x = 1, y = 6.
    // The divisions leave no remainder, as the points lie whole grid steps from the crossing.
    const PixelPoint crossing = axisCrossing(task);
    QStringList texts;
    for (const PixelPoint &p : readingPoints(task))
        texts.append(point((p.X - crossing.X) / gridStep, (crossing.Y - p.Y) / gridStep, locale));
    return texts;
}

} // namespace

// Needs a drawn task: a T that is still unset would be described as a power function.
QString taskSentence(const GraphTask &task, const QLocale &locale)
{
    if (task.T == GraphMode::Exponential) {
        const QStringList points = readingPointTexts(task, locale);
        // "Neu" has drawn the base, so both reading points exist.
        Q_ASSERT(points.size() == 2);
        // A drawn base is 2 to 5 or the reciprocal of one of these, never 1, so two cases are
        // enough.
        const bool rising = task.Q1 > 1;
        return QStringLiteral("Neue Aufgabe. Der Graph %1 und nähert sich %2 der x-Achse. Er "
                              "geht durch die Punkte %3 und %4.")
            .arg(rising ? QStringLiteral("steigt von links nach rechts")
                        : QStringLiteral("fällt von links nach rechts"),
                 rising ? QStringLiteral("nach links hin") : QStringLiteral("nach rechts hin"),
                 points.at(0), points.at(1));
    }

    // The vertex lies at (-d | e); two units to its right the curve is 2^n above or below it.
    const int32_t x = 5 - task.VX;
    // The curve is centred five steps into the grid and the axes are moved instead. VX = 7 and VY
    // = 7 put the crossing two steps right of and below the centre, so the vertex reads x = -2, y
    // = 2.
    const int32_t y = task.VY - 5;
    const int32_t sign = task.R == Mirroring::Mirrored ? -1 : 1;
    // 2^n by shifting: n = 3 gives 8, or -8 when mirrored.
    const int32_t rise = sign * (int32_t(1) << task.EX);
    // An even power has a vertex and opens up or down; an odd one runs through a point of
    // symmetry, so it needs other words.
    const bool even = task.EX % 2 == 0;
    QString shape;
    if (even)
        shape
            = QStringLiteral("ist nach %1 geöffnet, sein Scheitelpunkt liegt bei x = %2 und y = %3")
                  .arg(sign > 0 ? QStringLiteral("oben") : QStringLiteral("unten"),
                       numberText(x, locale), numberText(y, locale));
    else
        shape = QStringLiteral("%1, sein Symmetriepunkt liegt bei x = %2 und y = %3")
                    .arg(sign > 0 ? QStringLiteral("steigt von links unten nach rechts oben")
                                  : QStringLiteral("fällt von links oben nach rechts unten"),
                         numberText(x, locale), numberText(y, locale));
    // Both texts go in with one arg call, which replaces the markers in a single pass and does not
    // search the inserted shape again.
    return QStringLiteral("Neue Aufgabe. Der Graph %1. Er geht auch durch den Punkt %2.")
        .arg(shape, point(x + 2, y + rise, locale));
}

// Only for a drawn exponential task: readingPoints is empty for any other, and the sentence would
// name no points.
QString marksSentence(const GraphTask &task, const QLocale &locale)
{
    const QStringList points = readingPointTexts(task, locale);
    Q_ASSERT(points.size() == 2);
    return QStringLiteral("Hilfe: rot markiert sind die Punkte %1.")
        .arg(points.join(QStringLiteral(" und ")));
}

QString pictureDescription(const GraphTask &task, const GraphPicture &picture)
{
    // The crossing is tested before the mode, so a surface without axes counts as empty whatever
    // the task holds.
    QString description;
    if (!picture.crossing)
        description = QStringLiteral("Leere Zeichenfläche, noch keine Aufgabe");
    else if (task.T == GraphMode::Exponential)
        description = QStringLiteral(
            "Koordinatensystem mit dem Graphen einer Exponentialfunktion f(x) = a · b^x");
    else
        description = QStringLiteral(
            "Koordinatensystem mit dem Graphen einer Potenzfunktion f(x) = ±(x + d)^n + e");
    if (!picture.marks.isEmpty())
        description += QStringLiteral("; die Ablesepunkte sind rot markiert");
    return description;
}

} // namespace graphs
