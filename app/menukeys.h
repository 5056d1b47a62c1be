// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Keeps a menu that Alt and its letter opened from closing again at once while a screen reader
// runs. Qt then holds every key back until the screen reader has seen it, but opens a menu for
// Alt and a letter at once, so the held-back press of Alt reaches the menu after it has opened,
// and Alt in an open menu closes it: the letter of the entry the pupil types next is lost.
// Watches the menus of the given window.
void keepMenusOpenAfterLateAlt(QWidget *window);
