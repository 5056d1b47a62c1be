// SPDX-License-Identifier: GPL-3.0-or-later
#include "triangle/trianglespeech.h"

#include <QStringList>

namespace {

// "a", "a und b", "a, b und c"
QString listed(const QStringList &items)
{
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" und ")
        + items.last();
}

} // namespace

QString taskSentence(const TaskRows &rows)
{
    const GivenAndAsked parts = givenAndAsked(rows);
    return QStringLiteral("Neue Aufgabe. Gegeben: %1. Gesucht: %2.")
        .arg(parts.given.join(QStringLiteral(", ")), parts.asked.join(QStringLiteral(", ")));
}

QString pictureDescription(const STR2 &w, const TriangleTask &task, const QLocale &locale)
{
    if (!task.kind)
        return QStringLiteral("Noch keine Aufgabe");
    const GivenAndAsked parts = givenAndAsked(taskRows(w, *task.kind, task, locale));
    const QString shape = task.kind == TriangleMode::RightAngled
        ? QStringLiteral("Rechtwinkliges Dreieck ABC mit dem rechten Winkel bei C")
        : QStringLiteral("Dreieck ABC");
    return QStringLiteral("%1. Gegeben: %2. Gesucht: %3.")
        .arg(shape, parts.given.join(QStringLiteral(", ")), parts.asked.join(QStringLiteral(", ")));
}

QString solutionSentence(const std::array<bool, rowCount> &asked, const TriangleTask &checked,
                         const QLocale &locale)
{
    QStringList solutions;
    for (int i = 0; i < rowCount; ++i) {
        const Row row = static_cast<Row>(i);
        if (asked.at(i))
            solutions.append(rowName(row) + valueText(row, checked, locale));
    }
    return QStringLiteral("Lösung: ") + solutions.join(QStringLiteral(", "));
}

QString solutionLabelName(Row row, const QString &solution)
{
    if (solution.isEmpty())
        return QString();
    return QStringLiteral("Lösung: ") + rowName(row) + solution;
}

QString helpSentence(const STR2 &w, TriangleMode mode, std::optional<TriangleMode> kind,
                     bool gammaGiven)
{
    const MarkedParts marked = markedParts(w, mode, kind, gammaGiven);
    QStringList sides;
    QStringList angles;
    for (int i = 0; i < rowCount; ++i) {
        const Row row = static_cast<Row>(i);
        if (marked.rows.at(i))
            (isSide(row) ? sides : angles).append(rowLetter(row));
    }

    QStringList parts;
    if (sides.size() == 1)
        parts.append(QStringLiteral("die Seite ") + sides.first());
    else if (!sides.isEmpty())
        parts.append(QStringLiteral("die Seiten ") + listed(sides));
    if (angles.size() == 1)
        parts.append(QStringLiteral("der Winkel ") + angles.first());
    else if (!angles.isEmpty())
        parts.append(QStringLiteral("die Winkel ") + listed(angles));
    if (marked.rightAngle)
        parts.append(QStringLiteral("der rechte Winkel bei C"));
    if (parts.isEmpty())
        return QStringLiteral("Hilfe: nichts markiert.");
    const bool plural = parts.size() > 1 || sides.size() > 1 || angles.size() > 1;
    return QStringLiteral("Hilfe: rot markiert %1 %2.")
        .arg(plural ? QStringLiteral("sind") : QStringLiteral("ist"), listed(parts));
}
