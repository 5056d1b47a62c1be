// SPDX-License-Identifier: GPL-3.0-or-later
// Time of one "Neu" of the graph window, grid and curve drawn into the kept picture, over
// many presses in each mode. Runs headless unless a platform is chosen.

#include "common/randomsource.h"
#include "graphs/parabel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLayout>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

struct Figures
{
    double median;
    double p99;
    double worst;
};

struct Run
{
    Figures wall; // what the pupil waits, other programs' load included
    Figures cpu; // this thread's own work
};

qint64 threadCpuNs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

Figures figures(std::vector<qint64> &times)
{
    std::sort(times.begin(), times.end());
    const auto ms = [](qint64 ns) { return ns / 1e6; };
    return { ms(times[times.size() / 2]), ms(times[times.size() * 99 / 100]), ms(times.back()) };
}

Run measure(TParabel &window, int presses)
{
    std::vector<qint64> wall;
    std::vector<qint64> cpu;
    wall.reserve(presses);
    cpu.reserve(presses);
    QElapsedTimer timer;
    for (int i = 0; i < presses; ++i) {
        const qint64 cpuStart = threadCpuNs();
        timer.start();
        window.button3Click();
        // The picture is drawn when the window shows it: that belongs to the press.
        QCoreApplication::processEvents();
        wall.push_back(timer.nsecsElapsed());
        cpu.push_back(threadCpuNs() - cpuStart);
    }
    return { figures(wall), figures(cpu) };
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int presses = argc > 1 ? std::max(100, atoi(argv[1])) : 5000;

    MersenneRandom random(12345);
    TParabel window(random);

    window.setMode(GraphMode::Power);
    window.show();
    window.layout()->activate();
    measure(window, 200); // warm up caches and glyphs
    const Run power = measure(window, presses);

    window.setMode(GraphMode::Exponential);
    window.layout()->activate();
    measure(window, 200);
    const Run expo = measure(window, presses);

    std::printf(
        "One \"Neu\" of the graph window (grid and curve into the kept picture), %d presses each\n",
        presses);
    std::printf("%-22s %-5s %10s %10s %10s\n", "mode", "clock", "median ms", "p99 ms", "worst ms");
    const auto row = [](const char *mode, const char *clock, const Figures &f) {
        std::printf("%-22s %-5s %10.3f %10.3f %10.3f\n", mode, clock, f.median, f.p99, f.worst);
    };
    row("Potenzfunktionen", "wall", power.wall);
    row("Potenzfunktionen", "cpu", power.cpu);
    row("Exponentialfunktionen", "wall", expo.wall);
    row("Exponentialfunktionen", "cpu", expo.cpu);
    return 0;
}
