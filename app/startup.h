#pragma once

// The program's windows, made once and hidden, in the order main window, triangle window,
// graph window; the application icon is set before any of them.
void createWindows();
// Shows the main window centred on its screen.
void showMainWindow();
