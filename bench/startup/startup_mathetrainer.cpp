// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start-up (as app/main.cpp, without the browser's preparation and the Wayland
// desktop file name), with the first-paint probe on the main window.
#include "app/form1.h"
#include "app/startup.h"
#include "common/randomsource.h"
#include "firstpaint.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setApplicationIcon();
    MersenneRandom random;
    TForm1 window(random);
    FirstPaintProbe probe(&window);
    showMainWindow(window);
    return QApplication::exec();
}
