// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include "app/mainicon.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

void setApplicationIcon()
{
    QApplication::setWindowIcon(mainIcon());
}

void showMainWindow(QWidget &window)
{
    const QRect screen = window.screen()->availableGeometry();
    window.setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), screen));
    window.show();
}
