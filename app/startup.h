// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// The application icon of every window; its sizes are read only when asked for.
void setApplicationIcon();
// Shows the main window centred on its screen.
void showMainWindow(QWidget &window);
// What main() returns once its event loop has returned `status`. Under Wayland the process ends
// right here instead: Qt's Wayland connection can deadlock while it is torn down, and the
// program would stay behind after its last window closed. Nothing is lost by skipping the
// teardown: the windows are closed by then, and the program keeps no files or settings.
int leaveBeforeTeardown(int status);
