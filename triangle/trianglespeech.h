// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "triangle/trianglemodel.h"

#include <QLocale>
#include <QString>

#include <array>
#include <optional>

// What a screen reader says about a triangle task: the sentences a sighted pupil would take in
// at one glance at the window.

// "Neue Aufgabe. Gegeben: a = 7,24 cm, b = 10,35 cm. Gesucht: c, α, β."
QString taskSentence(const TaskRows &rows);

// What the picture shows, for its accessible description: the kind of triangle and what the task on
// show gives and asks, in the mode that built it, whichever mode the window is in now; "Noch keine
// Aufgabe" before the first task.
QString pictureDescription(const STR2 &w, const TriangleTask &task, const QLocale &locale);

// "Lösung: c = 12,6 cm, α = 35 °, β = 55 °" for the asked rows of a checked task.
QString solutionSentence(const std::array<bool, rowCount> &asked, const TriangleTask &checked,
                         const QLocale &locale);

// The name of a row's solution label once it shows the solution, "Lösung: c = 12,6 cm", so that
// it is never taken for the pupil's own answer; none while the label is empty.
QString solutionLabelName(Row row, const QString &solution);

// What "Hilfe" marks, in words: "Hilfe: rot markiert sind die Seiten a und b und der Winkel α."
// The arguments are those of helpMarks.
QString helpSentence(const STR2 &w, TriangleMode mode, std::optional<TriangleMode> kind,
                     bool gammaGiven);
