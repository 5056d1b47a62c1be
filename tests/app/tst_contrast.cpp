// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphs/parabel.h"
#include "testsupport.h"
#include "triangle/trigform.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

// Every text of the exercise windows stands out from what is behind it by at least 4.5 : 1
// (WCAG AA), on a light desktop and on a dark one, in every mode, computed from the colours
// the controls are drawn in.
namespace {

double luminance(const QColor &colour)
{
    auto linear
        = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Edits and buttons fill their own face; a label shows what the nearest control that fills
// its background shows, at last the window.
QColor behind(const QWidget *widget, QPalette::ColorGroup group)
{
    if (qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractButton *>(widget))
        return widget->palette().color(group, widget->backgroundRole());
    for (; widget; widget = widget->parentWidget()) {
        if (widget->autoFillBackground() || widget->isWindow())
            return widget->palette().color(group, widget->backgroundRole());
    }
    return {};
}

// The text a control shows, null for none. An edit counts with or without text: the pupil
// types into it.
QString shownText(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text().isEmpty() ? QString() : label->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text().isEmpty() ? QStringLiteral("(field)") : edit->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text().isEmpty() ? QString() : button->text();
    return {};
}

// A desktop's palette from its few colours, shaded as Qt shades one.
QPalette desktopPalette(QColor window, QColor text, QColor base, QColor button)
{
    return QPalette(text, button, button.lighter(150), button.darker(150), button.darker(130), text,
                    text, base, window);
}

} // namespace

class TestContrast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void textsStandOut_data();
    void textsStandOut();

private:
    // Makes the windows and returns the one of the mode, shown, with a task, answers,
    // solutions or verdict and help marks where the mode has them.
    QWidget *open(const QString &mode);

    QPalette desktopDefault;
    ReplaceableRandom random;
    std::unique_ptr<TTrigForm> trigForm;
    std::unique_ptr<TParabel> parabel;
    QStringList messages;
};

void TestContrast::initTestCase()
{
    desktopDefault = QApplication::palette();
}

void TestContrast::cleanup()
{
    trigForm.reset();
    parabel.reset();
    QApplication::setPalette(desktopDefault);
}

QWidget *TestContrast::open(const QString &mode)
{
    trigForm = std::make_unique<TTrigForm>(random, germanLocale());
    trigForm->setShowMessage([this](const QString &text) { messages << text; });
    parabel = std::make_unique<TParabel>(random);
    messages.clear();
    auto typeIntoShownEdits = [](QWidget *window) {
        for (QLineEdit *edit : window->findChildren<QLineEdit *>()) {
            if (edit->isVisible())
                edit->setText(QStringLiteral("12,5"));
        }
    };
    if (mode == QLatin1String("Winkelfunktionen") || mode == QLatin1String("Sinussatz")) {
        const bool rw = mode == QLatin1String("Winkelfunktionen");
        trigForm->setMode(rw ? TriangleMode::RightAngled : TriangleMode::SineLaw);
        trigForm->show();
        random.setDraws(rw ? QList<int> { 0, 3, 8, 6, 2 } : QList<int> { 6, 3, 8, 6, 2, 3, 10 });
        trigForm->Button2Click();
        typeIntoShownEdits(trigForm.get());
        trigForm->Button1Click();
        trigForm->BitBtn1Click();
        return trigForm.get();
    }
    const bool expo = mode == QLatin1String("Exponentialfunktionen");
    parabel->setMode(expo ? GraphMode::Exponential : GraphMode::Power);
    parabel->show();
    if (mode != QLatin1String("Potenzfunktionen before the first task")) {
        random.setDraws(expo ? QList<int> { 1, 2, 1 } : QList<int> { 1, 4, 6, 0 });
        parabel->button3Click();
        typeIntoShownEdits(parabel.get());
        parabel->Button1Click();
        parabel->BitBtn1Click();
    }
    return parabel.get();
}

void TestContrast::textsStandOut_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("whileOpen"); // the desktop changes its colours while the window is up

    // As Qt's GTK theme gives them with GTK_THEME=Adwaita:dark, and KDE's Breeze Dark.
    const QPalette adwaitaDark = desktopPalette(QColor(0x32, 0x32, 0x32), QColor(0xf0, 0xf0, 0xf0),
                                                QColor(0x24, 0x24, 0x24), QColor(0x32, 0x32, 0x32));
    const QPalette breezeDark = desktopPalette(QColor(0x2a, 0x2e, 0x32), QColor(0xfc, 0xfc, 0xfc),
                                               QColor(0x1b, 0x1e, 0x20), QColor(0x31, 0x36, 0x3b));
    const struct
    {
        const char *name;
        QPalette palette;
        bool whileOpen;
    } desktops[] = {
        { "light", desktopDefault, false },
        { "Adwaita dark", adwaitaDark, false },
        { "Breeze Dark", breezeDark, false },
        { "Adwaita dark, switched to while open", adwaitaDark, true },
    };
    for (const char *mode :
         { "Winkelfunktionen", "Sinussatz", "Potenzfunktionen before the first task",
           "Potenzfunktionen", "Exponentialfunktionen" }) {
        for (const auto &desktop : desktops) {
            QTest::addRow("%s, %s", mode, desktop.name)
                << QString::fromUtf8(mode) << desktop.palette << desktop.whileOpen;
        }
    }
}

void TestContrast::textsStandOut()
{
    QFETCH(QString, mode);
    QFETCH(QPalette, palette);
    QFETCH(bool, whileOpen);

    if (!whileOpen)
        QApplication::setPalette(palette);
    QWidget *window = open(mode);
    if (whileOpen)
        QApplication::setPalette(palette);
    QCoreApplication::processEvents(); // the windows learn of a new palette from a posted event
    QCOMPARE(messages, QStringList());

    QStringList faint;
    QList<const QWidget *> measured;
    int texts = 0;
    double lowest = std::numeric_limits<double>::infinity();
    QString lowestText;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        const QString text = shownText(widget);
        if (!widget->isVisible() || text.isNull())
            continue;
        ++texts;
        measured << widget;
        // A window the pupil is not typing into must stay as readable.
        for (auto group : { QPalette::Active, QPalette::Inactive }) {
            const QColor ink = widget->palette().color(group, widget->foregroundRole());
            const QColor paper = behind(widget, group);
            const double ratio = contrast(ink, paper);
            const QString where = QStringLiteral("%1 \"%2\" %3 on %4: %5")
                                      .arg(widget->objectName(), text, ink.name(), paper.name())
                                      .arg(ratio, 0, 'f', 2);
            if (ratio < lowest) {
                lowest = ratio;
                lowestText = where;
            }
            if (ratio < 4.5 && !faint.contains(where))
                faint << where;
        }
    }
    qInfo("lowest contrast: %s", qPrintable(lowestText));
    QVERIFY(texts > 5);
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
    if (window == parabel.get()) {
        // The equation row of the mode was among the texts measured.
        const auto *row = window->findChild<QWidget *>(
            mode == QLatin1String("Exponentialfunktionen") ? "Panel4" : "Panel1");
        QVERIFY(row && row->isVisible());
        QVERIFY(std::any_of(measured.cbegin(), measured.cend(),
                            [row](const QWidget *w) { return row->isAncestorOf(w); }));
    } else {
        // The triangle window sets no colours of its own: it follows the desktop.
        QCOMPARE(window->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::Window));
    }
}

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
