#pragma once

#include "ui_tparabel.h"

#include <QDialog>

// true in the exponential mode, false in the power-function mode; written by the menu.
extern bool EXPO;

// The graph window of the two function topics.
class TParabel : public QDialog, public Ui::TParabel
{
    Q_OBJECT

public:
    explicit TParabel(QWidget *parent = nullptr);
};

extern TParabel *Parabel;
