// SPDX-License-Identifier: GPL-3.0-or-later
// Every task the two windows can draw, with everything the pupil is shown of it, folded into
// one digest per kind. The worked examples fix what is right; this fixes that every build
// computes the same: Linux and Windows with 80-bit long double, the browser with 128-bit.
// A changed digest means that a task, a value text, a picture's point or a verdict came out
// differently: on one platform only, a fault of that build; everywhere, a change of the
// program, whose worked examples then say whether it is right.
//
// Each task is numbered by its draws and also folded into one class per remainder of its
// number under a few coprime moduli. The expected classes are kept beside the digest, so a
// build that differs names the tasks whose classes all differ, with their values on that
// build, without a second platform at hand.
#include "graphs/graphtask.h"
#include "scriptedrandom.h"
#include "triangle/trianglemodel.h"
#include "triangle/trianglepicture.h"

#include <QCryptographicHash>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

Q_DECLARE_METATYPE(TriangleMode)

namespace {

const QRect designedArea(0, 0, 648, 516);
const DrawingFrame designedFrame { designedArea, QSize(9, 17) };
const QLocale german(QLocale::German, QLocale::Germany);

template <typename T> QByteArray bytes(T value)
{
    QByteArray out;
    for (size_t i = 0; i < sizeof value; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
    return out;
}

// One task: its values as bytes that are the same on every platform, and a line to read.
struct Task
{
    QByteArray data;
    QString line;

    void add(int32_t value) { data.append(bytes(value)); }
    void add(double value)
    {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        data.append(bytes(bits));
    }
    void add(const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        add(static_cast<int32_t>(utf8.size()));
        data.append(utf8);
    }
    void add(QPoint p) { add(int32_t(p.x())), add(int32_t(p.y())); }
};

QByteArray taskHash(int64_t number, const Task &task)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(bytes(number));
    hash.addData(task.data);
    return hash.result().left(8);
}

// Pairwise coprime; their product, 606825, exceeds the draws of every kind, so a number's
// remainders under all four name it alone.
constexpr std::array<int, 4> moduli { 25, 27, 29, 31 };
constexpr int classCount = 25 + 27 + 29 + 31;
using Classes = std::array<uint16_t, classCount>;

// The class of a number under each modulus, as an index into Classes.
std::array<int, moduli.size()> classesOf(int64_t number)
{
    std::array<int, moduli.size()> indices {};
    int first = 0;
    for (size_t j = 0; j < moduli.size(); ++j) {
        indices[j] = first + int(number % moduli[j]);
        first += moduli[j];
    }
    return indices;
}

class Digests
{
public:
    void add(int64_t number, const Task &task)
    {
        const QByteArray hash = taskHash(number, task);
        m_all.addData(hash);
        for (int c : classesOf(number))
            m_classes[c] ^= uint16_t(uint8_t(hash[0]) << 8 | uint8_t(hash[1]));
        ++m_count;
    }
    int count() const { return m_count; }
    QByteArray digest() const { return m_all.result().toHex().left(16); }
    const Classes &classes() const { return m_classes; }

private:
    QCryptographicHash m_all { QCryptographicHash::Sha256 };
    Classes m_classes {};
    int m_count = 0;
};

QByteArray toHex(const Classes &classes)
{
    QByteArray out;
    for (uint16_t value : classes)
        out += QByteArray::number(value, 16).rightJustified(4, '0');
    return out;
}

Classes fromHex(const QByteArray &hex)
{
    Classes classes {};
    const QByteArray data = QByteArray::fromHex(hex);
    for (int i = 0; i < classCount && 2 * i + 1 < data.size(); ++i)
        classes[i] = uint16_t(uint8_t(data[2 * i]) << 8 | uint8_t(data[2 * i + 1]));
    return classes;
}

// The numbers below draws whose classes all differ from the expected ones. A task that alone
// differs in a class changes it by the same bits in each of its classes; numbers that do so
// in more of their classes come first, ahead of those that only share classes with tasks
// that differ.
QList<int64_t> suspects(const Classes &classes, const Classes &expected, int64_t draws)
{
    std::array<QList<int64_t>, moduli.size() + 1> bySameChange;
    for (int64_t n = 0; n < draws; ++n) {
        std::array<uint16_t, moduli.size()> changes {};
        const std::array<int, moduli.size()> indices = classesOf(n);
        for (size_t j = 0; j < moduli.size(); ++j)
            changes[j] = classes[indices[j]] ^ expected[indices[j]];
        if (std::count(changes.begin(), changes.end(), 0) > 0)
            continue;
        qsizetype same = 0;
        for (uint16_t change : changes)
            same = std::max(same, qsizetype(std::count(changes.begin(), changes.end(), change)));
        bySameChange[same].append(n);
    }
    QList<int64_t> numbers;
    for (auto it = bySameChange.rbegin(); it != bySameChange.rend(); ++it)
        numbers += *it;
    return numbers;
}

// Fails unless both the digest and the classes are the expected ones, naming the tasks that
// differ as this build sees them.
void compareDigests(const Digests &digests, const QByteArray &expectedDigest,
                    const QByteArray &expectedClasses, int64_t draws,
                    const std::function<std::optional<Task>(int64_t)> &taskAt)
{
    const QByteArray classes = toHex(digests.classes());
    if (digests.digest() == expectedDigest && classes == expectedClasses)
        return;
    QStringList report {
        QStringLiteral("digest %1, expected %2").arg(digests.digest(), expectedDigest)
    };
    const QList<int64_t> numbers = suspects(digests.classes(), fromHex(expectedClasses), draws);
    report << QStringLiteral("%1 draws whose classes all differ, the likeliest first:")
                  .arg(numbers.size());
    for (int64_t n : numbers.mid(0, 8)) {
        const std::optional<Task> task = taskAt(n);
        report << (task ? QStringLiteral("task %1 (%2): %3")
                              .arg(n)
                              .arg(QString::fromLatin1(taskHash(n, *task).toHex()), task->line)
                        : QStringLiteral("task %1: none from these draws on this build").arg(n));
    }
    report << QStringLiteral("classes on this build: ") + QString::fromLatin1(classes);
    QFAIL(qPrintable(report.join(QLatin1Char('\n'))));
}

QString joined(const QList<int> &values)
{
    QStringList texts;
    for (int value : values)
        texts << QString::number(value);
    return texts.join(QLatin1Char(' '));
}

// The draws of a number, the first draw changing fastest.
QList<int> drawsOf(int64_t number, const QList<int> &ranges)
{
    QList<int> draws;
    for (int range : ranges) {
        draws.append(int(number % range));
        number /= range;
    }
    return draws;
}

QList<int> triangleRanges(TriangleMode mode)
{
    return mode == TriangleMode::SineLaw ? QList<int> { 6, 16, 10, 6, 6, 16 }
                                         : QList<int> { 6, 16, 10, 6 };
}

int64_t triangleDraws(TriangleMode mode)
{
    int64_t draws = 1;
    for (int range : triangleRanges(mode))
        draws *= range;
    return draws;
}

// The task of these draws, unless the window draws again; its line only when asked for.
std::optional<Task> triangleAt(TriangleMode mode, int64_t number, bool withLine = false)
{
    const QList<int> draws = drawsOf(number, triangleRanges(mode));
    ScriptedRandom random(draws);
    if (!accepted(drawAttempt(mode, designedArea, random), mode, designedFrame, Acceptance::Strict))
        return std::nullopt;
    ScriptedRandom again(draws);
    TriangleTask t;
    constructTriangle(t, mode, designedFrame, again, {}, Acceptance::Strict);

    Task d;
    for (const auto &p : { t.A, t.C })
        d.add(p.X), d.add(p.Y);
    d.add(t.B.X), d.add(t.B.Y);
    for (double v : { t.LA, t.LB, t.LC, t.ALPHA, t.BETA, t.GAMMA })
        d.add(v);
    // The rows and the marks of "Hilfe" for one task code, a different one from task to task.
    const STR2 code(taskCodes.at(size_t(number % int64_t(taskCodes.size()))));
    const TaskRows rows = taskRows(code, mode, t, german);
    const QStringList labels(rows.labels.begin(), rows.labels.end());
    for (const QString &label : labels)
        d.add(label);
    const HelpMarks marks = helpMarks(t, code, mode, code[1] == 'u', designedArea);
    for (const QLine &line : marks.lines)
        d.add(line.p1()), d.add(line.p2());
    for (const HelpArc &arc : marks.arcs)
        d.add(arc.rect.topLeft()), d.add(int32_t(arc.start)), d.add(int32_t(arc.sweep));
    TriangleTask checked = t;
    roundForCheck(checked);
    QStringList checkedTexts;
    for (int i = 0; i < rowCount; ++i) {
        checkedTexts << valueText(static_cast<Row>(i), checked, german);
        d.add(checkedTexts.last());
    }
    if (!withLine)
        return d;
    QStringList values;
    for (double v : { t.LA, t.LB, t.LC, t.ALPHA, t.BETA, t.GAMMA })
        values << QString::number(v, 'g', 17);
    d.line = QStringLiteral("draws %1: A (%2|%3) C (%4|%5) B (%6|%7); LA LB LC ALPHA BETA GAMMA "
                            "%8; %9: %10; %11 lines, %12 arcs; checked %13")
                 .arg(joined(draws))
                 .arg(t.A.X)
                 .arg(t.A.Y)
                 .arg(t.C.X)
                 .arg(t.C.Y)
                 .arg(t.B.X)
                 .arg(t.B.Y)
                 .arg(values.join(QLatin1Char(' ')), code.toString(),
                      labels.join(QStringLiteral(" | ")))
                 .arg(marks.lines.size())
                 .arg(marks.arcs.size())
                 .arg(checkedTexts.join(QStringLiteral(" | ")));
    return d;
}

// Answers that are right and answers that differ from the right one in one field, typed or
// written otherwise.
const QStringList typed
    = { "1",      "2",   "3",  "4",  "5",  "0,5", "0,2", "0,25", "0,33", "0,333",
        "0,3333", "1/3", "-2", "x",  "",   "-",   "+",   "0",    "-1",   "-3",
        "-4",     "-5",  "+2", " 2", "2 ", "02",  "½",   "1/2",  "1/4",  "1/5" };

QList<QList<int>> graphScripts()
{
    QList<QList<int>> scripts;
    for (int r = 0; r < 2; ++r)
        for (int vx = 0; vx < 9; ++vx)
            for (int vy = 0; vy < 9; ++vy)
                for (int ex = 0; ex < 3; ++ex)
                    scripts.append({ r, vx, vy, ex });
    for (int a = 0; a < 2; ++a)
        for (int q = 0; q < 4; ++q)
            for (int flip = 0; flip < 2; ++flip)
                scripts.append({ a, q, flip });
    return scripts;
}

QChar verdictLetter(graphs::Verdict verdict)
{
    return verdict == graphs::Verdict::Richtig ? QLatin1Char('R') : QLatin1Char('F');
}

// The task of a script of draws; none when a draw is out of its range.
std::optional<Task> graphAt(const QList<int> &script)
{
    using namespace graphs;
    ScriptedRandom random(script);
    GraphTask task;
    drawTask(task, script.size() == 4 ? GraphMode::Power : GraphMode::Exponential, random);
    if (!random.allInRange())
        return std::nullopt;

    Task d;
    d.add(task.VX), d.add(task.VY), d.add(int32_t(task.R)), d.add(task.EX), d.add(task.A1);
    d.add(task.Q1);
    const PixelPoint crossing = axisCrossing(task);
    d.add(crossing.X), d.add(crossing.Y);
    for (const QPolygon &stroke : plotCurve(task)) {
        d.add(int32_t(stroke.size()));
        for (const QPoint &p : stroke)
            d.add(p);
    }
    // Where curves meet grid points; a row that changes shows here first.
    QStringList rows;
    for (int32_t I = gridLeft; I <= gridRight; I += gridStep) {
        const std::optional<int32_t> Z = sampleRow(task, I);
        rows << (Z ? QString::number(*Z) : QStringLiteral("-"));
    }
    QStringList marks;
    for (const PixelPoint &p : readingPoints(task)) {
        d.add(p.X), d.add(p.Y);
        marks << QStringLiteral("(%1|%2)").arg(p.X).arg(p.Y);
    }
    QStringList answer;
    QString verdicts;
    if (task.T == GraphMode::Power) {
        const PowerAnswer expected = expectedPowerAnswer(task);
        const std::array<QString, 4> fields { expected.S1, expected.S2, expected.S3, expected.S4 };
        for (const QString &text : fields) {
            d.add(text);
            answer << QLatin1Char('"') + text + QLatin1Char('"');
        }
        verdicts += verdictLetter(checkPowerAnswer(task, expected));
        for (size_t field = 0; field < fields.size(); ++field) {
            verdicts += QLatin1Char(' ');
            for (const QString &text : typed) {
                std::array<QString, 4> answered = fields;
                answered[field] = text;
                verdicts += verdictLetter(
                    checkPowerAnswer(task, { answered[0], answered[1], answered[2], answered[3] }));
            }
        }
    } else {
        const QString factor = QString::number(task.A1);
        const QString base = expectedBase(task).value_or(QStringLiteral("none"));
        d.add(base);
        answer << factor << base;
        verdicts += verdictLetter(checkExponentialAnswer(task, factor, base));
        verdicts += QLatin1Char(' ');
        for (const QString &text : typed)
            verdicts += verdictLetter(checkExponentialAnswer(task, text, base));
        verdicts += QLatin1Char(' ');
        for (const QString &text : typed)
            verdicts += verdictLetter(checkExponentialAnswer(task, factor, text));
    }
    d.add(verdicts);
    d.line = QStringLiteral("draws %1: VX %2 VY %3 R %4 EX %5 A1 %6 Q1 %7; rows at the grid "
                            "lines %8; reading points %9; answer %10; verdicts %11")
                 .arg(joined(script))
                 .arg(task.VX)
                 .arg(task.VY)
                 .arg(int(task.R))
                 .arg(task.EX)
                 .arg(task.A1)
                 .arg(QString::number(task.Q1, 'g', 17), rows.join(QLatin1Char(' ')),
                      marks.join(QLatin1Char(' ')), answer.join(QLatin1Char(' ')), verdicts);
    return d;
}

} // namespace

class TestEveryTask : public QObject
{
    Q_OBJECT

private slots:
    void triangles_data();
    void triangles();
    void graphs();
};

void TestEveryTask::triangles_data()
{
    QTest::addColumn<TriangleMode>("mode");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QByteArray>("classes");
    // Digests of the Linux build, whose worked examples are checked independently.
    QTest::newRow("right-angled")
        << TriangleMode::RightAngled << QByteArray("6f401d63154deb72")
        << QByteArray("3c43c6a78ae762555c84caa278b5ea62472d7d52ef9c4606dc38a165771ecd98"
                      "6452b4ad9bc03f97b580856d77ae0fa60c951f16b49fe30acc0c8058e49b0da9"
                      "3e3e0c88b943cc45e24301ed82b16ee7a724b27c1cdbf9ab3a04d621556f4023"
                      "e0306ddca261f1206543af8f9cfcb5d12417b82ee6ac8ba28d9af97733a3fd91"
                      "b36066f877fd54802ddf8aceb5b431dd65aaf640096a85baacf5d5b41c9e2306"
                      "563677e67803fa56db1d69dde60e30f4918aef0173cee58e80a8bf1808235893"
                      "2bb2aca86cc8f837698b182c0d8bfd4d29a1d7f30c4473784a8ede6101f3e2f5");
    QTest::newRow("sine-law")
        << TriangleMode::SineLaw << QByteArray("9d930aecf51e48f5")
        << QByteArray("b849402986c35855a7098c6546f9727af19350f02a59ca804fe671c6f9e293f4"
                      "26f1ec91215cf320a7eb7f96aae47f88c7c8ed8c0be8791d61bed9f8f567896c"
                      "9a3cf79324958784f272fc8809d44a160ad72b7b3f8a052f526f1f48e17b8830"
                      "a68939b3a6ab20169694e781d291aa483d221a43b52ba6743662cacf0ac9cb0d"
                      "ef0c834bd77dd7093e17c3c8acdfc60d6cce301562313a37c110498bb471ff8a"
                      "c2482babbcf27c0c055f1a73f04285f833ddfd6325dbef3597ae5d9ac5c2fb2e"
                      "65218bf425ebb5dc68da0541af2f3d18642cd81348b96f755c7f5a632c0bbfb1");
}

// Every draw of the vertices that gives a task; the others the window draws again.
void TestEveryTask::triangles()
{
    QFETCH(TriangleMode, mode);
    QFETCH(QByteArray, expected);
    QFETCH(QByteArray, classes);
    const int64_t draws = triangleDraws(mode);
    Digests all;
    for (int64_t n = 0; n < draws; ++n) {
        if (const std::optional<Task> task = triangleAt(mode, n))
            all.add(n, *task);
    }
    qInfo("%d tasks", all.count());
    compareDigests(all, expected, classes, draws,
                   [mode](int64_t n) { return triangleAt(mode, n, true); });
}

// Every power and exponential function, by the draws that make it, with its curve, its
// reading points, its expected answer and the verdicts on the right answer and on answers
// that differ from it in one field.
void TestEveryTask::graphs()
{
    const QList<QList<int>> scripts = graphScripts();
    Digests all;
    for (int64_t n = 0; n < scripts.size(); ++n) {
        const std::optional<Task> task = graphAt(scripts.at(n));
        QVERIFY(task);
        all.add(n, *task);
    }
    compareDigests(all, QByteArray("8b1e99a5a01a470b"),
                   QByteArray("dece90f4c7a644c848937ec9d4025ad07f402fc808066efad6c8ebb8e9c7a61d"
                              "c479977f172575895d20fd119001ec8d4c952b716fcd094757547999daa18af3"
                              "2d1eaa883bd82dc10d1d8f36c13ac23079e424f60118ddff87b86a0c0841e032"
                              "ac793222ead043f399019a2567c8e2360405b6061aa2d4f5209a4de06970befe"
                              "db48b241ab95550f4704aa35045836fd11684ac3dcb2ddbadaf95c8a8a416b72"
                              "a51e9ba9997798babdc64ed79f88a1e40a5e7b9167f40ad996aa5f97cbf97441"
                              "c3818fa316607f30f28899028d37001105b0f2d374e3c18c73a36e6d132622c4"),
                   scripts.size(), [&scripts](int64_t n) { return graphAt(scripts.at(n)); });
}

QTEST_GUILESS_MAIN(TestEveryTask)
#include "tst_everytask.moc"
