#pragma once

#include "graphs/graphtask.h"
#include "ui_tparabel.h"

#include <QDialog>

// true in the exponential mode, false in the power-function mode; written by the menu.
extern bool EXPO;
// The task of the window, shared by both modes for the whole run.
extern GraphTask AUFGABE;

// The graph window of the two function topics: draws a random power or exponential function
// and judges the equation the pupil reads off it.
class TParabel : public QDialog, public Ui::TParabel
{
    Q_OBJECT

public:
    explicit TParabel(QWidget *parent = nullptr);

    int32_t D = 0; // consecutive visible samples of the curve being drawn

    void bildaufbau();
    void koordinatensystem(int32_t &NX, int32_t &NY);
    void panel4reset();
    void FormCreate();
    void Button4Click();
    void button3Click();
    void Button1Click();
    void Edit4Change();
    void BitBtn1Click();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setDescriptionFonts();
    void setLabelText(QLabel *label, const QString &text);
    void describePicture();

    bool m_fontsSet = false;
    bool m_shownBefore = false;
    QSize m_panel4Size { 705, 69 }; // as in the description, where the buttons are placed
};

extern TParabel *Parabel;
