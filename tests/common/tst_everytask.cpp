// SPDX-License-Identifier: GPL-3.0-or-later
// Every task the two windows can draw, with everything the pupil is shown of it, folded into
// one digest per kind. The worked examples fix what is right; this fixes that every build
// computes the same: Linux and Windows with 80-bit long double, the browser with 128-bit.
// A changed digest means that a task, a value text, a picture's point or a verdict came out
// differently: on one platform only, a fault of that build; everywhere, a change of the
// program, whose worked examples then say whether it is right.
#include "graphs/graphtask.h"
#include "scriptedrandom.h"
#include "triangle/trianglemodel.h"
#include "triangle/trianglepicture.h"

#include <QCryptographicHash>
#include <QtTest>

#include <cstring>

Q_DECLARE_METATYPE(TriangleMode)

namespace {

const QRect designedArea(0, 0, 648, 516);
const DrawingFrame designedFrame { designedArea, QSize(9, 17) };
const QLocale german(QLocale::German, QLocale::Germany);

class Digest
{
public:
    void add(int32_t value) { m_hash.addData(QByteArrayView(bytes(value))); }
    void add(double value)
    {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        m_hash.addData(QByteArrayView(bytes(bits)));
    }
    void add(const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        add(static_cast<int32_t>(utf8.size()));
        m_hash.addData(utf8);
    }
    void add(QPoint p) { add(int32_t(p.x())), add(int32_t(p.y())); }
    QByteArray hex() { return m_hash.result().toHex().left(16); }
    int &count() { return m_count; }

private:
    template <typename T> static QByteArray bytes(T value)
    {
        QByteArray out;
        for (size_t i = 0; i < sizeof value; ++i)
            out.append(char((value >> (8 * i)) & 0xff));
        return out;
    }
    QCryptographicHash m_hash { QCryptographicHash::Sha256 };
    int m_count = 0;
};

void addTriangle(Digest &d, const TriangleTask &t, TriangleMode mode)
{
    for (const auto &p : { t.A, t.C })
        d.add(p.X), d.add(p.Y);
    d.add(t.B.X), d.add(t.B.Y);
    for (double v : { t.LA, t.LB, t.LC, t.ALPHA, t.BETA, t.GAMMA })
        d.add(v);
    // The rows and the marks of "Hilfe" for one task code, a different one from task to task.
    const STR2 code(taskCodes.at(size_t(d.count()++ % taskCodes.size())));
    for (const QString &label : taskRows(code, mode, t, german).labels)
        d.add(label);
    const HelpMarks marks = helpMarks(t, code, mode, code[1] == 'u', designedArea);
    for (const QLine &line : marks.lines)
        d.add(line.p1()), d.add(line.p2());
    for (const HelpArc &arc : marks.arcs)
        d.add(arc.rect.topLeft()), d.add(int32_t(arc.start)), d.add(int32_t(arc.sweep));
    TriangleTask checked = t;
    roundForCheck(checked);
    for (int i = 0; i < rowCount; ++i)
        d.add(valueText(static_cast<Row>(i), checked, german));
}

void addGraph(Digest &d, const GraphTask &task, const QStringList &typed)
{
    using namespace graphs;
    d.add(task.VX), d.add(task.VY), d.add(int32_t(task.R)), d.add(task.EX), d.add(task.A1);
    d.add(task.Q1);
    const PixelPoint crossing = axisCrossing(task);
    d.add(crossing.X), d.add(crossing.Y);
    for (const QPolygon &stroke : plotCurve(task)) {
        d.add(int32_t(stroke.size()));
        for (const QPoint &p : stroke)
            d.add(p);
    }
    for (const PixelPoint &p : readingPoints(task))
        d.add(p.X), d.add(p.Y);
    if (task.T == GraphMode::Power) {
        const PowerAnswer expected = expectedPowerAnswer(task);
        for (const QString &text : { expected.S1, expected.S2, expected.S3, expected.S4 })
            d.add(text);
        d.add(int32_t(checkPowerAnswer(task, expected)));
        for (const QString &text : typed)
            d.add(int32_t(checkPowerAnswer(task, { text, text, text, text })));
    } else {
        d.add(expectedBase(task).value_or(QStringLiteral("none")));
        for (const QString &factor : { QStringLiteral("1"), QStringLiteral("2") })
            for (const QString &base : typed)
                d.add(int32_t(checkExponentialAnswer(task, factor, base)));
    }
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
    // Digests of the Linux build, whose worked examples are checked independently.
    QTest::newRow("right-angled") << TriangleMode::RightAngled << QByteArray("95941e35a22dc245");
    QTest::newRow("sine-law") << TriangleMode::SineLaw << QByteArray("cc9cff4044f0f754");
}

// Every draw of the vertices that gives a task; the others the window draws again.
void TestEveryTask::triangles()
{
    QFETCH(TriangleMode, mode);
    QFETCH(QByteArray, expected);
    const bool sineLaw = mode == TriangleMode::SineLaw;
    Digest all;
    QList<int> draws(sineLaw ? 6 : 4, 0);
    const QList<int> ranges
        = sineLaw ? QList<int> { 6, 16, 10, 6, 6, 16 } : QList<int> { 6, 16, 10, 6 };
    for (;;) {
        ScriptedRandom random(draws);
        const Attempt attempt = drawAttempt(mode, designedArea, random);
        if (accepted(attempt, mode, designedFrame, Acceptance::Strict)) {
            ScriptedRandom again(draws);
            TriangleTask task;
            constructTriangle(task, mode, designedFrame, again, {}, Acceptance::Strict);
            addTriangle(all, task, mode);
        }
        int i = 0;
        while (i < draws.size() && ++draws[i] == ranges[i])
            draws[i++] = 0;
        if (i == draws.size())
            break;
    }
    qInfo("%d tasks", all.count());
    all.add(int32_t(all.count()));
    QCOMPARE(all.hex(), expected);
}

// Every power and exponential function, by the draws that make it, with its curve, its
// reading points, its expected answer and the verdicts on a set of typed answers.
void TestEveryTask::graphs()
{
    Digest all;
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
    const QStringList typed = { "1",    "2",     "3",      "4",   "5",  "0,5", "0,2", "0,25",
                                "0,33", "0,333", "0,3333", "1/3", "-2", "x",   "" };
    for (const QList<int> &script : scripts) {
        ScriptedRandom random(script);
        GraphTask task;
        graphs::drawTask(task, script.size() == 4 ? GraphMode::Power : GraphMode::Exponential,
                         random);
        QVERIFY(random.allInRange());
        addGraph(all, task, typed);
    }
    QCOMPARE(all.hex(), QByteArray("8e885da5618fde6a"));
}

QTEST_GUILESS_MAIN(TestEveryTask)
#include "tst_everytask.moc"
