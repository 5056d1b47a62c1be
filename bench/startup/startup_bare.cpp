// SPDX-License-Identifier: GPL-3.0-or-later
// The floor: a bare main window of the same size with a menu bar, shown centred.
#include "firstpaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Form1"));
    window.resize(681, 451);
    window.menuBar()->addAction(QStringLiteral("&Voreinstellungen"));
    QMenu *functions = window.menuBar()->addMenu(QStringLiteral("&Funktionen"));
    functions->addAction(QStringLiteral("&Potenzfunktionen"));
    FirstPaintProbe probe(&window);
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           window.screen()->availableGeometry()));
    window.show();
    return QApplication::exec();
}
