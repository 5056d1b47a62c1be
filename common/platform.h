// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QDialog;
class QWidget;

// What the program does differently in the browser, behind the few calls the windows make.
// The desktop's are in common/platform_desktop.cpp; the browser's in web/, where a page cannot
// block while a modal window is open, has no fonts and no regional settings of its own, and
// Qt's mirror of the windows for a screen reader needs repairs.

// Before the first window: in the browser, the faces of the pictures and the controls, the
// German number format, the screen reader's mirror of the windows, the keyboard's focus and
// the page's screen; elsewhere nothing.
void preparePlatform();

// Shows an exercise window modally: the main window takes no input until it is closed.
void showModal(QDialog &window);

// A message with one OK button, modal over parent.
void showMessage(QWidget *parent, const QString &title, const QString &text);

// Says a sentence to the page's screen reader (its live region); elsewhere nothing, as the
// desktop's screen reader has it from the accessibility event.
void speakOnPage(const QString &text);
