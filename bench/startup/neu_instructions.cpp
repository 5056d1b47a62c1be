// SPDX-License-Identifier: GPL-3.0-or-later
// One "Neu" of the chosen window ("triangle" or "graph"), counted by callgrind between the
// client requests; start under valgrind --tool=callgrind --collect-atstart=no.
#include "app/form1.h"
#include "common/randomsource.h"
#include "graphs/parabel.h"
#include "triangle/trigform.h"

#include <QApplication>
#include <valgrind/callgrind.h>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool graph = argc > 1 && std::strcmp(argv[1], "graph") == 0;
    const bool sineLaw = argc > 2 && std::strcmp(argv[2], "sinus") == 0;
    const bool exponential = argc > 2 && std::strcmp(argv[2], "expo") == 0;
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
