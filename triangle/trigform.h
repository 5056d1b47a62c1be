#pragma once

#include "ui_ttrigform.h"

#include <QDialog>

// The triangle window of the two geometry topics.
class TTrigForm : public QDialog, public Ui::TTrigForm
{
    Q_OBJECT

public:
    explicit TTrigForm(QWidget *parent = nullptr);

    bool RW = false; // true: right-angled mode, false: sine-law mode; written by the menu

    void FormCreate();
};

extern TTrigForm *TrigForm;
