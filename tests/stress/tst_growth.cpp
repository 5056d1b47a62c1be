// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/randomsource.h"
#include "graphs/parabel.h"
#include "triangle/trigform.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#if __has_include(<malloc.h>)
// glibc's mallinfo2(), the Windows C runtime's _heapwalk()
#include <malloc.h>
#endif

// Thousands of presses of "Neu" after a warm-up keep no memory for good: the bytes in live
// allocations stop growing. Resident pages are no measure of that: when the allocator moves a
// large block from a mapping of its own into the heap, or keeps freed pages for later, they
// grow once by a megabyte or more, at a moment that varies from run to run.
namespace {

#ifdef Q_OS_WIN
// Under Wine, where the Windows build is tested, a press takes some ten times as long: fewer
// presses, which still show a leak of a few dozen bytes a press.
constexpr int warmUp = 200;
constexpr int interval = 400;
#else
constexpr int warmUp = 1000;
constexpr int interval = 2000;
#endif
constexpr int intervals = 5;
// What the task on show holds comes and goes with the next press (one triangle task holds some
// 9 KiB more than another); what a leak keeps stays. So a count is the least of the counts
// after each of the last presses of an interval.
constexpr int countedPresses = 16;
// A leak adds to every interval alike. A cache that fills, or a clean-up that runs on a timer,
// moves one interval, whichever the timing of the run makes it; so the middle one of the five
// growths is held to this bound.
constexpr qint64 boundPerPress = 32; // bytes

// Bytes in live allocations (glibc counts its bookkeeping of each too); -1 where the system
// does not say.
qint64 liveHeapBytes()
{
#if defined(Q_OS_WIN)
    _HEAPINFO entry {};
    qint64 bytes = 0;
    int status;
    while ((status = _heapwalk(&entry)) == _HEAPOK) {
        if (entry._useflag == _USEDENTRY)
            bytes += qint64(entry._size);
    }
    return status == _HEAPEND ? bytes : -1;
#elif defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
    // Blocks in the arenas and blocks in mappings of their own alike: glibc moves a large block
    // from one to the other once it has seen one freed.
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#else
    return -1;
#endif
}

QString kib(qint64 bytes, const char *format = "%.1f")
{
    // "+0.0", never "-0.0", for a few bytes freed
    const double tenths = std::nearbyint(double(bytes) / 102.4);
    return QString::asprintf(format, tenths == 0 ? 0.0 : tenths / 10.0);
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
    // Its allocator is not glibc's, and a press takes some thirty times as long; the default
    // build counts the same presses.
    QSKIP("The sanitizer's allocator keeps its own count.");
#endif
    if (liveHeapBytes() < 0)
        QSKIP("This system does not tell the bytes in live allocations.");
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
    auto pressAndCount = [&](int presses) {
        qint64 least = std::numeric_limits<qint64>::max();
        bool counted = true;
        for (int i = 0; i < presses; ++i) {
            press();
            if (i >= presses - countedPresses) {
                const qint64 bytes = liveHeapBytes();
                counted = counted && bytes >= 0;
                least = std::min(least, bytes);
            }
        }
        return counted ? least : -1;
    };

    // The warm-up fills the caches of fonts, glyphs and layouts.
    std::array<qint64, intervals + 1> live {};
    live[0] = pressAndCount(warmUp);
    for (int k = 1; k <= intervals; ++k)
        live[k] = pressAndCount(interval);
    w->hide();
    QVERIFY2(std::ranges::all_of(live, [](qint64 bytes) { return bytes >= 0; }),
             "The count of live allocations failed on the way.");

    std::array<qint64, intervals> growth {};
    QString growths;
    for (int k = 0; k < intervals; ++k) {
        growth[k] = live[k + 1] - live[k];
        growths += kib(growth[k], " %+.1f");
    }
    const QString figures = QStringLiteral("live allocations %1 KiB after %2 presses, then per %3 "
                                           "presses%4 KiB")
                                .arg(kib(live[0]))
                                .arg(warmUp)
                                .arg(interval)
                                .arg(growths);
    qInfo("%s", qPrintable(figures));

    std::array<qint64, intervals> sorted = growth;
    std::ranges::sort(sorted);
    const qint64 middle = sorted[intervals / 2];
    QVERIFY2(middle <= boundPerPress * interval,
             qPrintable(QStringLiteral("%1: memory kept with every press, the middle growth of "
                                       "%2 KiB is %3 bytes a press, above the bound of %4")
                            .arg(figures, kib(middle))
                            .arg(double(middle) / interval, 0, 'f', 1)
                            .arg(boundPerPress)));
}

QTEST_MAIN(TestGrowth)
#include "tst_growth.moc"
