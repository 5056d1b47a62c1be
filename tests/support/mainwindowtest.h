// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/form1.h"
#include "testsupport.h"

#include <QObject>

#include <memory>

// The base of a window test that starts from the main window as the program shows it, with
// draws the test sets: the window is made anew before each test function and gone after it,
// so that no open window, mode or answer carries over from one function to the next.
class MainWindowTest : public QObject
{
    Q_OBJECT

protected:
    ReplaceableRandom random;
    std::unique_ptr<TForm1> form;

private slots:
    void init();
    void cleanup();
};
