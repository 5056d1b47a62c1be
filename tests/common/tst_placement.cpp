// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/placement.h"

#include <QtTest>

// Checks where a window frame is put so that it shows on a given screen. Each row gives a frame, a
// screen and the expected top left corner. The two axes are worked out apart, and a frame too
// large for one of them keeps its left or top edge on the screen.
class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void placeOnScreen_data();
    void placeOnScreen();
};

void TestPlacement::placeOnScreen_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("expected");

    // The triangle window (842 x 588 with its frame) at its designed place, and the graph
    // window (713 x 472), on the page's screens of a tablet, a phone and a desktop.
    const QRect triangle(163, 110, 842, 588);
    const QRect graph(-252, 225, 713, 472);
    QTest::newRow("fits: stays") << triangle << QRect(0, 0, 1920, 1080) << QPoint(163, 110);
    // The right edge would be at 163 + 842 = 1005, so the frame moves left to 1000 - 842 = 158.
    QTest::newRow("right edge beyond: moved left")
        << triangle << QRect(0, 0, 1000, 768) << QPoint(158, 110);
    QTest::newRow("just as wide: at the left")
        << triangle << QRect(0, 0, 842, 1024) << QPoint(0, 110);
    QTest::newRow("wider than the screen: at the left")
        << triangle << QRect(0, 0, 390, 844) << QPoint(0, 110);
    // Each axis changes for its own reason: 960 - 842 = 118 makes the width fit, while 588 exceeds
    // 540 and puts the top at 0.
    QTest::newRow("higher than the screen: at the top")
        << triangle << QRect(0, 0, 960, 540) << QPoint(118, 0);
    QTest::newRow("larger both ways: top left")
        << triangle << QRect(0, 0, 390, 300) << QPoint(0, 0);
    QTest::newRow("left of the screen: moved right")
        << graph << QRect(0, 0, 768, 1024) << QPoint(0, 225);
    QTest::newRow("below the screen: moved up")
        << QRect(100, 700, 713, 472) << QRect(0, 0, 1024, 768) << QPoint(100, 296);
    QTest::newRow("above the screen: moved down")
        << QRect(100, -30, 713, 472) << QRect(0, 0, 1024, 768) << QPoint(100, 0);
    QTest::newRow("screen not at the origin")
        << QRect(0, 0, 200, 100) << QRect(50, 20, 640, 480) << QPoint(50, 20);
    // The far edges are 50 + 640 = 690 and 20 + 480 = 500, less the frame's 200 and 100.
    // QRect::right() would give 689, one less than left plus width.
    QTest::newRow("screen not at the origin, far corner")
        << QRect(900, 900, 200, 100) << QRect(50, 20, 640, 480) << QPoint(490, 400);
}

void TestPlacement::placeOnScreen()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, screen);
    QFETCH(QPoint, expected);

    QCOMPARE(::placeOnScreen(frame, screen), expected);
}

QTEST_GUILESS_MAIN(TestPlacement)
#include "tst_placement.moc"
