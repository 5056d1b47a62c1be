// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphs/graphdrawing.h"
#include "graphs/graphtask.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace graphs;

Q_DECLARE_METATYPE(GraphTask)

namespace {

// Wide enough for every curve column (20 to 320) and symmetric about the vertex column.
constexpr int pictureWidth = 2 * gridCentre + 1;
constexpr int pictureHeight = 349;

const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
const QRgb red = qRgb(255, 0, 0);

QImage render(const GraphPicture &picture, qreal ratio)
{
    QImage image(QSize(pictureWidth, pictureHeight) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    drawGraphPicture(painter, QRect(0, 0, pictureWidth, pictureHeight), picture);
    return image;
}

GraphPicture curveOnly(const GraphTask &task)
{
    GraphPicture picture;
    picture.curve = plotCurve(task);
    return picture;
}

QRgb at(const QImage &image, int x, int y)
{
    return reinterpret_cast<const QRgb *>(image.constScanLine(y))[x];
}

// The rows of the column that are not white.
QList<int> inkedRows(const QImage &image, int x)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        if (at(image, x, y) != white)
            rows.append(y);
    }
    return rows;
}

QString taskName(const GraphTask &task)
{
    return QStringLiteral("R %1 n %2 VX %3 VY %4")
        .arg(int(task.R))
        .arg(task.EX)
        .arg(task.VX)
        .arg(task.VY);
}

// Where the curve of the task is not its own mirror image about the vertex column, pixel for
// pixel, at scale 1; or where at scale 2 a client pixel is not a sharp 2 x 2 block at the place
// Qt's own lines give it (device pixels 2x - 1 and 2x).
QStringList symmetryFaults(const GraphTask &task)
{
    const QImage single = render(curveOnly(task), 1);
    const QImage twice = render(curveOnly(task), 2);
    QStringList faults;
    if (inkedRows(single, gridCentre).isEmpty())
        faults << QStringLiteral("no curve in the vertex column");
    for (int y = 0; y < pictureHeight && faults.isEmpty(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(single.constScanLine(y));
        for (int x = 0; x < pictureWidth; ++x) {
            if (row[x] != white && row[x] != black)
                faults << QStringLiteral("grey at %1, %2").arg(x).arg(y);
            if (row[x] != row[2 * gridCentre - x])
                faults << QStringLiteral("%1, %2 differs from its mirror").arg(x).arg(y);
        }
    }
    // The last device row and column would show client pixels beyond the picture.
    for (int y = 0; y + 1 < twice.height() && faults.isEmpty(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(twice.constScanLine(y));
        const auto *client = reinterpret_cast<const QRgb *>(single.constScanLine((y + 1) / 2));
        for (int x = 0; x + 1 < twice.width(); ++x) {
            if (row[x] != client[(x + 1) / 2])
                faults << QStringLiteral("scale 2: device pixel %1, %2").arg(x).arg(y);
        }
    }
    return faults;
}

} // namespace

class TestGraphDrawing : public QObject
{
    Q_OBJECT

private slots:
    void linePixels_data();
    void linePixels();
    void evenPowersAreSymmetric();
    void steepStepsOfTheParabola_data();
    void steepStepsOfTheParabola();
    void sharpAtScaleTwo_data();
    void sharpAtScaleTwo();
};

void TestGraphDrawing::linePixels_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QList<QPoint>>("expected");

    const QRect picture(0, 0, pictureWidth, pictureHeight);
    // A steep step splits at half its height, whichever way it is drawn.
    const QList<QPoint> step { { 100, 6 }, { 100, 7 },  { 100, 8 },
                               { 101, 9 }, { 101, 10 }, { 101, 11 } };
    QTest::newRow("steep step") << QPoint(100, 6) << QPoint(101, 11) << picture << step;
    QTest::newRow("steep step, drawn upwards")
        << QPoint(101, 11) << QPoint(100, 6) << picture << step;
    // Exact ties go towards the upper end, the same for a line and its mirror image.
    QTest::newRow("tie") << QPoint(100, 6) << QPoint(101, 8) << picture
                         << QList<QPoint> { { 100, 6 }, { 100, 7 }, { 101, 8 } };
    QTest::newRow("tie, mirrored") << QPoint(240, 6) << QPoint(239, 8) << picture
                                   << QList<QPoint> { { 240, 6 }, { 240, 7 }, { 239, 8 } };
    QTest::newRow("flat line, tie")
        << QPoint(0, 0) << QPoint(4, 1) << picture
        << QList<QPoint> { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 1 }, { 4, 1 } };
    QTest::newRow("flat line, tie, mirrored")
        << QPoint(4, 0) << QPoint(0, 1) << picture
        << QList<QPoint> { { 4, 0 }, { 3, 0 }, { 2, 0 }, { 1, 1 }, { 0, 1 } };
    QTest::newRow("diagonal") << QPoint(5, 2) << QPoint(3, 4) << picture
                              << QList<QPoint> { { 5, 2 }, { 4, 3 }, { 3, 4 } };
    QTest::newRow("single pixel") << QPoint(7, 9) << QPoint(7, 9) << picture
                                  << QList<QPoint> { { 7, 9 } };
    QTest::newRow("outside") << QPoint(-5, 2) << QPoint(-1, 40) << picture << QList<QPoint> {};

    // Curve rows can be far off the picture; only the seen part is walked.
    QList<QPoint> farStep;
    for (int y = 6; y < pictureHeight; ++y)
        farStep.append({ 100, y });
    QTest::newRow("far end") << QPoint(100, 6) << QPoint(101, 1'000'000'000) << picture << farStep;
    QList<QPoint> across;
    for (int y = 0; y < pictureHeight; ++y)
        across.append({ 300, y });
    QTest::newRow("both ends far")
        << QPoint(299, -2'000'000'000) << QPoint(301, 2'000'000'000) << picture << across;
}

void TestGraphDrawing::linePixels()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, bounds);
    QFETCH(QList<QPoint>, expected);

    QCOMPARE(graphs::linePixels(from, to, bounds), expected);
}

// Every power task with an even exponent, at scale 1 and 2.
void TestGraphDrawing::evenPowersAreSymmetric()
{
    QStringList faults;
    int tasks = 0;
    for (int R = 0; R < 2; ++R) {
        for (int EX = 2; EX <= 4; EX += 2) {
            for (int VX = 0; VX < 9; ++VX) {
                for (int VY = 0; VY < 9; ++VY) {
                    const GraphTask task { VX, VY, GraphMode::Power, Mirroring(R), EX, 0, 0.0 };
                    ++tasks;
                    for (const QString &fault : symmetryFaults(task))
                        faults << taskName(task) + QStringLiteral(": ") + fault;
                }
            }
        }
    }
    QCOMPARE(tasks, 324);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 10).join(QStringLiteral("; "))));
}

void TestGraphDrawing::steepStepsOfTheParabola_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QList<int>>("rows");

    // Samples of x^2 about the grid centre: rows 6, 11 and 15 in columns 100 to 102. The step
    // from row 6 to 11 splits after row 8; the step from 11 to 15 has a tie at row 13, which
    // goes to the upper end's column.
    QTest::newRow("column 100") << 100 << QList<int> { 6, 7, 8 };
    QTest::newRow("column 101") << 101 << QList<int> { 9, 10, 11, 12, 13 };
    QTest::newRow("column 239, mirrored") << 239 << QList<int> { 9, 10, 11, 12, 13 };
    QTest::newRow("column 240, mirrored") << 240 << QList<int> { 6, 7, 8 };
}

void TestGraphDrawing::steepStepsOfTheParabola()
{
    QFETCH(int, column);
    QFETCH(QList<int>, rows);

    const QImage image
        = render(curveOnly(GraphTask { 0, 0, GraphMode::Power, Mirroring::Upright, 2, 0, 0.0 }), 1);
    QCOMPARE(inkedRows(image, column), rows);
}

void TestGraphDrawing::sharpAtScaleTwo_data()
{
    QTest::addColumn<GraphTask>("task");

    QTest::newRow("x^2") << GraphTask { 5, 5, GraphMode::Power, Mirroring::Upright, 2, 0, 0.0 };
    QTest::newRow("-x^4, arms below the grid")
        << GraphTask { 8, 0, GraphMode::Power, Mirroring::Mirrored, 4, 0, 0.0 };
    QTest::newRow("x^3") << GraphTask { 2, 7, GraphMode::Power, Mirroring::Upright, 3, 0, 0.0 };
    QTest::newRow("2 * (1/3)^x with reading marks")
        << GraphTask { 5, 10, GraphMode::Exponential, Mirroring::AfterExponential, 0, 2, 1.0 / 3 };
}

// The whole picture, grid, axes, texts, curve and marks, stays in pure colours at scale 2: no
// line is smeared across device pixels.
void TestGraphDrawing::sharpAtScaleTwo()
{
    QFETCH(GraphTask, task);

    GraphPicture picture = curveOnly(task);
    picture.crossing = axisCrossing(task);
    picture.marks = readingPoints(task);
    const QImage image = render(picture, 2);
    QStringList faults;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = at(image, x, y);
            if (pixel != white && pixel != black && pixel != red && faults.size() < 10)
                faults << QStringLiteral("%1 at %2, %3").arg(QColor(pixel).name()).arg(x).arg(y);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestGraphDrawing)
#include "tst_graphdrawing.moc"
