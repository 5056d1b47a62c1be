#pragma once

#include "ui_ttrigform.h"

#include "common/point.h"
#include "triangle/trianglemodel.h"

#include <QDialog>

// The triangle window of the two geometry topics. It moves values between the task, built and
// checked in trianglemodel, and its controls.
class TTrigForm : public QDialog, public Ui::TTrigForm
{
    Q_OBJECT

public:
    explicit TTrigForm(QWidget *parent = nullptr);

    Point A; // model
    Point B; // pixels once a task is built
    Point C; // model
    double ALPHA = 0; // degrees
    double BETA = 0;
    double GAMMA = 0;
    double LA = 0; // exercise centimetres
    double LB = 0;
    double LC = 0;
    STR2 W;
    bool RW = false; // true: right-angled mode, false: sine-law mode; written by the menu

    // Shows "Fehler"; replaceable so that a test need not close a message box.
    MessageFunction ShowMessage;

    void Button2Click();
    void Button1Click();
    void BitBtn1Click();
    void formreset();
    void auswahl();
    Point trafo(Point P) const;
    double laenge(Point U, Point V) const;
    double laenge1(Point U, Point V) const;
    double laenge2(Point U, Point V) const;
    void FormCreate();

    // The mode that built the task on show (None before the first "Neu").
    TaskKind taskKind() const { return m_kind; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    TriangleTask task() const;
    void setTask(const TriangleTask &task);
    void setLabel(QLabel *label, const QString &text);
    void describePicture();
    void nameSolutionLabels();
    void focusFirstAnswerField();

    TaskKind m_kind = TaskKind::None;
    bool m_shownBefore = false;
    QRect m_drawnArea; // the drawing area's geometry when the task on show was drawn
};

extern TTrigForm *TrigForm;
