// SPDX-License-Identifier: GPL-3.0-or-later
// The program's platform on the desktop: Linux and Windows.
#include "common/platform.h"

#include <QDialog>
#include <QMessageBox>

void preparePlatform() { }

void showModal(QDialog &window)
{
    window.exec();
}

void showMessage(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::information(parent, title, text);
}

void speakOnPage(const QString &) { }
