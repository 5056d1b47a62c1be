// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/numbertext.h"
#include "common/randomsource.h"
#include "common/rounding.h"
#include "scriptedrandom.h"

#include <QtTest>

// Checks the rounding of doubles to fractions, their text in two locales and two random sources.
// Qt Test calls a slot ending in _data first, then runs its partner once per row, where QFETCH
// reads the columns by name. The random check has no table, because its scripted draws build on
// each other and their order matters.
class TestNumbers : public QObject
{
    Q_OBJECT

private slots:
    void rounding_data();
    void rounding();
    void numberText_data();
    void numberText();
    void scriptedDraws();
};

void TestNumbers::rounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("factor");
    QTest::addColumn<double>("expected");

    // 14.05 is stored a little above 14.05: only the exact product rounds it up.
    QTest::newRow("14.05 to tenths") << 14.05 << 10 << 14.1;
    // 72.5 is an exact half: to the even neighbour.
    QTest::newRow("7.25 to tenths") << 7.25 << 10 << 7.2;
    // 7.35 is stored a little below 7.35, so the exact product stays under 73.5 and gives 73. A
    // product rounded to double would be 73.5 and go to 74.
    QTest::newRow("7.35 to tenths") << 7.35 << 10 << 7.3;
    // This tie goes down to 2 and the next one up to 4, so neither always up nor always down
    // passes.
    QTest::newRow("2.5 to units") << 2.5 << 1 << 2.0;
    QTest::newRow("3.5 to units") << 3.5 << 1 << 4.0;
    QTest::newRow("-2.5 to units") << -2.5 << 1 << -2.0;
    QTest::newRow("8.515 to hundredths") << 8.515 << 100 << 8.52;
    QTest::newRow("zero") << 0.0 << 10 << 0.0;
}

void TestNumbers::rounding()
{
    QFETCH(double, value);
    QFETCH(int, factor);
    QFETCH(double, expected);
    QCOMPARE(roundToFraction(value, factor), expected);
}

void TestNumbers::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("c");

    QTest::newRow("whole") << 28.0 << "28"
                           << "28";
    QTest::newRow("two decimals") << 3.89 << "3,89"
                                  << "3.89";
    QTest::newRow("trailing zero") << 7.50 << "7,5"
                                   << "7.5";
    QTest::newRow("negative") << -5.0 << "-5"
                              << "-5";
    QTest::newRow("zero") << 0.0 << "0"
                          << "0";
    QTest::newRow("no group separator") << 1234.5 << "1234,5"
                                        << "1234.5";
    // The sum is stored as about 0.30000000000000004; 15 significant digits drop that tail.
    QTest::newRow("15 digits") << 0.1 + 0.2 << "0,3"
                               << "0.3";
    QTest::newRow("tenths") << 118.1 << "118,1"
                            << "118.1";
}

void TestNumbers::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, german);
    QFETCH(QString, c);
    // The leading :: reaches the free function, which the slot of the same name hides here.
    QCOMPARE(::numberText(value, QLocale(QLocale::German, QLocale::Germany)), german);
    QCOMPARE(::numberText(value, QLocale::c()), c);
}

void TestNumbers::scriptedDraws()
{
    ScriptedRandom scripted({ 3, 0, 5 });
    QCOMPARE(scripted.random(9), 3);
    QCOMPARE(scripted.random(6), 0);
    QCOMPARE(scripted.random(6), 5);
    QCOMPARE(scripted.ranges(), QList<int>({ 9, 6, 6 }));
    // Has to be asked before the next draw, which turns the answer to false.
    QVERIFY(scripted.allInRange());
    QCOMPARE(scripted.random(2), 1); // starts over: 3 is out of range for 2
    QVERIFY(!scripted.allInRange());
    MersenneRandom own;
    own.randomize();
    for (int i = 0; i < 1000; ++i) {
        const int draw = own.random(6);
        QVERIFY(draw >= 0 && draw < 6);
    }
}

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
