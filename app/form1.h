#pragma once

#include "ui_tform1.h"

#include <QMainWindow>

// The main window: nothing but its menu bar, which puts an exercise window into a mode and
// shows it.
class TForm1 : public QMainWindow, public Ui::TForm1
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    void MenuItem7Click();
    void nppanel();
    void MenuItem3Click();
    void MenuItem4Click();
    void MenuItem6Click();

protected:
    void closeEvent(QCloseEvent *event) override;
};

extern TForm1 *Form1;
