// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/randomsource.h"
#include "graphs/parabel.h"
#include "triangle/trigform.h"

#include <QFile>
#include <QtTest>

#ifdef Q_OS_WIN
#include <windows.h>
// psapi.h needs the types of windows.h
#include <psapi.h>
#else
#include <unistd.h>
#endif

// Ten thousand presses of "Neu" leave the resident memory where the first thousand put it.
namespace {

#ifdef Q_OS_WIN
// Under Wine, where the Windows build is tested, a press takes some ten times as long: fewer
// presses, which still show a leak of a few hundred bytes a press.
constexpr int warmUp = 200;
constexpr int more = 2000;
#else
constexpr int warmUp = 1000;
constexpr int more = 10000;
#endif

double residentMiB()
{
#ifdef Q_OS_WIN
    // Committed private memory: what a leak makes grow, whatever Windows keeps resident.
    PROCESS_MEMORY_COUNTERS_EX counters {};
    if (!GetProcessMemoryInfo(GetCurrentProcess(),
                              reinterpret_cast<PROCESS_MEMORY_COUNTERS *>(&counters),
                              sizeof counters))
        return -1;
    return double(counters.PrivateUsage) / (1024.0 * 1024.0);
#else
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
#endif
}

} // namespace

class TestGrowth : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void neu_data();
    void neu();
};

void TestGrowth::initTestCase()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("The sanitizer's quarantine holds freed memory on purpose.");
#endif
    if (residentMiB() < 0)
        QSKIP("This system does not tell the resident memory.");
}

void TestGrowth::neu_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("mode"); // right-angled or exponential

    QTest::newRow("right-angled") << "triangle" << true;
    QTest::newRow("sine law") << "triangle" << false;
    QTest::newRow("power function") << "graph" << false;
    QTest::newRow("exponential") << "graph" << true;
}

void TestGrowth::neu()
{
    QFETCH(QString, window);
    QFETCH(bool, mode);

    const bool triangle = window == QLatin1String("triangle");
    MersenneRandom random(7);
    TTrigForm trigForm(random);
    TParabel parabel(random);
    trigForm.setMode(mode ? TriangleMode::RightAngled : TriangleMode::SineLaw);
    parabel.setMode(mode ? GraphMode::Exponential : GraphMode::Power);
    QWidget *w = triangle ? static_cast<QWidget *>(&trigForm) : static_cast<QWidget *>(&parabel);
    w->show();
    auto press = [&] {
        if (triangle)
            trigForm.Button2Click();
        else
            parabel.button3Click();
        QCoreApplication::processEvents();
    };
    // Long enough a warm-up that the caches of fonts, glyphs and the allocator have filled:
    // what grows after it grows with every press.
    for (int i = 0; i < warmUp; ++i)
        press();
    const double afterWarmUp = residentMiB();
    for (int i = 0; i < more; ++i)
        press();
    const double afterMore = residentMiB();
    qInfo("memory: %.2f MiB after %d presses, %.2f MiB after %d more", afterWarmUp, warmUp,
          afterMore, more);
    QVERIFY2(afterMore - afterWarmUp <= 1.0, qPrintable(QString::number(afterMore - afterWarmUp)));
    w->hide();
}

QTEST_MAIN(TestGrowth)
#include "tst_growth.moc"
