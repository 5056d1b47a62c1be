#include "app/form1.h"
#include "app/startup.h"
#include "common/randomsource.h"
#include "graphs/parabel.h"
#include "triangle/trigform.h"

#include <QtTest>

// Every topic can be solved with the keyboard alone: access keys press the buttons, Tab walks
// the answer fields in their order.
class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void triangleByKeyboard();
    void graphByKeyboard();
};

void TestKeyboard::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    createWindows();
    showMainWindow();
}

void TestKeyboard::triangleByKeyboard()
{
    // The right-angled example with the code "ab": c, α and β are asked.
    ScriptedRandom draws({ 0, 3, 8, 6, 2 });
    setRandomSource(&draws);
    TrigForm->RW = true;
    TrigForm->show();
    QVERIFY(QTest::qWaitForWindowActive(TrigForm));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    // An access key clicks its button a moment later, as a mouse click would look.
    QTRY_COMPARE(TrigForm->Label1->text(), QStringLiteral("a = 3,89 cm"));
    QVERIFY(TrigForm->Edit1->isHidden() && TrigForm->Edit2->isHidden());

    // Tab from the button row reaches the first asked field, then the next ones in order.
    TrigForm->Button2->setFocus();
    QList<QWidget *> reached;
    for (int i = 0; i < 8 && reached.size() < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        if (qobject_cast<QLineEdit *>(focus) && !reached.contains(focus))
            reached << focus;
    }
    QCOMPARE(reached, (QList<QWidget *> { TrigForm->Edit3, TrigForm->Edit4, TrigForm->Edit5 }));
    QTest::keyClicks(TrigForm->Edit5, "62,8");
    QTest::keyClick(TrigForm->Edit5, Qt::Key_Return); // presses nothing

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(TrigForm->Label8->text(), QStringLiteral("8,5 cm"));
    QCOMPARE(TrigForm->Label10->text(), QStringLiteral("62,8 °"));
    QCOMPARE(TrigForm->Edit5->text(), QStringLiteral("62,8"));

    QTest::keyClick(TrigForm, Qt::Key_Escape);
    QVERIFY(TrigForm->isHidden());
    setRandomSource(nullptr);
}

void TestKeyboard::graphByKeyboard()
{
    // Not mirrored, d = -1, e = 1, n = 2.
    ScriptedRandom draws({ 0, 4, 6, 0 });
    setRandomSource(&draws);
    Form1->MenuItem6Click();
    QVERIFY(QTest::qWaitForWindowActive(Parabel));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(!Parabel->Label5->isVisible()); // "Neu" hides the raised "2"
    Parabel->Edit1->setFocus();
    QTest::keyClick(Parabel->Edit1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Parabel->Edit2);
    QTest::keyClicks(Parabel->Edit2, "-1");
    QTest::keyClick(Parabel->Edit2, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Parabel->Edit3);
    QTest::keyClicks(Parabel->Edit3, "1");
    QTest::keyClick(Parabel->Edit3, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Parabel->Edit4);
    QTest::keyClicks(Parabel->Edit4, "2");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(Parabel->Label2->text(), QStringLiteral("Das Ergebnis ist richtig"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier); // "&ESC"
    QTRY_VERIFY(Parabel->isHidden());
    setRandomSource(nullptr);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
