// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QMainWindow>

#include <memory>

class RandomSource;
class TParabel;
class TTrigForm;

namespace Ui {
class TForm1;
}

// The main window: nothing but its menu bar, which puts an exercise window into a mode and
// shows it. It makes each exercise window when the menu first needs it, and owns it.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    // The exercise windows take their draws from random, which must outlive this window, and
    // write and speak numbers in locale.
    explicit TForm1(RandomSource &random, const QLocale &locale = QLocale(),
                    QWidget *parent = nullptr);
    ~TForm1() override;

    void MenuItem7Click();
    void MenuItem3Click();
    void MenuItem4Click();
    void MenuItem6Click();

    TTrigForm &trigForm();
    TParabel &parabel();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<Ui::TForm1> ui;
    RandomSource &m_random;
    QLocale m_locale;
    std::unique_ptr<TTrigForm> TrigForm;
    std::unique_ptr<TParabel> Parabel;
};
