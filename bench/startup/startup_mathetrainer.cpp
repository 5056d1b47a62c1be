// The program's own start-up (as app/main.cpp), with the first-paint probe on the main window.
#include "app/form1.h"
#include "app/startup.h"
#include "firstpaint.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    createWindows();
    FirstPaintProbe probe(Form1);
    showMainWindow();
    return QApplication::exec();
}
