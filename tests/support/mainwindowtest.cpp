// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindowtest.h"

#include "app/startup.h"

// Remakes and shows the window per test function; random itself is kept throughout.
void MainWindowTest::init()
{
    form = std::make_unique<TForm1>(random, germanLocale());
    showMainWindow(*form);
}

void MainWindowTest::cleanup()
{
    form.reset();
}
