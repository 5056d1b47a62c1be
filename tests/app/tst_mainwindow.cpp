// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form1.h"
#include "app/startup.h"
#include "graphs/parabel.h"
#include "testsupport.h"
#include "triangle/trigform.h"

#include <QtTest>

#include <memory>

namespace {

// Lists the controls in the fixed order below. The expected lists of functionVisibility_data()
// must keep that order, because whole lists are compared.
QStringList visibleControls(const TParabel &window)
{
    QStringList names;
    for (const char *name : { "Panel1", "Panel2", "Panel3", "Panel4", "Button1", "Edit3", "Edit4",
                              "Label2", "Label4", "Label5" }) {
        // isHidden() looks at the control's own state only. A label in a hidden panel or window
        // still counts here, where isVisible() would leave it out.
        if (!child(&window, name)->isHidden())
            names << QLatin1String(name);
    }
    return names;
}

} // namespace

// Drives the main window through its menu entries and checks which window opens, in which mode and
// whether modally. Qt Test runs init() and cleanup() around each test function and each data row,
// so no test sees windows that an earlier one made.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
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

private:
    QAction *entry(const char *name) const { return child<QAction>(form.get(), name); }

    // The form draws from this object, so it is declared first and destroyed last. It is not
    // renewed between tests: its reseed count carries over, and tests compare differences instead
    // of totals.
    ReplaceableRandom random;
    std::unique_ptr<TForm1> form;
};

void TestMainWindow::init()
{
    form = std::make_unique<TForm1>(random, germanLocale());
    QVERIFY(form->testAttribute(Qt::WA_QuitOnClose));
    showMainWindow(*form);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void TestMainWindow::cleanup()
{
    form.reset();
}

void TestMainWindow::layout()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(form->size(), QSize(681, 451));
    QCOMPARE(form->menuBar(), child<QMenuBar>(form.get(), "MainMenu1"));
    if (!desktopPlacesWindows()) {
        const QRect screen = form->screen()->availableGeometry();
        // One pixel of tolerance, because the space left over may not halve evenly. On a screen
        // 1920 wide, a width of 681 leaves 1239: a left edge of 619 or 620 puts the window's
        // centre at 959 or 960, against 959 for the screen.
        QVERIFY(qAbs(form->geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(form->geometry().center().y() - screen.center().y()) <= 1);
    }
    // Only the main window keeps the program alive.
    QVERIFY(!form->trigForm().testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(!form->parabel().testAttribute(Qt::WA_QuitOnClose));
    // The application icon is every window's icon.
    setApplicationIcon();
    // Copies of one icon share a cacheKey(), so equal keys show that the window has no other icon
    // of its own. Two null icons would both give 0, so the application icon has to be set first.
    QCOMPARE(form->trigForm().windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

void TestMainWindow::menuEntries_data()
{
    QTest::addColumn<QString>("topLevel");
    QTest::addColumn<QStringList>("entries");

    // The empty list stands for an entry without a submenu: menuEntries() collects nothing when
    // menu() is null.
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
    for (QAction *action : form->menuBar()->actions()) {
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
    // Asking for the triangle window can make it, and making it seeds the generator. So it is
    // fetched before the reseed count is read; otherwise that seeding would look like an effect of
    // the entry.
    const TTrigForm &triangle = form->trigForm();
    const TParabel &graph = form->parabel();
    const TriangleMode triangleMode = triangle.mode();
    const GraphMode graphMode = graph.mode();
    const int reseeds = random.reseeds();
    entry("MenuItem1")->trigger();
    QTest::qWait(10);
    QCOMPARE(triangle.mode(), triangleMode);
    QCOMPARE(graph.mode(), graphMode);
    QCOMPARE(random.reseeds(), reseeds);
    QVERIFY(triangle.isHidden());
    QVERIFY(graph.isHidden());
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMainWindow::modes_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("modal");
    QTest::addColumn<bool>("triangle");
    QTest::addColumn<int>("mode"); // TriangleMode or GraphMode
    QTest::addColumn<int>("reseedsFirst");
    QTest::addColumn<int>("reseedsAgain");

    // The function entries reseed the generator each time; the geometry entries never, but the
    // triangle window seeds it when the first of them makes it.
    QTest::newRow("Potenzfunktionen")
        << "MenuItem6"
        << "Potenzfunktionen" << false << false << int(GraphMode::Power) << 1 << 1;
    QTest::newRow("Exponentialfunktionen")
        << "MenuItem7"
        << "Exponentialfunktionen" << true << false << int(GraphMode::Exponential) << 1 << 1;
    QTest::newRow("Winkelfunktionen") << "MenuItem3"
                                      << "Winkelfunktionen im rechtwinkligen Dreieck" << true
                                      << true << int(TriangleMode::RightAngled) << 1 << 0;
    QTest::newRow("Sinussatz") << "MenuItem4"
                               << "Berechnungen mit Hilfe des Sinussatzes" << true << true
                               << int(TriangleMode::SineLaw) << 1 << 0;
}

// Triggers the same entry twice, with the window hidden and switched to the other mode in between.
// The second pass shows that the entry sets the mode itself, and that a geometry entry reseeds
// once at first and then no more.
void TestMainWindow::modes()
{
    QFETCH(QString, entry);
    QFETCH(QString, caption);
    QFETCH(bool, modal);
    QFETCH(bool, triangle);
    QFETCH(int, mode);
    QFETCH(int, reseedsFirst);
    QFETCH(int, reseedsAgain);

    // Asked only after the entry: the window is made when the menu first needs it.
    const auto window = [&]() -> QWidget * {
        return triangle ? static_cast<QWidget *>(&form->trigForm()) : &form->parabel();
    };
    const auto windowMode = [&]() -> int {
        return triangle ? int(form->trigForm().mode()) : int(form->parabel().mode());
    };
    // QFETCH has declared a local string named entry, which hides the method; this-> reaches it.
    QAction *action = this->entry(qPrintable(entry));
    for (int reseeds : { reseedsFirst, reseedsAgain }) {
        bool sawModal = false;
        QString seenCaption;
        int seenMode = -1;
        // Read before the first call of window(). In a geometry row that call could make the
        // window, and its seeding would already be in the starting count: the first pass would
        // find 0 instead of 1.
        const int reseedsBefore = random.reseeds();
        if (modal) {
            // Has to be set up before trigger(), which blocks while the modal window is open. The
            // callback only stores what it sees, because a failing QCOMPARE inside it would leave
            // the callback and not the test.
            whileModal([&](QWidget *m) {
                sawModal = (m == window());
                seenCaption = window()->windowTitle();
                seenMode = windowMode();
            });
            action->trigger(); // returns when the window is closed
            QVERIFY(window()->isHidden());
        } else {
            action->trigger();
            QVERIFY(window()->isVisible());
            QVERIFY(!QApplication::activeModalWidget());
            seenCaption = window()->windowTitle();
            seenMode = windowMode();
        }
        QCOMPARE(sawModal, modal);
        QCOMPARE(seenCaption, caption);
        QCOMPARE(seenMode, mode);
        QCOMPARE(random.reseeds() - reseedsBefore, reseeds);
        // Put the window into the other mode, so that the entry must switch it back.
        window()->hide();
        // Turns 0 into 1 and 1 into 0, so the two modes of each enum have to have these values.
        if (triangle)
            form->trigForm().setMode(TriangleMode(1 - mode));
        else
            form->parabel().setMode(GraphMode(1 - mode));
    }
}

void TestMainWindow::functionVisibility_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("hiddenBefore");
    QTest::addColumn<QStringList>("visible");

    const QStringList power { "Panel1", "Panel2", "Button1", "Edit3",
                              "Edit4",  "Label2", "Label4",  "Label5" };
    QTest::newRow("power from a fresh window")
        << QStringList { "MenuItem6" } << QStringList() << power;
    // Edit3, Edit4, Label4 and Label5 are not touched by the exponential entry (a fresh window
    // hides Edit4 until a power task shows it).
    QTest::newRow("exponential leaves the power row's fields")
        << QStringList { "MenuItem7" } << QStringList { "Edit3", "Label5" }
        << QStringList { "Panel4", "Label4" };
    // Label2 stays hidden until the window shows it itself.
    QTest::newRow("power after exponential")
        << QStringList { "MenuItem7", "MenuItem6" } << QStringList()
        << QStringList { "Panel1", "Panel2", "Button1", "Edit3", "Edit4", "Label4", "Label5" };
    QTest::newRow("power shows what was hidden")
        << QStringList { "MenuItem6" }
        << QStringList { "Edit3", "Edit4", "Label4", "Label5", "Panel2", "Panel1", "Button1" }
        << power;
}

// Each entry overwrites seen, so only the state after the last one is compared. In the exponential
// row Edit3 and Label5 are hidden first and Label4 is not; the result Panel4, Label4 shows that
// the entry neither brings the first two back nor hides the third.
void TestMainWindow::functionVisibility()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, hiddenBefore);
    QFETCH(QStringList, visible);

    // A fresh window shows every control but Panel3, Panel4 and the exponent field Edit4.
    TParabel &graph = form->parabel();
    for (const QString &name : hiddenBefore)
        child(&graph, name)->hide();

    QStringList seen;
    for (const QString &name : entries) {
        QAction *action = entry(qPrintable(name));
        if (name == QLatin1String("MenuItem7")) {
            whileModal([&](QWidget *) { seen = visibleControls(graph); });
            action->trigger();
        } else {
            action->trigger();
            seen = visibleControls(graph);
        }
    }
    QCOMPARE(seen, visible);
}

void TestMainWindow::exponentialWhileModelessOpen()
{
    entry("MenuItem6")->trigger();
    TParabel &graph = form->parabel();
    QVERIFY(graph.isVisible());
    bool modal = false;
    // The window is already open modeless. The entry has to make this same window modal, and
    // closing it leaves it hidden, not back in its modeless state.
    whileModal([&](QWidget *m) { modal = (m == &graph) && graph.isVisible(); });
    entry("MenuItem7")->trigger();
    QVERIFY(modal);
    QVERIFY(graph.isHidden());
    QVERIFY(!QApplication::activeModalWidget());
    // The graph window can be shown modeless again afterwards.
    entry("MenuItem6")->trigger();
    QVERIFY(graph.isVisible());
    // The modal showing must not leave its modality behind, or the graph window would block the
    // main window.
    QVERIFY(!graph.isModal());
}

void TestMainWindow::windowsKeepTheirState()
{
    entry("MenuItem6")->trigger();
    TParabel &graph = form->parabel();
    child<QLineEdit>(&graph, "Edit3")->setText(QStringLiteral("-2"));
    graph.hide();
    entry("MenuItem6")->trigger();
    QCOMPARE(child<QLineEdit>(&graph, "Edit3")->text(), QStringLiteral("-2"));

    // The pointer stays good over both entries only because they reuse this window. The text has
    // to survive the change between the two modes.
    QLineEdit *edit = child<QLineEdit>(&form->trigForm(), "Edit1");
    edit->setText(QStringLiteral("7,5"));
    whileModal([](QWidget *) {});
    entry("MenuItem3")->trigger();
    whileModal([](QWidget *) {});
    entry("MenuItem4")->trigger();
    QCOMPARE(edit->text(), QStringLiteral("7,5"));
}

void TestMainWindow::geometryEntryBlocksModelessGraphWindow()
{
    entry("MenuItem6")->trigger();
    QVERIFY(form->parabel().isVisible());
    bool blocked = false;
    // The window is modal only while the entry is running, so this is read inside the callback.
    // Application modality blocks input to the graph window too, which must nevertheless stay
    // visible.
    whileModal([&](QWidget *m) {
        TTrigForm &triangle = form->trigForm();
        blocked = (m == &triangle) && triangle.isModal()
            && triangle.windowModality() == Qt::ApplicationModal;
    });
    entry("MenuItem3")->trigger();
    QVERIFY(blocked);
    QVERIFY(form->parabel().isVisible());
}

WINDOW_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
