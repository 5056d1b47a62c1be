// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

QLocale germanLocale()
{
    return QLocale(QLocale::German, QLocale::Germany);
}

bool desktopPlacesWindows()
{
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

bool waitForKeyboard(QWidget *window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

void whileModal(const std::function<void(QWidget *modal)> &inside)
{
    QTimer::singleShot(0, [inside] {
        QWidget *modal = QApplication::activeModalWidget();
        inside(modal);
        if (modal)
            modal->close();
    });
}
