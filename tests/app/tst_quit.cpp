// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form1.h"
#include "app/startup.h"
#include "testsupport.h"

#include <QtTest>

// Closing the main window ends the program, also while the graph window is open beside it.
// Runs the real event loop, so it has an executable of its own.
class TestQuit : public QObject
{
    Q_OBJECT

private slots:
    void closingMainWindowEndsProgram();
};

void TestQuit::closingMainWindowEndsProgram()
{
    ReplaceableRandom random;
    TForm1 form(random);
    showMainWindow(form);
    bool timedOut = false;
    QTimer::singleShot(0, [&form] {
        child<QAction>(&form, "MenuItem6")->trigger();
        QTimer::singleShot(50, [&form] { form.close(); });
    });
    QTimer::singleShot(5000, [&timedOut] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!timedOut);
}

WINDOW_TEST_MAIN(TestQuit)
#include "tst_quit.moc"
