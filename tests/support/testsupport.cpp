#include "testsupport.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

QLocale germanLocale()
{
    return QLocale(QLocale::German, QLocale::Germany);
}

void whileModal(const std::function<void(QWidget *modal)> &inside)
{
    QTimer::singleShot(0, [inside] {
        QWidget *modal = QApplication::activeModalWidget();
        inside(modal);
        if (modal)
            modal->close();
    });
}
