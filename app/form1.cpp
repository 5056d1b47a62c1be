#include "form1.h"

#include "graphs/parabel.h"
#include "triangle/trigform.h"

#include "common/randomsource.h"

#include <QApplication>
#include <QCloseEvent>

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent) : QMainWindow(parent)
{
    setupUi(this);
    // "&Voreinstellungen" stays a plain entry without handler.
    connect(MenuItem6, &QAction::triggered, this, &TForm1::MenuItem6Click);
    connect(MenuItem7, &QAction::triggered, this, &TForm1::MenuItem7Click);
    connect(MenuItem3, &QAction::triggered, this, &TForm1::MenuItem3Click);
    connect(MenuItem4, &QAction::triggered, this, &TForm1::MenuItem4Click);
}

void TForm1::MenuItem7Click()
{
    EXPO = true;
    Randomize();
    Parabel->setWindowTitle(QStringLiteral("Exponentialfunktionen"));
    Parabel->Button1->hide();
    Parabel->Label2->hide();
    Parabel->Panel1->hide();
    Parabel->Panel2->hide();
    Parabel->Panel3->hide();
    Parabel->Panel4->show();
    // A window that is open modeless cannot become modal: take it down and show it again,
    // so the main window is disabled as for the other modal topics.
    if (Parabel->isVisible())
        Parabel->hide();
    Parabel->exec();
}

void TForm1::nppanel()
{
    Parabel->Edit3->show();
    Parabel->Edit4->show();
    Parabel->Label4->show();
    Parabel->Label5->show();
    Parabel->Panel2->show();
    Parabel->Panel3->hide();
}

void TForm1::MenuItem3Click()
{
    TrigForm->RW = true;
    TrigForm->setWindowTitle(QStringLiteral("Winkelfunktionen im rechtwinkligen Dreieck"));
    TrigForm->exec();
}

void TForm1::MenuItem4Click()
{
    TrigForm->RW = false;
    TrigForm->setWindowTitle(QStringLiteral("Berechnungen mit Hilfe des Sinussatzes"));
    TrigForm->exec();
}

void TForm1::MenuItem6Click()
{
    EXPO = false;
    Randomize();
    Parabel->setWindowTitle(QStringLiteral("Potenzfunktionen"));
    Parabel->Panel4->hide();
    Parabel->Panel2->show();
    Parabel->Panel1->show();
    Parabel->Button1->show();
    Parabel->setWindowModality(Qt::NonModal);
    nppanel();
    Parabel->show();
    Parabel->raise();
    Parabel->activateWindow();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program, also while the graph window is open beside it.
    event->accept();
    QCoreApplication::quit();
}
