#include "app/form1.h"
#include "app/startup.h"
#include "graphs/parabel.h"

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
    createWindows();
    showMainWindow();
    bool timedOut = false;
    QTimer::singleShot(0, [] {
        Form1->MenuItem6->trigger();
        QTimer::singleShot(50, [] { Form1->close(); });
    });
    QTimer::singleShot(5000, [&timedOut] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!timedOut);
}

QTEST_MAIN(TestQuit)
#include "tst_quit.moc"
