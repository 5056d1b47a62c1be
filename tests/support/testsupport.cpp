// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

// Answers what a window test asks of its surroundings: number format, window placement, keyboard,
// and how to act inside a blocking dialog.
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
    if (QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
        return true;
    const QWidget *active = QApplication::activeWindow();
    qWarning("%s did not get the keyboard; it is with %s", qPrintable(window->objectName()),
             active ? qPrintable(active->objectName())
                    : "no window of the program (an idle or locked desktop gives it to none)");
    return false;
}

void whileModal(const std::function<void(QWidget *modal)> &inside)
{
    // The timer fires only once an event loop runs, normally that of the exec() called next;
    // inside is copied, since the caller's function may be gone by then.
    QTimer::singleShot(0, [inside] {
        QWidget *modal = QApplication::activeModalWidget();
        inside(modal);
        // With no modal window up, inside has been given null and must cope with it.
        if (modal)
            modal->close();
    });
}
