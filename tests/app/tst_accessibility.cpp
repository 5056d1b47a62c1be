// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphs/parabel.h"
#include "mainwindowtest.h"
#include "triangle/trigform.h"

#include <QAccessible>
#include <QtTest>

// What a screen reader reaches through Qt's accessibility interface: every input named, every
// button, label and menu entry found by its text, every topic opened through its menu entry.
namespace {

// Lists a node before its children, depth first, so a search through the list meets an outer
// control before what it contains.
void walk(QAccessibleInterface *iface, QList<QAccessibleInterface *> &out, int depth = 0)
{
    // The root has depth 0, so nodes down to depth 20 are listed and deeper ones are dropped,
    // which ends the recursion even if the interfaces form a loop. A null child is skipped here,
    // so the list holds no null pointers.
    if (!iface || depth > 20)
        return;
    out << iface;
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), out, depth + 1);
}

// The interfaces belong to Qt's accessibility cache, so callers must not delete them or keep them
// beyond the life of their widgets. A root without an interface gives an empty list.
QList<QAccessibleInterface *> tree(QObject *root)
{
    QList<QAccessibleInterface *> out;
    walk(QAccessible::queryAccessibleInterface(root), out);
    return out;
}

// The name must match exactly, without trimming, and the first match in tree order is returned.
// Comparing the role as well keeps a label or button with the same text from being taken for the
// menu entry.
QAccessibleInterface *findByName(QObject *root, const QString &name, QAccessible::Role role)
{
    for (QAccessibleInterface *iface : tree(root)) {
        if (iface->role() == role && iface->text(QAccessible::Name) == name)
            return iface;
    }
    return nullptr;
}

} // namespace

// Qt Test runs each private slot as a test, calling it once per row of the slot with the same name
// plus "_data". The helper window() is no slot, so it is not run as a test.
class TestAccessibility : public MainWindowTest
{
    Q_OBJECT

private slots:
    void noNamelessInput_data();
    void noNamelessInput();
    void controlsFoundByText_data();
    void controlsFoundByText();
    void topicsOpenThroughTheMenu_data();
    void topicsOpenThroughTheMenu();

private:
    // The window a row names, made as the menu would make it.
    QWidget *window(const QString &name);
};

// Any name other than the two tested here yields the main window, so a misspelt name in a row
// would quietly test that one.
QWidget *TestAccessibility::window(const QString &name)
{
    if (name == QLatin1String("TrigForm"))
        return &form->trigForm();
    if (name == QLatin1String("Parabel"))
        return &form->parabel();
    return form.get();
}

void TestAccessibility::noNamelessInput_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "Form1";
    QTest::newRow("triangle window") << "TrigForm";
    QTest::newRow("graph window") << "Parabel";
}

void TestAccessibility::noNamelessInput()
{
    QFETCH(QString, window);
    // QFETCH has declared a local variable called window, which hides the method; this-> reaches
    // the method.
    QWidget *root = this->window(window);
    root->show();
    // The graph window's two rows are never shown together; both must be named.
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isWindow()) // not the menus' popups
            w->setHidden(false);
    }
    QStringList nameless;
    int inputs = 0;
    for (QAccessibleInterface *iface : tree(root)) {
        const QAccessible::Role role = iface->role();
        const bool input = role == QAccessible::EditableText || role == QAccessible::PushButton
            || role == QAccessible::MenuItem || role == QAccessible::CheckBox
            || role == QAccessible::SpinBox || role == QAccessible::ComboBox;
        if (!input)
            continue;
        ++inputs;
        // A name of spaces alone counts as missing. An interface without a QObject is recorded as
        // "?", so it still makes the list non-empty and fails the test.
        if (iface->text(QAccessible::Name).trimmed().isEmpty())
            nameless << (iface->object() ? iface->object()->objectName() : QStringLiteral("?"));
    }
    // With an empty tree no nameless input would be found either, and the comparison below would
    // pass without having tested anything.
    QVERIFY(inputs > 0);
    QCOMPARE(nameless, QStringList());
}

void TestAccessibility::controlsFoundByText_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");

    // The role column is declared as int, and Qt Test requires the type of the value to match its
    // column, so the enum values pass through int constants.
    const int button = QAccessible::PushButton;
    const int label = QAccessible::StaticText;
    const int item = QAccessible::MenuItem;
    QTest::newRow("Voreinstellungen") << "Form1"
                                      << "Voreinstellungen" << item;
    QTest::newRow("Funktionen") << "Form1"
                                << "Funktionen" << item;
    QTest::newRow("Potenzfunktionen") << "Form1"
                                      << "Potenzfunktionen" << item;
    QTest::newRow("Exponentialfunktionen") << "Form1"
                                           << "Exponentialfunktionen" << item;
    QTest::newRow("Geometrie") << "Form1"
                               << "Geometrie" << item;
    // The first text only labels the row in the test output; the text searched for is the full
    // menu entry in the second column.
    QTest::newRow("Winkelfunktionen") << "Form1"
                                      << "Winkelfunktionen im rechtwinkligen Dreieck" << item;
    QTest::newRow("Sinussatz") << "Form1"
                               << "Berechnungen mit Hilfe des Sinussatzes" << item;
    QTest::newRow("triangle Neu") << "TrigForm"
                                  << "Neu" << button;
    QTest::newRow("triangle Hilfe") << "TrigForm"
                                    << "Hilfe" << button;
    QTest::newRow("triangle Prüfen") << "TrigForm"
                                     << "Prüfen" << button;
    QTest::newRow("triangle Abbrechen") << "TrigForm"
                                        << "Abbrechen" << button;
    QTest::newRow("row a") << "TrigForm"
                           << "a =" << label;
    QTest::newRow("row γ") << "TrigForm"
                           << "γ =" << label;
    QTest::newRow("graph Neu") << "Parabel"
                               << "Neu" << button;
    QTest::newRow("graph Prüfen") << "Parabel"
                                  << "Prüfen" << button;
    QTest::newRow("graph ESC") << "Parabel"
                               << "ESC" << button;
    QTest::newRow("graph Schließen") << "Parabel"
                                     << "Schließen" << button;
    QTest::newRow("graph Hilfe") << "Parabel"
                                 << "Hilfe" << button;
    QTest::newRow("f(x) =") << "Parabel"
                            << "f(x) =" << label;
}

void TestAccessibility::controlsFoundByText()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(int, role);
    QWidget *root = this->window(window);
    // findChildren leaves out the root itself, so this unhides the controls of both graph rows
    // without showing the window.
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isWindow()) // not the menus' popups
            w->setHidden(false);
    }
    QAccessibleInterface *found = nullptr;
    for (QAccessibleInterface *iface : tree(root)) {
        // The loop runs on after a match, so the last one is kept. That is enough because only its
        // existence is tested: "Neu" in either graph row satisfies the row "graph Neu".
        if (iface->role() == role && iface->text(QAccessible::Name).trimmed() == name)
            found = iface;
    }
    QVERIFY2(found, qPrintable(name));
}

void TestAccessibility::topicsOpenThroughTheMenu_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("caption");
    // Says how the opened window is observed: true reads the caption from the active modal window
    // through whileModal, false reads it from the graph window directly.
    QTest::addColumn<bool>("modal");

    QTest::newRow("Potenzfunktionen") << "Potenzfunktionen"
                                      << "Potenzfunktionen" << false;
    QTest::newRow("Exponentialfunktionen") << "Exponentialfunktionen"
                                           << "Exponentialfunktionen" << true;
    QTest::newRow("Winkelfunktionen") << "Winkelfunktionen im rechtwinkligen Dreieck"
                                      << "Winkelfunktionen im rechtwinkligen Dreieck" << true;
    QTest::newRow("Sinussatz") << "Berechnungen mit Hilfe des Sinussatzes"
                               << "Berechnungen mit Hilfe des Sinussatzes" << true;
}

void TestAccessibility::topicsOpenThroughTheMenu()
{
    QFETCH(QString, entry);
    QFETCH(QString, caption);
    QFETCH(bool, modal);

    QAccessibleInterface *item = findByName(form.get(), entry, QAccessible::MenuItem);
    QVERIFY(item);
    QAccessibleActionInterface *actions = item->actionInterface();
    QVERIFY(actions);
    // Checked before pressing, so that an entry lacking the action fails here and not later as a
    // window that did not open.
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    QString opened;
    if (modal) {
        // Has to be set up before the press: if the menu handler runs the dialog in its own event
        // loop, doAction returns only once the dialog is closed. The lambda writes to opened by
        // reference; with no window it leaves opened unset and the final comparison fails.
        whileModal([&](QWidget *m) {
            if (m)
                opened = m->windowTitle();
        });
        actions->doAction(QAccessibleActionInterface::pressAction());
        // Keeps events running until no modal window is left, so that none stays open into the
        // next row.
        QTRY_VERIFY(!QApplication::activeModalWidget());
    } else {
        actions->doAction(QAccessibleActionInterface::pressAction());
        // Polls because the window may become visible only after further events; the caption is
        // read once it has.
        QTRY_VERIFY(form->parabel().isVisible());
        opened = form->parabel().windowTitle();
    }
    QCOMPARE(opened, caption);
}

WINDOW_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
