// SPDX-License-Identifier: GPL-3.0-or-later
// Figures for the triangle window: how often an attempt of the construction is accepted, with
// the size conditions alone and with flat and cut-off triangles rejected as well, and how long
// one "Neu" takes, picture included.
//
//   bench_triangle [attempts] [presses]     (defaults: 1000000 and 20000)

#include "common/randomsource.h"
#include "triangle/trianglemodel.h"
#include "triangle/trianglepicture.h"
#include "triangle/trigform.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The area in which attempts are drawn and judged. The heading printed by acceptance() repeats its
// size as literal text, so the two must be changed together.
const QRect designedArea(0, 0, 648, 516);

// Estimates the shares by sampling. The fixed seed makes a repeated run with the same number of
// attempts count the same triangles.
void acceptance(TriangleMode mode, long attempts, QSize letter)
{
    const bool rw = mode == TriangleMode::RightAngled;
    const DrawingFrame frame { designedArea, letter };
    MersenneRandom random(12345);
    long sized = 0;
    long flat = 0;
    long cutOff = 0;
    long strict = 0;
    long below = 0;
    for (long i = 0; i < attempts; ++i) {
        const Attempt t = drawAttempt(mode, designedArea, random);
        // Attempts that fail the size conditions leave here, so flat, cutOff and strict are all
        // counted among the sized ones.
        if (!sizeAccepted(t))
            continue;
        ++sized;
        if (rw && cutsOffB(t.B, frame))
            ++cutOff;
        if (!rw && isFlat(t))
            ++flat;
        if (accepted(t, mode, frame, Acceptance::Strict)) {
            ++strict;
            // A and C go through trafo first, while B is passed as drawn, just as cutsOffB takes
            // it.
            if (!rw && cBelowAB({ trafo(designedArea, t.A), trafo(designedArea, t.C), t.B }))
                ++below;
        }
    }
    // A double, so that the divisions below keep their fractions: 250000 accepted of 1000000 give
    // 25.000 % and 4.000 attempts per task.
    const double n = attempts;
    std::printf("%s mode, %ld attempts at 648 x 516:\n", rw ? "right-angled" : "sine-law",
                attempts);
    std::printf("  accepted, size only:   %7.3f %%  (%.3f attempts per task)\n", 100 * sized / n,
                n / sized);
    if (rw)
        std::printf("  of those with B or its letter cut off: %.3f %%\n", 100.0 * cutOff / sized);
    else
        std::printf("  of those flat: %.3f %%\n", 100.0 * flat / sized);
    std::printf("  accepted, strict:      %7.3f %%  (%.3f attempts per task)\n", 100 * strict / n,
                n / strict);
    if (!rw)
        std::printf("  accepted tasks with C below AB: %.3f %%\n", 100.0 * below / strict);
}

// Every combination of draws once: the exact shares that the sampled figures estimate.
class EveryDraw final : public RandomSource
{
public:
    // The digits start at zero, which is the first combination. m_ranges must stay declared before
    // m_digits, whose size is taken from it after the move.
    explicit EveryDraw(QList<int> ranges) : m_ranges(std::move(ranges)), m_digits(m_ranges.size())
    { }
    // Ignores the range asked for and hands out the next digit, so the ranges given to the
    // constructor must match the caller's draws in order and size. Draws beyond the last digit
    // start again at the first.
    int random(int) override { return m_digits.at(m_next++ % m_digits.size()); }
    void randomize() override { }
    // Moves to the next combination; false after the last one.
    bool next()
    {
        // The next attempt reads from the first digit again, however many the previous one used.
        m_next = 0;
        // Counts like an odometer, last digit fastest: with ranges 6, 16, 10, 6 the digits 0, 0,
        // 0, 5 become 0, 0, 1, 0. After 5, 15, 9, 5 every digit is back at zero and the result is
        // false.
        for (qsizetype i = m_digits.size() - 1; i >= 0; --i) {
            if (++m_digits[i] < m_ranges.at(i))
                return true;
            m_digits[i] = 0;
        }
        return false;
    }

private:
    QList<int> m_ranges;
    QList<int> m_digits;
    qsizetype m_next = 0;
};

void exactShares(TriangleMode mode, QSize letter)
{
    const bool rw = mode == TriangleMode::RightAngled;
    // One range for each draw of drawAttempt, in its order: 6 * 16 * 10 * 6 = 5760 combinations
    // for the right-angled mode, and 96 times as many, 552960, for the sine law.
    EveryDraw every(rw ? QList<int> { 6, 16, 10, 6 } : QList<int> { 6, 16, 10, 6, 6, 16 });
    long all = 0;
    long sized = 0;
    long strict = 0;
    long below = 0;
    // Tests at the end, because the all-zero combination has to be counted before next() moves on.
    do {
        const Attempt t = drawAttempt(mode, designedArea, every);
        ++all;
        sized += sizeAccepted(t);
        if (accepted(t, mode, { designedArea, letter }, Acceptance::Strict)) {
            ++strict;
            below += cBelowAB({ trafo(designedArea, t.A), trafo(designedArea, t.C), t.B });
        }
    } while (every.next());
    std::printf("  exactly, over all %ld draws: %.3f %% by size only, %.3f %% strict", all,
                100.0 * sized / all, 100.0 * strict / all);
    if (!rw)
        std::printf(", C below AB in %.3f %% of the accepted", 100.0 * below / strict);
    std::printf("\n");
}

struct Figures
{
    double median;
    double p99;
    double max;
};

// Sorts the caller's vector in place and turns nanoseconds into microseconds. It needs at least
// one time; of 20000, the median is the one at index 10000.
Figures figures(std::vector<qint64> &ns)
{
    std::sort(ns.begin(), ns.end());
    const auto at = [&ns](double q) {
        return ns.at(std::min(ns.size() - 1, size_t(q * ns.size()))) / 1000.0;
    };
    return { at(0.5), at(0.99), ns.back() / 1000.0 };
}

// The same tasks in every run: the window's reseeding leaves the sequence alone.
class Replayable final : public RandomSource
{
public:
    int random(int n) override { return m_engine.random(n); }
    void randomize() override { }

private:
    MersenneRandom m_engine { 777 };
};

void timing(TriangleMode mode, int presses)
{
    // Made anew for each mode, so the second mode's tasks don't depend on how many presses the
    // first one had.
    Replayable random;
    TTrigForm form(random);
    form.setShowMessage([](const QString &) {});
    form.setMode(mode);
    form.show();
    QApplication::processEvents();
    QWidget *picture = form.findChild<QWidget *>(QStringLiteral("Image1"));
    for (int i = 0; i < 200; ++i) // warm up caches and the glyph cache
        form.Button2Click();
    std::vector<qint64> neu;
    std::vector<qint64> shown;
    neu.reserve(presses);
    shown.reserve(presses);
    QElapsedTimer timer;
    for (int i = 0; i < presses; ++i) {
        timer.start();
        form.Button2Click();
        neu.push_back(timer.nsecsElapsed());
        // repaint() paints at once, where update() would only queue it. The timer keeps running
        // from the press, so this second time includes the first.
        picture->repaint(); // the picture onto the screen as well
        shown.push_back(timer.nsecsElapsed());
    }
    const Figures a = figures(neu);
    const Figures b = figures(shown);
    std::printf("%s mode, %d presses of \"Neu\" (microseconds):\n",
                mode == TriangleMode::RightAngled ? "right-angled" : "sine-law", presses);
    std::printf("  Neu with the picture:      median %7.1f   99th percentile %7.1f   max %7.1f\n",
                a.median, a.p99, a.max);
    std::printf("  ... and painted on screen: median %7.1f   99th percentile %7.1f   max %7.1f\n",
                b.median, b.p99, b.max);
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, which picks its platform while it is constructed. A platform
    // already chosen is kept.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const long attempts = argc > 1 ? std::atol(argv[1]) : 1000000;
    const int presses = argc > 2 ? std::atoi(argv[2]) : 20000;

    MersenneRandom random;
    // The temporary form lives until the end of this statement, long enough for its picture's font
    // to be measured; only the size is kept.
    const QSize letter
        = letterSize(TTrigForm(random).findChild<QWidget *>(QStringLiteral("Image1"))->font());

    // exactShares prints no heading of its own: its line belongs under the block acceptance has
    // just printed for the same mode.
    acceptance(TriangleMode::RightAngled, attempts, letter);
    exactShares(TriangleMode::RightAngled, letter);
    acceptance(TriangleMode::SineLaw, attempts, letter);
    exactShares(TriangleMode::SineLaw, letter);
    timing(TriangleMode::RightAngled, presses);
    timing(TriangleMode::SineLaw, presses);
    return 0;
}
