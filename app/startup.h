// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// The application icon of every window; its sizes are read only when asked for.
void setApplicationIcon();
// Shows the main window centred on its screen.
void showMainWindow(QWidget &window);
