// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphs/parabel.h"
#include "mainwindowtest.h"
#include "triangle/trigform.h"

#include <QtTest>

// Every topic can be solved with the keyboard alone: access keys press the buttons, Tab walks
// the answer fields in their order.
class TestKeyboard : public MainWindowTest
{
    Q_OBJECT

private slots:
    void triangleByKeyboard();
    void graphByKeyboard();
};

void TestKeyboard::triangleByKeyboard()
{
    // The right-angled example with the code "ab": c, α and β are asked.
    random.setDraws({ 0, 3, 8, 6, 2 });
    TTrigForm *TrigForm = &form->trigForm();
    TrigForm->setMode(TriangleMode::RightAngled);
    TrigForm->show();
    QVERIFY(waitForKeyboard(TrigForm));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    // An access key clicks its button a moment later, as a mouse click would look.
    QTRY_COMPARE(child<QLabel>(TrigForm, "Label1")->text(), QStringLiteral("a = 3,89 cm"));
    QVERIFY(child<QLineEdit>(TrigForm, "Edit1")->isHidden()
            && child<QLineEdit>(TrigForm, "Edit2")->isHidden());

    // Tab from the button row reaches the first asked field, then the next ones in order.
    child<QPushButton>(TrigForm, "Button2")->setFocus();
    QList<QWidget *> reached;
    for (int i = 0; i < 8 && reached.size() < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        if (qobject_cast<QLineEdit *>(focus) && !reached.contains(focus))
            reached << focus;
    }
    QCOMPARE(reached,
             (QList<QWidget *> { child<QLineEdit>(TrigForm, "Edit3"),
                                 child<QLineEdit>(TrigForm, "Edit4"),
                                 child<QLineEdit>(TrigForm, "Edit5") }));
    QTest::keyClicks(child<QLineEdit>(TrigForm, "Edit5"), "62,8");
    QTest::keyClick(child<QLineEdit>(TrigForm, "Edit5"), Qt::Key_Return); // presses nothing

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(child<QLabel>(TrigForm, "Label8")->text(), QStringLiteral("8,5 cm"));
    QCOMPARE(child<QLabel>(TrigForm, "Label10")->text(), QStringLiteral("62,8 °"));
    QCOMPARE(child<QLineEdit>(TrigForm, "Edit5")->text(), QStringLiteral("62,8"));

    QTest::keyClick(TrigForm, Qt::Key_Escape);
    QVERIFY(TrigForm->isHidden());
}

void TestKeyboard::graphByKeyboard()
{
    // Not mirrored, d = -1, e = 1, n = 2.
    random.setDraws({ 0, 4, 6, 0 });
    form->MenuItem6Click();
    TParabel *Parabel = &form->parabel();
    QVERIFY(waitForKeyboard(Parabel));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(!child<QLabel>(Parabel, "Label5")->isVisible()); // "Neu" hides the raised "2"
    child<QLineEdit>(Parabel, "Edit1")->setFocus();
    QTest::keyClick(child<QLineEdit>(Parabel, "Edit1"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(Parabel, "Edit2"));
    QTest::keyClicks(child<QLineEdit>(Parabel, "Edit2"), "-1");
    QTest::keyClick(child<QLineEdit>(Parabel, "Edit2"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(Parabel, "Edit3"));
    QTest::keyClicks(child<QLineEdit>(Parabel, "Edit3"), "1");
    QTest::keyClick(child<QLineEdit>(Parabel, "Edit3"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(Parabel, "Edit4"));
    QTest::keyClicks(child<QLineEdit>(Parabel, "Edit4"), "2");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(child<QLabel>(Parabel, "Label2")->text(),
                 QStringLiteral("Das Ergebnis ist richtig"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier); // "&ESC"
    QTRY_VERIFY(Parabel->isHidden());
}

WINDOW_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
