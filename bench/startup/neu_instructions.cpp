// SPDX-License-Identifier: GPL-3.0-or-later
// One "Neu" of the chosen window and mode ("triangle rw", "triangle sinus", "graph power" or
// "graph expo"), counted by callgrind between the client requests; start under
// valgrind --tool=callgrind --collect-atstart=no.
#include "app/form1.h"
#include "common/randomsource.h"
#include "graphs/parabel.h"
#include "triangle/trigform.h"

#include <QApplication>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const auto is
        = [&](int i, const char *word) { return argc > i && std::strcmp(argv[i], word) == 0; };
    const bool graph = is(1, "graph");
    const bool sineLaw = is(2, "sinus");
    const bool exponential = is(2, "expo");
    // A misspelt mode must not be counted silently as the other one.
    const bool known = argc == 3
        && (graph ? exponential || is(2, "power") : is(1, "triangle") && (sineLaw || is(2, "rw")));
    if (!known) {
        std::fprintf(stderr, "usage: neu_instructions triangle rw|sinus, or graph power|expo\n");
        return 2;
    }
    MersenneRandom random;
    TForm1 form(random);
    TTrigForm *TrigForm = &form.trigForm();
    TParabel *Parabel = &form.parabel();
    TrigForm->setMode(sineLaw ? TriangleMode::SineLaw : TriangleMode::RightAngled);
    Parabel->setMode(exponential ? GraphMode::Exponential : GraphMode::Power);
    QWidget *window = graph ? static_cast<QWidget *>(Parabel) : static_cast<QWidget *>(TrigForm);
    window->show();
    QApplication::processEvents();
    // Warm: the first press makes the picture and loads fonts.
    for (int i = 0; i < 3; ++i)
        graph ? Parabel->button3Click() : TrigForm->Button2Click();
    CALLGRIND_ZERO_STATS;
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_TOGGLE_COLLECT;
    graph ? Parabel->button3Click() : TrigForm->Button2Click();
    QApplication::processEvents(); // the repaint that shows the new picture
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_STOP_INSTRUMENTATION;
    return 0;
}
