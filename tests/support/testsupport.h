// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/startup.h"
#include "scriptedrandom.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QTest>
#include <QtWidgets>

#include <functional>

class QWidget;

// The number format the windows are tested in.
QLocale germanLocale();

// The control of that object name below parent; a missing one ends the test run, since every
// check after it would be void.
template <typename T = QWidget> T *child(const QObject *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qFatal("no control %s below %s", qPrintable(name), qPrintable(parent->objectName()));
    return found;
}

// Whether the desktop, not the program, places the windows (a Wayland session).
bool desktopPlacesWindows();

// Waits until the window has the keyboard. Under Wayland the desktop hands it over some time
// after the window is shown, and Qt cannot ask for it. A window that does not get it within
// five seconds is reported, with the window that has it instead.
[[nodiscard]] bool waitForKeyboard(QWidget *window);

// QTEST_MAIN for the tests that show windows, ending them as the program ends
// (leaveBeforeTeardown), so that under Wayland a passed test cannot turn into one that hangs
// while Qt is torn down.
#define WINDOW_TEST_MAIN(TestObject)                                                               \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return leaveBeforeTeardown(QTest::qExec(&tc, argc, argv));                                 \
    }

// Runs `inside` once a modal window is up, then closes that window, so that the exec() the
// test calls next returns. Failures inside are to be recorded, not asserted, since a QVERIFY
// only leaves the lambda.
void whileModal(const std::function<void(QWidget *modal)> &inside);

// A generator whose draws a test sets anew before each task, while the windows keep one
// reference to it. Counts its reseedings.
class ReplaceableRandom final : public RandomSource
{
public:
    void setDraws(QList<int> draws) { m_scripted = ScriptedRandom(std::move(draws)); }
    const ScriptedRandom &scripted() const { return m_scripted; }
    int random(int n) override { return m_scripted.random(n); }
    void randomize() override { ++m_reseeds; }
    int reseeds() const { return m_reseeds; }

private:
    ScriptedRandom m_scripted { {} };
    int m_reseeds = 0;
};
