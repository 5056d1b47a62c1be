// SPDX-License-Identifier: GPL-3.0-or-later
#include "scriptedrandom.h"
#include "triangle/trianglemodel.h"
#include "triangle/trianglepicture.h"
#include "triangle/trianglespeech.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <type_traits>

// Checks triangle tasks from the random draws to the painted picture, without opening a window.
// build() feeds a fixed list of draws to constructTriangle() and returns the task with the number
// of attempts, the messages and the range of each draw. Most of the tests start from two worked
// examples that share A and C, and pass the task on to the rows, the help marks or the painter.
// One test runs thousands of generated tasks instead and checks rules rather than figures. The
// declarations here let the test tables hold these types in their columns.
Q_DECLARE_METATYPE(ModelPoint)
Q_DECLARE_METATYPE(PixelPoint)
Q_DECLARE_METATYPE(TriangleMode)
Q_DECLARE_METATYPE(std::optional<TriangleMode>)

// A model point handed on as a pixel point, or the other way round, must not compile.
static_assert(!std::is_convertible_v<ModelPoint, PixelPoint>);
static_assert(!std::is_convertible_v<PixelPoint, ModelPoint>);

namespace {

// The model's origin falls on the middle, (324, 258). One model unit is 20 pixels and Y grows
// upwards, so A = (-12, -2) becomes (324 - 240, 258 + 40) = (84, 298).
const QRect designedArea(0, 0, 648, 516);
// A fixed letter size, not one measured from a font, so that the limits for cutting off B are the
// same on every machine.
const QSize letter(9, 17);
const DrawingFrame designedFrame { designedArea, letter };
const QLocale german(QLocale::German, QLocale::Germany);

// The draws of the two worked examples, A = (-12, -2), C = (-2, 6) and, in the sine-law
// mode, B = (12, 0).
const QList<int> rightAngledDraws = { 3, 8, 6, 2 };
// The order is A.X, A.Y, C.X, C.Y, B.X, B.Y: 3 - 15 = -12, 8 - 10 = -2, 6 - 8 = -2, 2 + 4 = 6,
// then 15 - 3 = 12 and 10 - 10 = 0. The right-angled mode draws only the first four, since B
// follows from the right angle at C.
const QList<int> sineLawDraws = { 3, 8, 6, 2, 3, 10 };

// What one construction leaves behind, copied out so that it outlives the generator in build().
struct Built
{
    TriangleTask task;
    int attempts = 0;
    QStringList messages;
    // The n of each draw over all attempts, so a rejected attempt shows up as a longer list.
    QList<int> ranges;
};

// Starts from a fresh task each time. The draws start over when used up, so under strict
// acceptance a list that is rejected needs an accepted one appended; otherwise a further attempt
// would meet the same draws again.
Built build(TriangleMode mode, const QList<int> &draws, Acceptance acceptance = Acceptance::Strict,
            const QRect &area = designedArea)
{
    ScriptedRandom random(draws);
    Built b;
    b.attempts = constructTriangle(
        b.task, mode, { area, letter }, random,
        [&b](const QString &text) { b.messages.append(text); }, acceptance);
    b.ranges = random.ranges();
    return b;
}

} // namespace

// Qt runs each private slot as a test, and a slot ending in _data fills the table for the slot of
// the same name. The class has no fields, so no test depends on another or on their order.
class TestTriangleModel : public QObject
{
    Q_OBJECT

private slots:
    void trafoAndLengths_data();
    void trafoAndLengths();
    void lengthsInModelUnits();
    void taskCodes();
    void rightAngledExample();
    void sineLawExample();
    void flatDrawRejected();
    void cutOffVertexRejected();
    void cosineBeyondOneReported();
    void givenAndAsked_data();
    void givenAndAsked();
    void helpSentence_data();
    void helpSentence();
    void checkRounding_data();
    void checkRounding();
    void randomTasks_data();
    void randomTasks();
    void helpMarksOfExamples();
    void helpArcsOpenTowardsC();
    void rightAngledTaskInSineLawMode();
    void pictureOfATask();
};

void TestTriangleModel::trafoAndLengths_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<ModelPoint>("model");
    QTest::addColumn<PixelPoint>("pixel");

    QTest::newRow("centre") << designedArea << ModelPoint { 0, 0 } << PixelPoint { 324, 258 };
    QTest::newRow("left") << designedArea << ModelPoint { -15, 5 } << PixelPoint { 24, 158 };
    QTest::newRow("top") << designedArea << ModelPoint { 1, 9 } << PixelPoint { 344, 78 };
    // Halves go to the even neighbour: 324.5 -> 324, 325.5 -> 326.
    QTest::newRow("width 649") << QRect(0, 0, 649, 516) << ModelPoint { 0, 0 }
                               << PixelPoint { 324, 258 };
    // An odd width separates rounding to even from the other ways: 324.5 above would go up if
    // halves were rounded up, and 325.5 here would go down if they were cut off.
    QTest::newRow("width 651") << QRect(0, 0, 651, 516) << ModelPoint { 0, 0 }
                               << PixelPoint { 326, 258 };
    QTest::newRow("height 517") << QRect(0, 0, 648, 517) << ModelPoint { 0, 0 }
                                << PixelPoint { 324, 258 };
    QTest::newRow("height 519") << QRect(0, 0, 648, 519) << ModelPoint { 0, 0 }
                                << PixelPoint { 324, 260 };
    // The area's own corner counts: 10 + 324 + 20 = 354 across and 20 + 258 - 20 = 258 down.
    QTest::newRow("offset area") << QRect(10, 20, 648, 516) << ModelPoint { 1, 1 }
                                 << PixelPoint { 354, 258 };
}

void TestTriangleModel::trafoAndLengths()
{
    QFETCH(QRect, area);
    QFETCH(ModelPoint, model);
    QFETCH(PixelPoint, pixel);
    QCOMPARE(trafo(area, model), pixel);
    // laenge1() measures from a model point to a pixel point, so it is zero exactly when both name
    // the same spot.
    QCOMPARE(laenge1(area, model, pixel), 0.0);
}

// The points lie 3 and 4 units apart, so laenge2() gives 5 in model units, while laenge() and
// laenge1() give 5 * 20 = 100 in pixels.
void TestTriangleModel::lengthsInModelUnits()
{
    const ModelPoint u { -10, 5 };
    const ModelPoint v { -7, 9 };
    QCOMPARE(laenge(designedArea, u, v), 100.0);
    // The middle of this area falls on half pixels, which must not change a distance: both ends
    // shift alike.
    QCOMPARE(laenge(QRect(0, 0, 651, 517), u, v), 100.0);
    QCOMPARE(laenge2(u, v), 5.0);
    QCOMPARE(laenge1(designedArea, u, trafo(designedArea, v)), 100.0);
}

// Five letters make ten pairs; uv is left out, since two angles fix no length. A new generator for
// each z keeps its list of ranges down to the one draw out of nine.
void TestTriangleModel::taskCodes()
{
    const QStringList expected = { "ab", "ac", "au", "av", "bc", "bu", "bv", "cu", "cv" };
    for (int z = 0; z < 9; ++z) {
        ScriptedRandom random({ z });
        QCOMPARE(auswahl(random).toString(), expected.at(z));
        QCOMPARE(random.ranges(), QList<int> { 9 });
    }
    // An empty code reads as two zero characters.
    QCOMPARE(STR2()[0], '\0');
    QCOMPARE(STR2()[1], '\0');
}

// Calls constructTriangle() directly, because build() starts from a fresh task and could not show
// that an earlier GAMMA survives.
void TestTriangleModel::rightAngledExample()
{
    TriangleTask before;
    before.GAMMA = 118.1;
    ScriptedRandom random(rightAngledDraws);
    Built b;
    b.task = before;
    b.attempts
        = constructTriangle(b.task, TriangleMode::RightAngled, designedFrame, random, nullptr);
    const TriangleTask &t = b.task;
    QCOMPARE(b.attempts, 1);
    QCOMPARE(random.ranges(), QList<int>({ 6, 16, 10, 6 }));
    QCOMPARE(trafo(designedArea, t.A), (PixelPoint { 84, 298 }));
    QCOMPARE(trafo(designedArea, t.C), (PixelPoint { 284, 138 }));
    // The right angle at C = (284, 138) holds up to whole pixels: C to A is (-200, 160), C to B is
    // (82, 102), and their product sum is -16400 + 16320 = -80, tiny beside the side lengths
    // multiplied.
    QCOMPARE(t.B, (PixelPoint { 366, 240 }));
    QCOMPARE(t.LA, 3.89);
    QCOMPARE(t.LB, 7.58);
    QCOMPARE(t.LC, 8.52);
    QCOMPARE(t.ALPHA, 27.17);
    QCOMPARE(t.BETA, 62.83);
    QCOMPARE(t.GAMMA, 118.1); // a right-angled task leaves it alone
}

// A and C are those of the right-angled example, yet side b reads 7.47 here and 7.58 there: the
// two modes do not share one scale for centimetres, so figures cannot be carried over from one to
// the other.
void TestTriangleModel::sineLawExample()
{
    const Built b = build(TriangleMode::SineLaw, sineLawDraws);
    const TriangleTask &t = b.task;
    QCOMPARE(b.attempts, 1);
    QCOMPARE(b.ranges, QList<int>({ 6, 16, 10, 6, 6, 16 }));
    QCOMPARE(t.B, (PixelPoint { 564, 258 }));
    QCOMPARE(t.LA, 8.89);
    QCOMPARE(t.LB, 7.47);
    QCOMPARE(t.LC, 14.05);
    QCOMPARE(t.GAMMA, 118.1);
    QCOMPARE(t.ALPHA, 33.9);
    QCOMPARE(t.BETA, 28.0);
    QVERIFY(b.messages.isEmpty());
}

// Acceptance::SizeOnly lets the flat triangle through to show what it looks like; the strict run
// must drop it and go on with the next six draws.
void TestTriangleModel::flatDrawRejected()
{
    // A = (-15, 4), C = (-4, 4), B = (10, 4) lie on one line and pass the size conditions.
    const QList<int> flat = { 0, 14, 4, 0, 5, 14 };
    const Built described = build(TriangleMode::SineLaw, flat, Acceptance::SizeOnly);
    QCOMPARE(described.task.GAMMA, 180.0);
    QCOMPARE(described.task.ALPHA, 0.0);
    QCOMPARE(described.task.BETA, 0.0);

    const Built mended = build(TriangleMode::SineLaw, flat + sineLawDraws);
    QCOMPARE(mended.attempts, 2);
    // Two attempts of six draws each: the rejected attempt is drawn to its end and nothing of it
    // is reused.
    QCOMPARE(mended.ranges.size(), 12);
    QCOMPARE(mended.task.A, (ModelPoint { -12, -2 }));
    QCOMPARE(mended.task.LC, 14.05);
}

// Works like the test of the flat draw: first the bad vertex is shown with the size conditions
// alone, then the strict run has to replace it.
void TestTriangleModel::cutOffVertexRejected()
{
    // A = (-10, -10), C = (0, 9) puts B at (650, 250), beyond the right edge.
    const QList<int> cutOff = { 5, 0, 8, 5 };
    const Built described = build(TriangleMode::RightAngled, cutOff, Acceptance::SizeOnly);
    QCOMPARE(described.task.B, (PixelPoint { 650, 250 }));

    const Built mended = build(TriangleMode::RightAngled, cutOff + rightAngledDraws);
    QCOMPARE(mended.attempts, 2);
    QCOMPARE(mended.task.B, (PixelPoint { 366, 240 }));

    // The letter counts too: a B just inside whose letter would stick out is rejected.
    QVERIFY(!cutsOffB({ 648 - 4 - letter.width(), 100 }, designedFrame));
    // The letter starts 4 pixels right of B. From 635 it ends at 635 + 4 + 9 = 648, just the
    // width; from 636 it would end one pixel beyond.
    QVERIFY(cutsOffB({ 648 - 4 - letter.width() + 1, 100 }, designedFrame));
    // Downwards the gap is 2 pixels: 498 + 2 + 17 = 517 is one more than the height of 516.
    QVERIFY(cutsOffB({ 300, 516 - 2 - letter.height() + 1 }, designedFrame));
}

void TestTriangleModel::cosineBeyondOneReported()
{
    // Formed in extended precision, a flat triangle's cosines are exactly -1 and 1; the guard
    // is a safety net for a cosine that rounding pushed beyond.
    QStringList messages;
    const MessageFunction record = [&messages](const QString &text) { messages.append(text); };
    // These are the vectors from C to B and from C to A in the flat triangle above.
    QCOMPARE(cosineBetween({ 14, 0 }, { -11, 0 }), -1.0);
    // nextafter() gives the closest double beyond 1. Such a cosine is reported and handed back
    // unchanged, not turned into an angle.
    QCOMPARE(angleFromCosine(std::nextafter(1.0, 2.0), record), std::nextafter(1.0, 2.0));
    QCOMPARE(angleFromCosine(std::nextafter(-1.0, -2.0), record), std::nextafter(-1.0, -2.0));
    QCOMPARE(messages, QStringList({ "Fehler", "Fehler" }));
    QCOMPARE(angleFromCosine(-1.0, record), 180.0);
    // Still two messages: -1 itself belongs to the valid range and reports nothing.
    QCOMPARE(messages.size(), 2);
}

void TestTriangleModel::givenAndAsked_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<TriangleMode>("mode");
    QTest::addColumn<QString>("given"); // rows a b c u(α) v(β) g(γ)
    QTest::addColumn<bool>("gammaRow");

    // In the right-angled mode the code itself names the given parts, as the right angle is known.
    // The sine law needs a third part, so α or γ, or both, join the code: "av" becomes "auv", "ab"
    // becomes "abug".
    const struct
    {
        const char *code;
        const char *rightAngled;
        const char *sineLaw;
    } table[] = {
        { "ab", "ab", "abug" }, { "ac", "ac", "acug" }, { "au", "au", "aug" },
        { "av", "av", "auv" },  { "bc", "bc", "bcug" }, { "bu", "bu", "bug" },
        { "bv", "bv", "buv" },  { "cu", "cu", "cug" },  { "cv", "cv", "cuv" },
    };
    for (const auto &row : table) {
        QTest::addRow("%s right-angled", row.code)
            << row.code << TriangleMode::RightAngled << row.rightAngled << false;
        QTest::addRow("%s sine-law", row.code)
            << row.code << TriangleMode::SineLaw << row.sineLaw << true;
    }
}

void TestTriangleModel::givenAndAsked()
{
    QFETCH(QString, code);
    QFETCH(TriangleMode, mode);
    QFETCH(QString, given);
    QFETCH(bool, gammaRow);

    const bool rightAngled = mode == TriangleMode::RightAngled;
    const Built b = build(mode, rightAngled ? rightAngledDraws : sineLawDraws);
    const STR2 w(code.toLatin1().constData());
    const TaskRows rows = taskRows(w, mode, b.task, german);
    QCOMPARE(rows.gammaRowShown, gammaRow);
    // "Hilfe" marks in red what the task gives, no more and no less.
    const QString letters = "abcuvg";
    // The letters stand in the order of the rows, so collecting the marked ones by index yields a
    // string that can be compared with given directly.
    const MarkedParts marked = markedParts(w, mode, b.task.kind, given.contains('g'));
    QString markedLetters;
    for (int i = 0; i < rowCount; ++i) {
        if (marked.rows.at(i))
            markedLetters += letters.at(i);
    }
    QCOMPARE(markedLetters, given);
    QVERIFY(!marked.rightAngle);
    const QStringList values = rightAngled
        ? QStringList { "a = 3,89 cm", "b = 7,58 cm", "c = 8,52 cm",
                        "α = 27,17 °", "β = 62,83 °", "" }
        : QStringList { "a = 8,89 cm", "b = 7,47 cm", "c = 14,05 cm",
                        "α = 33,9 °",  "β = 28 °",    "γ = 118,1 °" };
    const QStringList names = { "a = ", "b = ", "c = ", "α = ", "β = ", "γ = " };
    // A given row shows its value, an asked one only its name. The empty sixth value of the
    // right-angled list is never read, since no right-angled entry of the table gives γ.
    for (int i = 0; i < rowCount; ++i) {
        const bool isGiven = given.contains(letters.at(i));
        QCOMPARE(rows.given.at(i), isGiven);
        QCOMPARE(rows.labels.at(i), isGiven ? values.at(i) : names.at(i));
    }
}

void TestTriangleModel::helpSentence_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<TriangleMode>("mode");
    QTest::addColumn<std::optional<TriangleMode>>("kind"); // the mode that built the task
    QTest::addColumn<bool>("gammaGiven");
    QTest::addColumn<QString>("sentence");

    const auto rw = TriangleMode::RightAngled;
    const auto sl = TriangleMode::SineLaw;
    // An empty kind stands for the time before any task was built, when the code is empty too.
    const std::optional<TriangleMode> none;
    QTest::newRow("two sides") << "ab" << rw << std::optional(rw) << false
                               << "Hilfe: rot markiert sind die Seiten a und b.";
    QTest::newRow("a side and an angle")
        << "cv" << rw << std::optional(rw) << false
        << "Hilfe: rot markiert sind die Seite c und der Winkel β.";
    QTest::newRow("sine law, γ given")
        << "bc" << sl << std::optional(sl) << true
        << "Hilfe: rot markiert sind die Seiten b und c und die Winkel α und γ.";
    QTest::newRow("sine law, β given")
        << "av" << sl << std::optional(sl) << false
        << "Hilfe: rot markiert sind die Seite a und die Winkel α und β.";
    QTest::newRow("right-angled task in the sine-law mode")
        << "cu" << sl << std::optional(rw) << true
        << "Hilfe: rot markiert sind die Seite c, der Winkel α und der rechte Winkel bei C.";
    QTest::newRow("sine-law mode before the first task")
        << "" << sl << none << false << "Hilfe: rot markiert ist der Winkel α.";
    QTest::newRow("right-angled mode before the first task")
        << "" << rw << none << false << "Hilfe: nichts markiert.";
}

void TestTriangleModel::helpSentence()
{
    QFETCH(QString, code);
    QFETCH(TriangleMode, mode);
    QFETCH(std::optional<TriangleMode>, kind);
    QFETCH(bool, gammaGiven);
    QFETCH(QString, sentence);

    const STR2 w(code.toLatin1().constData());
    // The leading :: is needed: inside the class the plain name means this test slot, which hides
    // the free function.
    QCOMPARE(::helpSentence(w, mode, kind, gammaGiven), sentence);
}

void TestTriangleModel::checkRounding_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");

    // 14.05 is stored a little above 14.05: only the exact product 10 * 14.05 rounds up.
    QTest::newRow("14.05") << 14.05 << "14,1 cm";
    // 72.5 is an exact half and goes to the even 72.
    QTest::newRow("7.25") << 7.25 << "7,2 cm";
    // 7.35 is stored a little below 7.35, so the exact product stays under 73.5 and goes down to
    // 73. Formed in double precision the product would become 73.5 and go to the even 74.
    QTest::newRow("7.35") << 7.35 << "7,3 cm";
    QTest::newRow("8.52") << 8.52 << "8,5 cm";
    QTest::newRow("whole") << 28.0 << "28 cm";
}

// Gives five values the same number and GAMMA another, so that one call shows which fields
// roundForCheck() changes in place.
void TestTriangleModel::checkRounding()
{
    QFETCH(double, stored);
    QFETCH(QString, shown);
    TriangleTask t;
    t.LA = t.LB = t.LC = t.ALPHA = t.BETA = stored;
    t.GAMMA = 118.15;
    roundForCheck(t);
    QCOMPARE(valueText(Row::A, t, german), shown);
    QCOMPARE(t.LB, t.LA);
    QCOMPARE(t.LC, t.LA);
    QCOMPARE(t.ALPHA, t.LA);
    QCOMPARE(t.BETA, t.LA);
    QCOMPARE(t.GAMMA, 118.15); // not rounded by "Prüfen"
    // replace() changes the string it is called on, so it works on a copy and the next line still
    // finds shown with its "cm".
    QCOMPARE(valueText(Row::Alpha, t, german), QString(shown).replace("cm", "°"));
    QCOMPARE(valueText(Row::A, t, QLocale::c()), QString(shown).replace(',', '.'));
}

void TestTriangleModel::randomTasks_data()
{
    QTest::addColumn<TriangleMode>("mode");
    QTest::newRow("right-angled") << TriangleMode::RightAngled;
    QTest::newRow("sine-law") << TriangleMode::SineLaw;
}

// Holds for every task that is built, so it states rules instead of figures. One generator runs
// through all the tasks: to see task 100 again, the 99 and more before it must be built too.
void TestTriangleModel::randomTasks()
{
    QFETCH(TriangleMode, mode);
    MersenneRandom random(2024);
    for (int i = 0; i < 3000; ++i) {
        TriangleTask t;
        QStringList messages;
        constructTriangle(t, mode, designedFrame, random,
                          [&messages](const QString &text) { messages.append(text); });
        const QString where = QStringLiteral("task %1").arg(i);
        QVERIFY2(messages.isEmpty(), qPrintable(where));
        // The size conditions, after rounding to hundredths.
        QVERIFY2(t.LB >= 6 && t.LA <= 11 && t.LB <= t.LC, qPrintable(where));
        // The bounds follow from the draws: 0 to 5 less 15, and 0 to 15 less 10; for C, 0 to 9
        // less 8, and 0 to 5 plus 4.
        QVERIFY2(t.A.X >= -15 && t.A.X <= -10 && t.A.Y >= -10 && t.A.Y <= 5, qPrintable(where));
        QVERIFY2(t.C.X >= -8 && t.C.X <= 1 && t.C.Y >= 4 && t.C.Y <= 9, qPrintable(where));
        // Vertex B and its letter lie in the picture in both modes.
        QVERIFY2(!cutsOffB(t.B, designedFrame), qPrintable(where));
        if (mode == TriangleMode::RightAngled) {
            // a² + b² = c² up to the rounding of the three sides to hundredths.
            const double slack = 0.01 * (t.LA + t.LB + t.LC) + 1e-9;
            // A side is off by at most 0.005, which moves its square by about 0.01 times the side.
            // For 3.89, 7.58 and 8.52 the slack is 0.2 and the difference only 0.0019.
            QVERIFY2(std::abs(t.LA * t.LA + t.LB * t.LB - t.LC * t.LC) <= slack, qPrintable(where));
            // Two angles rounded to hundredths are off by at most 0.005 each; the sine-law mode
            // below allows three times 0.05.
            QVERIFY2(std::abs(t.ALPHA + t.BETA - 90) <= 0.01 + 1e-9, qPrintable(where));
        } else {
            // Three angles rounded to tenths; no flat triangle.
            QVERIFY2(std::abs(t.ALPHA + t.BETA + t.GAMMA - 180) <= 0.15 + 1e-9, qPrintable(where));
            QVERIFY2(t.ALPHA > 0 && t.BETA > 0 && t.GAMMA < 180, qPrintable(where));
        }
    }
}

void TestTriangleModel::helpMarksOfExamples()
{
    const TriangleTask rightAngled = build(TriangleMode::RightAngled, rightAngledDraws).task;
    HelpMarks m = helpMarks(rightAngled, "ab", TriangleMode::RightAngled, true, designedArea);
    // Sides a and b, no arc.
    QCOMPARE(m.lines, QList<QLine>({ QLine(284, 138, 366, 240), QLine(84, 298, 284, 138) }));
    QVERIFY(m.arcs.isEmpty());

    const TriangleTask sineLaw = build(TriangleMode::SineLaw, sineLawDraws).task;
    // The code "bv" brings side b and the arc at B; the arc at A comes with the sine-law mode,
    // which gives α here as well.
    m = helpMarks(sineLaw, "bv", TriangleMode::SineLaw, false, designedArea);
    QCOMPARE(m.lines, QList<QLine>({ QLine(84, 298, 284, 138) }));
    // Directions in 1/6000 of a turn, handed to the arc unchanged: STA = 79.39.
    QCOMPARE(m.arcs,
             QList<HelpArc>({ { QRect(34, 248, 100, 100), 79, 565 },
                              { QRect(514, 208, 100, 100), 2979, -467 } }));

    // γ given: its arc around C, from side a clockwise.
    m = helpMarks(sineLaw, "bu", TriangleMode::SineLaw, true, designedArea);
    // The arc at C has a radius of 40 pixels, those at A and B one of 50. A negative sweep runs
    // clockwise.
    QCOMPARE(m.arcs,
             QList<HelpArc>({ { QRect(34, 248, 100, 100), 79, 565 },
                              { QRect(244, 98, 80, 80), -397, -1878 } }));

    // Before the first task: B = (0, 0), an α arc of sweep 0 in the sine-law mode.
    m = helpMarks(TriangleTask(), STR2(), TriangleMode::SineLaw, false, designedArea);
    QVERIFY(m.lines.isEmpty());
    // The arc lies around A = (0, 0), which is the middle of the picture, (324, 258).
    QCOMPARE(m.arcs, QList<HelpArc>({ { QRect(274, 208, 100, 100), 642, 0 } }));
}

// The usual draws put C above AB. With C below, the arcs at A and B must open downwards, and fixed
// figures would not show at a glance that they do; so the test checks the geometry.
void TestTriangleModel::helpArcsOpenTowardsC()
{
    // A = (-15, 5), C = (-4, 4), B = (12, 5): C lies just below AB.
    const TriangleTask t = build(TriangleMode::SineLaw, { 0, 15, 4, 0, 3, 15 }).task;
    const TriangleFigure f = figureOf(t, designedArea);
    QVERIFY(cBelowAB(f));
    QVERIFY(!cBelowAB(figureOf(build(TriangleMode::SineLaw, sineLawDraws).task, designedArea)));
    // With β from the code and γ set as given, all three angles get an arc, in the order A, B, C
    // that the table below relies on.
    const HelpMarks m = helpMarks(t, "cv", TriangleMode::SineLaw, true, designedArea);
    QCOMPARE(m.arcs.size(), 3);
    // Each arc's middle lies inside the angle it marks, on C's side of AB for A and B.
    auto cross = [](QPointF u, QPointF v) { return u.x() * v.y() - u.y() * v.x(); };
    const QPointF A(f.TA.X, f.TA.Y), B(f.B.X, f.B.Y), C(f.TC.X, f.TC.Y);
    const struct
    {
        QPointF at, x, y;
    } angles[] = { { A, B, C }, { B, A, C }, { C, A, B } };
    for (int i = 0; i < 3; ++i) {
        const HelpArc &arc = m.arcs.at(i);
        const auto &[at, x, y] = angles[i];
        // The centre is taken as QRectF, since that of a QRect is cut to whole pixels and would
        // miss the vertex by one.
        QCOMPARE(QRectF(arc.rect).center(), at);
        // Qt counts arcs in sixteenths of a degree. A start of 79 and a sweep of 565 have their
        // middle at (79 + 282.5) / 16, about 22.6 degrees. The sine below is negated because
        // pixels count downwards.
        const double middle = (arc.start + arc.sweep / 2.0) / 16 * M_PI / 180;
        const QPointF p = at + QPointF(std::cos(middle), -std::sin(middle)) * 10;
        const double turn = cross(x - at, y - at);
        // p lies between the two sides when the turns from x to p and from p to y both go the way
        // of the turn from x to y. Multiplying by turn makes the check work for either sense of
        // rotation.
        QVERIFY2(cross(x - at, p - at) * turn > 0 && cross(p - at, y - at) * turn > 0,
                 qPrintable(QStringLiteral("arc %1").arg(i)));
    }
}

// The mode can be switched while a task stays on show, so the marks must follow the kind of the
// task as well as the mode.
void TestTriangleModel::rightAngledTaskInSineLawMode()
{
    // A = (-13, 5), C = (-2, 5) at the same height: B lies straight below C.
    TriangleTask t = build(TriangleMode::RightAngled, { 2, 15, 6, 1 }).task;
    t.GAMMA = 118.1; // left behind by an earlier sine-law task
    QCOMPARE(t.B, (PixelPoint { 284, 255 }));
    // Straight down is a quarter turn clockwise, -6000 / 4. With both points at the same X, a
    // plain quotient of the differences would divide by zero.
    QCOMPARE(direction6000({ 284, 158 }, t.B), -1500.0);

    const HelpMarks m = helpMarks(t, "cu", TriangleMode::SineLaw, true, designedArea);
    // Side c, the α arc of the sine-law mode, no arc at C but the square mark of the right angle.
    QCOMPARE(m.arcs.size(), 1);
    // An integer QRect halves the sum of its edges and cuts: (14 + 113) / 2 gives 63, one less
    // than the vertex.
    QCOMPARE(m.arcs.at(0).rect.center(), QPoint(63, 157)); // around A = (64, 158)
    QCOMPARE(m.lines,
             QList<QLine>({ QLine(284, 255, 64, 158), QLine(274, 158, 274, 168),
                            QLine(284, 168, 274, 168) }));

    // In its own mode it marks the given parts, nothing at C.
    const HelpMarks own = helpMarks(t, "cu", TriangleMode::RightAngled, true, designedArea);
    // γ is passed as given here too, yet neither an arc nor the square appears at C.
    QCOMPARE(own.lines, QList<QLine>({ QLine(284, 255, 64, 158) }));
    QCOMPARE(own.arcs.size(), 1);
}

// Compares single pixels at spots that do not depend on the font, and looks for the letters only
// by whether a box holds any ink.
void TestTriangleModel::pictureOfATask()
{
    const TriangleTask t = build(TriangleMode::SineLaw, sineLawDraws).task;
    const TriangleFigure f = figureOf(t, designedArea);
    QImage image(designedArea.size(), QImage::Format_RGB32);
    // Blue occurs nowhere in the drawing, so a pixel that drawTriangle() leaves out cannot pass
    // for white or black.
    image.fill(Qt::blue);
    QPainter painter(&image);
    drawTriangle(painter, image.size(), f);
    HelpMarks marks = helpMarks(t, "bv", TriangleMode::SineLaw, false, designedArea);
    // Must come after drawTriangle(), which paints the white ground and the black sides; the red
    // has to lie on top.
    drawHelpMarks(painter, marks);
    painter.end();

    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    const QRgb red = qRgb(255, 0, 0);
    // White with a black frame on the picture's edge.
    QCOMPARE(image.pixel(0, 0), black);
    QCOMPARE(image.pixel(647, 515), black);
    QCOMPARE(image.pixel(647, 100), black);
    QCOMPARE(image.pixel(1, 1), white);
    QCOMPARE(image.pixel(600, 480), white);
    // Side b red over black, sides a and c black; vertices where trafo puts them.
    QCOMPARE(image.pixel(184, 218), red);
    // The sides are probed at their midpoints: b at (184, 218), a at (424, 198), c at (324, 278).
    // C belongs to both a and b and is red, as b is painted last.
    QCOMPARE(image.pixel(284, 138), red);
    QCOMPARE(image.pixel(424, 198), black);
    QCOMPARE(image.pixel(324, 278), black);
    QCOMPARE(image.pixel(564, 258), black);

    // The letters stand below left of A, above C and below right of B.
    auto inked = [&image](QRect box) {
        // bottom() and right() of a QRect are its last pixels, not one past them, hence the <=.
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (image.pixel(x, y) != white)
                    return true;
        return false;
    };
    // The three boxes lie outside the triangle and clear of the arcs, so ink in them can only come
    // from the letters.
    QVERIFY(inked(QRect(84 - 12, 298 + 2, 10, 16)));
    QVERIFY(inked(QRect(284, 138 - 18, 10, 16)));
    QVERIFY(inked(QRect(564 + 4, 258 + 2, 10, 16)));
    // A box below the whole triangle must stay white, which shows that inked() can also answer no.
    QVERIFY(!inked(QRect(400, 400, 30, 30)));
}

QTEST_MAIN(TestTriangleModel)
#include "tst_trianglemodel.moc"
