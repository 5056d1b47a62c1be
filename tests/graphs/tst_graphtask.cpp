// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphs/graphtask.h"
#include "scriptedrandom.h"

#include <QtTest>

using namespace graphs;

// Checks graph tasks without painting: how drawn numbers become a GraphTask, which samples its
// curve gets, and which reading points and base text follow from it. The draw tests feed in a
// script of random numbers; the others start from a task that is already filled in. Pixel results
// share one scale, 30 pixels to a unit, with x = 0 at column 170 and rows counting downwards. The
// metatype declarations let GraphTask and GraphMode travel through table columns.
Q_DECLARE_METATYPE(GraphTask)
Q_DECLARE_METATYPE(GraphMode)

class TestGraphTask : public QObject
{
    Q_OBJECT

private slots:
    void draws_data();
    void draws();
    void otherKindKeepsItsValues();
    void strokes_data();
    void strokes();
    void throughGridPoints_data();
    void throughGridPoints();
    void readingPoints_data();
    void readingPoints();
    void baseText_data();
    void baseText();
};

// A power script holds the mirroring, VX, VY and the exponent less 2, so 1, 4, 7, 2 gives
// Mirrored, 4, 7 and n = 4. An exponential script holds the factor less 1, the base less 2 and
// whether to take the reciprocal: 1, 2, 1 gives factor 2 and base 4, turned into 1/4.
void TestGraphTask::draws_data()
{
    QTest::addColumn<GraphMode>("mode");
    QTest::addColumn<QList<int>>("script");
    QTest::addColumn<QList<int>>("ranges");
    QTest::addColumn<GraphTask>("expected");

    // Fields: VX, VY, T, R, EX, A1, Q1.
    QTest::newRow("power, mirrored, n = 4")
        << GraphMode::Power << QList<int> { 1, 4, 7, 2 } << QList<int> { 2, 9, 9, 3 }
        << GraphTask { 4, 7, GraphMode::Power, Mirroring::Mirrored, 4, 0, 0.0 };
    QTest::newRow("power, first of everything")
        << GraphMode::Power << QList<int> { 0, 0, 0, 0 } << QList<int> { 2, 9, 9, 3 }
        << GraphTask { 0, 0, GraphMode::Power, Mirroring::Upright, 2, 0, 0.0 };
    QTest::newRow("power, last of everything")
        << GraphMode::Power << QList<int> { 1, 8, 8, 2 } << QList<int> { 2, 9, 9, 3 }
        << GraphTask { 8, 8, GraphMode::Power, Mirroring::Mirrored, 4, 0, 0.0 };
    QTest::newRow("exponential 2 * (1/4)^x")
        << GraphMode::Exponential << QList<int> { 1, 2, 1 } << QList<int> { 2, 4, 2 }
        << GraphTask { 5, 10, GraphMode::Exponential, Mirroring::AfterExponential, 0, 2, 0.25 };
    QTest::newRow("exponential 1 * 5^x")
        << GraphMode::Exponential << QList<int> { 0, 3, 0 } << QList<int> { 2, 4, 2 }
        << GraphTask { 5, 10, GraphMode::Exponential, Mirroring::AfterExponential, 0, 1, 5.0 };
    QTest::newRow("exponential (1/3)^x")
        << GraphMode::Exponential << QList<int> { 0, 1, 1 } << QList<int> { 2, 4, 2 }
        << GraphTask {
               5, 10, GraphMode::Exponential, Mirroring::AfterExponential, 0, 1, 1.0 / 3.0
           };
}

void TestGraphTask::draws()
{
    QFETCH(GraphMode, mode);
    QFETCH(QList<int>, script);
    QFETCH(QList<int>, ranges);
    QFETCH(GraphTask, expected);

    ScriptedRandom random(script);
    GraphTask task;
    drawTask(task, mode, random);
    // The ranges pin the number and order of the draws, which the finished task alone would not
    // show.
    QCOMPARE(random.ranges(), ranges);
    QVERIFY(random.allInRange());
    QCOMPARE(task, expected);
}

// One task object goes through power, exponential and power again. The exponential draw leaves EX
// at 3, and the last power draw leaves A1 at 2 and Q1 at 0.5.
void TestGraphTask::otherKindKeepsItsValues()
{
    GraphTask task;
    ScriptedRandom power({ 0, 2, 3, 1 });
    drawTask(task, GraphMode::Power, power);
    ScriptedRandom expo({ 1, 0, 1 });
    drawTask(task, GraphMode::Exponential, expo);
    QCOMPARE(task,
             (GraphTask { 5, 10, GraphMode::Exponential, Mirroring::AfterExponential, 3, 2, 0.5 }));
    ScriptedRandom again({ 0, 6, 1, 0 });
    drawTask(task, GraphMode::Power, again);
    QCOMPARE(task, (GraphTask { 6, 1, GraphMode::Power, Mirroring::Upright, 2, 2, 0.5 }));
}

// The ends follow from axis row - 30 · value with the fraction dropped; the axis row is 170 for
// powers and 320 for exponentials. For x^2, column 100 is x = -70/30, and 170 - 163.3 = 6.7 gives
// row 6. Column 99 would give row 1, so the stroke starts after it.
void TestGraphTask::strokes_data()
{
    QTest::addColumn<GraphTask>("task");
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("last");

    // Worked out apart with 50 digits. The curve ends where a sample's row would be 5 or
    // less; below the grid it runs on.
    QTest::newRow("x^2, arms broken above the grid")
        << GraphTask { 3, 3, GraphMode::Power, Mirroring::Upright, 2, 0, 0 } << QPoint(100, 6)
        << QPoint(240, 6);
    QTest::newRow("x^4") << GraphTask { 0, 0, GraphMode::Power, Mirroring::Upright, 4, 0, 0 }
                         << QPoint(125, 18) << QPoint(215, 18);
    QTest::newRow("-x^2, whole width")
        << GraphTask { 0, 0, GraphMode::Power, Mirroring::Mirrored, 2, 0, 0 } << QPoint(20, 920)
        << QPoint(320, 920);
    QTest::newRow("x^3, left end below")
        << GraphTask { 0, 0, GraphMode::Power, Mirroring::Upright, 3, 0, 0 } << QPoint(20, 3920)
        << QPoint(222, 13);
    QTest::newRow("2 * 5^x") << GraphTask {
        5, 10, GraphMode::Exponential, Mirroring::AfterExponential, 0, 2, 5
    } << QPoint(20, 319) << QPoint(200, 20);
    QTest::newRow("(1/3)^x") << GraphTask {
        5, 10, GraphMode::Exponential, Mirroring::AfterExponential, 0, 1, 1.0 / 3.0
    } << QPoint(106, 7) << QPoint(320, 319);
}

void TestGraphTask::strokes()
{
    QFETCH(GraphTask, task);
    QFETCH(QPoint, first);
    QFETCH(QPoint, last);

    const QList<QPolygon> curve = plotCurve(task);
    // A failed QCOMPARE leaves the slot, so first() below is not reached with an empty list.
    QCOMPARE(curve.size(), 1);
    const QPolygon &stroke = curve.first();
    QCOMPARE(stroke.first(), first);
    QCOMPARE(stroke.last(), last);
    // One sample per column, none left out inside the stroke.
    QCOMPARE(stroke.size(), last.x() - first.x() + 1);
}

void TestGraphTask::throughGridPoints_data()
{
    QTest::addColumn<GraphTask>("task");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");

    // Every sample where a · b^x is a whole number of rows, worked out in whole numbers:
    // row = 320 - 30 · a · b^x. b^x = (p/q)^e, with x = e · step for the bases 4 and 1/4,
    // whose square roots are 2 and 1/2. The thirds and fifths are stored as the task stores
    // them, a little off.
    struct Base
    {
        const char *name;
        double b;
        // One step multiplies by p/q: the base itself when step is 30, its square root when step
        // is 15.
        qint64 p, q;
        int step; // the columns of one power of p/q
    };
    const Base bases[]
        = { { "2", 2, 2, 1, 30 },      { "3", 3, 3, 1, 30 },
            { "4", 4, 2, 1, 15 },      { "5", 5, 5, 1, 30 },
            { "1/2", 0.5, 1, 2, 30 },  { "1/3", static_cast<double>(1.0L / 3), 1, 3, 30 },
            { "1/4", 0.25, 1, 2, 15 }, { "1/5", static_cast<double>(1.0L / 5), 1, 5, 30 } };
    for (int a = 1; a <= 2; ++a) {
        for (const Base &base : bases) {
            // Covers x from -5 to 5, which is columns 20 to 320.
            for (int e = -150 / base.step; e <= 150 / base.step; ++e) {
                qint64 above = 30 * a, below = 1;
                for (int i = 0; i < std::abs(e); ++i) {
                    // A negative e swaps p and q, which keeps both numbers whole. For 2 * (1/4)^x
                    // at e = -2, above becomes 60 · 2 · 2 = 240 and below stays 1, so column 140
                    // has row 80.
                    above *= e > 0 ? base.p : base.q;
                    below *= e > 0 ? base.q : base.p;
                }
                // Leaves out heights that are not whole, such as 30 / 9 for 3^-2, and rows of 5 or
                // less, where the curve has ended.
                if (above % below != 0 || 320 - above / below <= 5)
                    continue;
                const int column = 170 + e * base.step;
                QTest::addRow("%d * %s^x at column %d", a, base.name, column)
                    << GraphTask { 5, 10,    GraphMode::Exponential, Mirroring::AfterExponential, 0,
                                   a, base.b }
                    << column << int(320 - above / below);
            }
        }
    }
}

// A curve through a grid point meets the point's row exactly, not a row above it.
void TestGraphTask::throughGridPoints()
{
    QFETCH(GraphTask, task);
    QFETCH(int, column);
    QFETCH(int, row);
    // Expected rows are greater than 5, so the -1 for a missing sample cannot match one.
    QCOMPARE(sampleRow(task, column).value_or(-1), row);
}

// The first point is at x = 0, the second one unit towards the rising side: x = 1 for bases above
// 1, x = -1 for fractions. For 2 * (1/4)^x the second row is 320 - 30 · 2 · 4 = 80.
void TestGraphTask::readingPoints_data()
{
    QTest::addColumn<GraphTask>("task");
    QTest::addColumn<QList<PixelPoint>>("points");

    // Axes cross at (170, 320); one unit is 30 pixels.
    QTest::newRow("1 * 2^x") << GraphTask {
        5, 10, GraphMode::Exponential, Mirroring::AfterExponential, 0, 1, 2
    } << QList<PixelPoint> { { 170, 290 }, { 200, 260 } };
    QTest::newRow("2 * 5^x") << GraphTask {
        5, 10, GraphMode::Exponential, Mirroring::AfterExponential, 0, 2, 5
    } << QList<PixelPoint> { { 170, 260 }, { 200, 20 } };
    QTest::newRow("2 * (1/4)^x") << GraphTask {
        5, 10, GraphMode::Exponential, Mirroring::AfterExponential, 0, 2, 0.25
    } << QList<PixelPoint> { { 170, 260 }, { 140, 80 } };
    QTest::newRow("1 * (1/3)^x") << GraphTask {
        5, 10, GraphMode::Exponential, Mirroring::AfterExponential, 0, 1, 1.0 / 3.0
    } << QList<PixelPoint> { { 170, 290 }, { 140, 230 } };
    // A1 and Q1 hold values as if left from an exponential task; the mode alone has to rule out
    // points.
    QTest::newRow("power task") << GraphTask {
        3, 3, GraphMode::Power, Mirroring::Upright, 2, 2, 0.5
    } << QList<PixelPoint> {};
    QTest::newRow("no task yet") << GraphTask {} << QList<PixelPoint> {};
}

void TestGraphTask::readingPoints()
{
    QFETCH(GraphTask, task);
    QFETCH(QList<PixelPoint>, points);
    QCOMPARE(graphs::readingPoints(task), points);
}

void TestGraphTask::baseText_data()
{
    QTest::addColumn<double>("Q1");
    QTest::addColumn<QString>("expected");

    QTest::newRow("3") << 3.0 << "3";
    QTest::newRow("1/2") << 0.5 << "1/2";
    // The stored thirds and fifths are a little off; their reciprocals round back.
    QTest::newRow("1/3") << 1.0 / 3.0 << "1/3";
    QTest::newRow("1/5") << 1.0 / 5.0 << "1/5";
    QTest::newRow("before any exponential task") << 0.0 << QString();
}

void TestGraphTask::baseText()
{
    QFETCH(double, Q1);
    QFETCH(QString, expected);
    GraphTask task;
    task.Q1 = Q1;
    const std::optional<QString> base = expectedBase(task);
    // A null expected text means that no base may come back.
    QCOMPARE(base.has_value(), !expected.isNull());
    // The row without a base gets this far, and an empty optional must not be dereferenced.
    if (base)
        QCOMPARE(*base, expected);
}

QTEST_GUILESS_MAIN(TestGraphTask)
#include "tst_graphtask.moc"
