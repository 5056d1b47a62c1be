// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graphs/graphdrawing.h"
#include "graphs/graphtask.h"

#include <QLocale>
#include <QString>

namespace graphs {

// What a screen reader says about a graph task: what a sighted pupil reads off the picture,
// put the way a teacher describes a graph to a pupil who cannot see it. The sentences name
// points and the curve's shape, never the texts the answer fields expect.

// After "Neu". A power function: its vertex or point of symmetry, which way it opens or runs,
// and the point two units to the right of the vertex, which settles the exponent. An
// exponential function: which way it runs and the two points that "Hilfe" marks.
QString taskSentence(const GraphTask &task, const QLocale &locale);

// After "Hilfe" of an exponential task: the marked points.
QString marksSentence(const GraphTask &task, const QLocale &locale);

// What the drawing surface shows, for its accessible description, without giving the task away: the
// kind of function, whether the reading points are marked; before the first task, an empty surface.
QString pictureDescription(const GraphTask &task, const GraphPicture &picture);

} // namespace graphs
