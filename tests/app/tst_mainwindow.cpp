#include "app/form1.h"
#include "app/startup.h"
#include "common/randomsource.h"
#include "graphs/parabel.h"
#include "triangle/trigform.h"

#include <QtTest>

#include <functional>

namespace {

// Counts the reseedings of the program's generator.
class CountingRandom final : public RandomSource
{
public:
    int random(int n) override { return n > 1 ? n / 2 : 0; }
    void randomize() override { ++reseeds; }
    int reseeds = 0;
};

CountingRandom counting;

// Runs `inside` once the modal window is up, then closes it; exec() of the menu handler
// returns. Failures inside are recorded, not asserted, since QVERIFY only leaves the lambda.
void whileModal(const std::function<void(QWidget *modal)> &inside)
{
    QTimer::singleShot(0, [inside] {
        QWidget *modal = QApplication::activeModalWidget();
        inside(modal);
        if (modal)
            modal->close();
    });
}

QStringList visibleControls()
{
    QStringList names;
    const QList<QWidget *> controls
        = { Parabel->Panel1, Parabel->Panel2, Parabel->Panel3, Parabel->Panel4, Parabel->Button1,
            Parabel->Edit3,  Parabel->Edit4,  Parabel->Label2, Parabel->Label4, Parabel->Label5 };
    for (QWidget *w : controls) {
        if (!w->isHidden())
            names << w->objectName();
    }
    return names;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void layout();
    void menuEntries_data();
    void menuEntries();
    void voreinstellungenDoesNothing();
    void modes_data();
    void modes();
    void functionVisibility_data();
    void functionVisibility();
    void exponentialWhileModelessOpen();
    void windowsKeepTheirState();
    void geometryEntryBlocksModelessGraphWindow();
};

void TestMainWindow::initTestCase()
{
    setRandomSource(&counting);
    createWindows();
    QCOMPARE(counting.reseeds, 1); // the triangle window's create handler
    QVERIFY(Form1 && TrigForm && Parabel);
    QVERIFY(Form1->isHidden() && TrigForm->isHidden() && Parabel->isHidden());
    QVERIFY(Form1->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(!TrigForm->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(!Parabel->testAttribute(Qt::WA_QuitOnClose));
    showMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

void TestMainWindow::cleanup()
{
    Parabel->hide();
    TrigForm->hide();
}

void TestMainWindow::layout()
{
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(Form1->size(), QSize(681, 451));
    QCOMPARE(Form1->menuBar(), Form1->MainMenu1);
    const QRect screen = Form1->screen()->availableGeometry();
    QVERIFY(qAbs(Form1->geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(Form1->geometry().center().y() - screen.center().y()) <= 1);
    // Set just after the first paint, for every window.
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(TrigForm->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

void TestMainWindow::menuEntries_data()
{
    QTest::addColumn<QString>("topLevel");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("Voreinstellungen") << "&Voreinstellungen" << QStringList();
    QTest::newRow("Funktionen") << "&Funktionen"
                                << QStringList { "&Potenzfunktionen", "&Exponentialfunktionen" };
    QTest::newRow("Geometrie") << "&Geometrie"
                               << QStringList { "&Winkelfunktionen im rechtwinkligen Dreieck",
                                                "&Berechnungen mit Hilfe des Sinussatzes" };
}

void TestMainWindow::menuEntries()
{
    QFETCH(QString, topLevel);
    QFETCH(QStringList, entries);

    QStringList order;
    QAction *found = nullptr;
    for (QAction *action : Form1->MainMenu1->actions()) {
        order << action->text();
        if (action->text() == topLevel)
            found = action;
    }
    QCOMPARE(order, (QStringList { "&Voreinstellungen", "&Funktionen", "&Geometrie" }));
    QVERIFY(found);
    QStringList sub;
    if (found->menu()) {
        for (QAction *action : found->menu()->actions())
            sub << action->text();
    }
    QCOMPARE(sub, entries);
}

void TestMainWindow::voreinstellungenDoesNothing()
{
    const bool expoBefore = EXPO;
    const bool rwBefore = TrigForm->RW;
    Form1->MenuItem1->trigger();
    QTest::qWait(10);
    QCOMPARE(EXPO, expoBefore);
    QCOMPARE(TrigForm->RW, rwBefore);
    QVERIFY(TrigForm->isHidden());
    QVERIFY(Parabel->isHidden());
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMainWindow::modes_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("modal");
    QTest::addColumn<bool>("triangle");
    QTest::addColumn<bool>("flag"); // RW for the triangle window, EXPO for the graph window
    QTest::addColumn<int>("reseeds");

    // The function entries reseed the generator each time, the geometry entries never.
    QTest::newRow("Potenzfunktionen") << "MenuItem6"
                                      << "Potenzfunktionen" << false << false << false << 1;
    QTest::newRow("Exponentialfunktionen") << "MenuItem7"
                                           << "Exponentialfunktionen" << true << false << true << 1;
    QTest::newRow("Winkelfunktionen")
        << "MenuItem3"
        << "Winkelfunktionen im rechtwinkligen Dreieck" << true << true << true << 0;
    QTest::newRow("Sinussatz") << "MenuItem4"
                               << "Berechnungen mit Hilfe des Sinussatzes" << true << true << false
                               << 0;
}

void TestMainWindow::modes()
{
    QFETCH(QString, entry);
    QFETCH(QString, caption);
    QFETCH(bool, modal);
    QFETCH(bool, triangle);
    QFETCH(bool, flag);
    QFETCH(int, reseeds);

    QWidget *window = triangle ? static_cast<QWidget *>(TrigForm) : static_cast<QWidget *>(Parabel);
    // Start from the opposite mode, so the entry must write the flag.
    if (triangle)
        TrigForm->RW = !flag;
    else
        EXPO = !flag;

    QAction *action = Form1->findChild<QAction *>(entry);
    QVERIFY(action);
    bool sawModal = false;
    QString seenCaption;
    bool seenFlag = !flag;
    const int reseedsBefore = counting.reseeds;
    if (modal) {
        whileModal([&](QWidget *m) {
            sawModal = (m == window);
            seenCaption = window->windowTitle();
            seenFlag = triangle ? TrigForm->RW : EXPO;
        });
        action->trigger(); // returns when the window is closed
        QVERIFY(window->isHidden());
    } else {
        action->trigger();
        QVERIFY(window->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        seenCaption = window->windowTitle();
        seenFlag = EXPO;
    }
    QCOMPARE(sawModal, modal);
    QCOMPARE(seenCaption, caption);
    QCOMPARE(seenFlag, flag);
    QCOMPARE(counting.reseeds - reseedsBefore, reseeds);
}

void TestMainWindow::functionVisibility_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("hiddenBefore");
    QTest::addColumn<QStringList>("visible");

    const QStringList power { "Panel1", "Panel2", "Button1", "Edit3",
                              "Edit4",  "Label2", "Label4",  "Label5" };
    QTest::newRow("power from the stored state")
        << QStringList { "MenuItem6" } << QStringList() << power;
    // Edit3, Edit4, Label4 and Label5 are not touched by the exponential entry.
    QTest::newRow("exponential leaves the power row's fields")
        << QStringList { "MenuItem7" } << QStringList { "Edit3", "Label5" }
        << QStringList { "Panel4", "Edit4", "Label4" };
    // Label2 stays hidden until the window shows it itself.
    QTest::newRow("power after exponential")
        << QStringList { "MenuItem7", "MenuItem6" } << QStringList()
        << QStringList { "Panel1", "Panel2", "Button1", "Edit3", "Edit4", "Label4", "Label5" };
    QTest::newRow("power shows what was hidden")
        << QStringList { "MenuItem6" }
        << QStringList { "Edit3", "Edit4", "Label4", "Label5", "Panel2", "Panel1", "Button1" }
        << power;
}

void TestMainWindow::functionVisibility()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, hiddenBefore);
    QFETCH(QStringList, visible);

    // The state a fresh window has: every control shown but Panel3 and Panel4.
    for (QWidget *w : Parabel->findChildren<QWidget *>())
        w->setHidden(false);
    Parabel->Panel3->hide();
    Parabel->Panel4->hide();
    for (const QString &name : hiddenBefore)
        Parabel->findChild<QWidget *>(name)->hide();

    QStringList seen;
    for (const QString &entry : entries) {
        QAction *action = Form1->findChild<QAction *>(entry);
        if (entry == QLatin1String("MenuItem7")) {
            whileModal([&](QWidget *) { seen = visibleControls(); });
            action->trigger();
        } else {
            action->trigger();
            seen = visibleControls();
        }
    }
    QCOMPARE(seen, visible);
}

void TestMainWindow::exponentialWhileModelessOpen()
{
    Form1->MenuItem6->trigger();
    QVERIFY(Parabel->isVisible());
    bool modal = false;
    whileModal([&](QWidget *m) { modal = (m == Parabel) && Parabel->isVisible(); });
    Form1->MenuItem7->trigger();
    QVERIFY(modal);
    QVERIFY(Parabel->isHidden());
    QVERIFY(!QApplication::activeModalWidget());
    // The graph window can be shown modeless again afterwards.
    Form1->MenuItem6->trigger();
    QVERIFY(Parabel->isVisible());
    QVERIFY(!Parabel->isModal());
}

void TestMainWindow::windowsKeepTheirState()
{
    Form1->MenuItem6->trigger();
    Parabel->Edit3->setText(QStringLiteral("-2"));
    Parabel->hide();
    Form1->MenuItem6->trigger();
    QCOMPARE(Parabel->Edit3->text(), QStringLiteral("-2"));

    const QList<QLineEdit *> edits = TrigForm->findChildren<QLineEdit *>();
    QVERIFY(!edits.isEmpty());
    QLineEdit *edit = edits.first();
    edit->setText(QStringLiteral("7,5"));
    whileModal([](QWidget *) {});
    Form1->MenuItem3->trigger();
    whileModal([](QWidget *) {});
    Form1->MenuItem4->trigger();
    QCOMPARE(edit->text(), QStringLiteral("7,5"));
}

void TestMainWindow::geometryEntryBlocksModelessGraphWindow()
{
    Form1->MenuItem6->trigger();
    QVERIFY(Parabel->isVisible());
    bool blocked = false;
    whileModal([&](QWidget *m) {
        blocked = (m == TrigForm) && TrigForm->isModal()
            && TrigForm->windowModality() == Qt::ApplicationModal;
    });
    Form1->MenuItem3->trigger();
    QVERIFY(blocked);
    QVERIFY(Parabel->isVisible());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
