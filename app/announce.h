#pragma once

#include <QString>

class QWidget;

// Has a screen reader say a sentence about what just changed in a window, without moving the
// focus and without anything a sighted pupil would see. Does nothing visible, and nothing at
// all when no screen reader listens.
void announce(QWidget *window, const QString &text);

// Gives the windows' panels the role of a group and the pictures that of an image. Qt makes a
// panel a "frame", which a screen reader takes for a window of its own: its review of the
// window would end at the panel's edge.
void installAccessibleRoles();
