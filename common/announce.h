// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAccessibleInterface;
class QWidget;

// Has a screen reader say a sentence about what just changed in a window, without moving the
// focus and without anything a sighted pupil would see. Without a screen reader the sentence
// is only kept, as the window's last announcement.
void announce(QWidget *window, const QString &text);

// The notification the window's last announcement showed, as a screen reader reaches it (role
// and name), or nullptr before the first one. Qt passes the event on only while a screen reader
// is active, so this is where a test finds what was said.
QAccessibleInterface *lastAnnouncement(QWidget *window);

// Gives the windows' panels the role of a group and the pictures that of an image. Qt makes a
// panel a "frame", which a screen reader takes for a window of its own: its review of the
// window would end at the panel's edge.
void installAccessibleRoles();
