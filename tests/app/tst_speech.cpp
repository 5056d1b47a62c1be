// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form1.h"
#include "app/startup.h"
#include "common/announce.h"
#include "graphs/parabel.h"
#include "testsupport.h"
#include "triangle/trigform.h"

#include <QAccessible>
#include <QtTest>

// What a screen reader is told, through Qt's accessibility interface: each announcement with
// its sentence, the names of the solution labels, the roles of the panels.
namespace {

QString accessibleName(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

} // namespace

// Checks the wording a screen reader gets at each step of a task: scripted draws fix the task, the
// buttons announce it, and announced() collects what is new after each step. init() builds new
// windows for each data row, with the German locale that gives the expected decimals their commas.
class TestSpeech : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void triangle_data();
    void triangle();
    void solutionLabelsSayTheyAreSolutions();
    void graph_data();
    void graph();
    void panelsAreNamedGroups_data();
    void panelsAreNamedGroups();

private:
    QStringList announced(QWidget *window);

    ReplaceableRandom random;
    std::unique_ptr<TForm1> form;
    QAccessible::Id lastSeen = 0;
};

// What the window has announced since the last call: one sentence per announcement, each a
// notification of its own.
QStringList TestSpeech::announced(QWidget *window)
{
    QStringList sentences;
    // Only the newest announcement is looked at, so the list holds at most one sentence. The tests
    // therefore call this after each single click; of two announcements between two calls the
    // first would be lost.
    QAccessibleInterface *last = lastAnnouncement(window);
    if (last && QAccessible::uniqueId(last) != lastSeen) {
        if (last->role() == QAccessible::Notification)
            sentences.append(last->text(QAccessible::Name));
        lastSeen = QAccessible::uniqueId(last);
    }
    return sentences;
}

void TestSpeech::init()
{
    form = std::make_unique<TForm1>(random, germanLocale());
    showMainWindow(*form);
    // The test object lives on between tests while the windows are new, so an id from the last
    // test must not be carried over.
    lastSeen = 0;
}

void TestSpeech::cleanup()
{
    form.reset();
}

// The first draw chooses what is given and asked, the others place the corners: the first two rows
// share 3, 8, 6, 2 and so the same triangle. The sine-law rows take two draws more, for B.
// Solutions have one decimal at most: in the first row c is the root of 3,89² + 7,58², about 8,52,
// and is announced as 8,5.
void TestSpeech::triangle_data()
{
    QTest::addColumn<bool>("rw");
    QTest::addColumn<QList<int>>("draws");
    // Where the focus has to be after the new task: Edit1 when a is the first value asked for,
    // Edit3 when it is c.
    QTest::addColumn<QString>("firstField");
    QTest::addColumn<QStringList>("sentences"); // after "Neu", "Prüfen", "Hilfe"

    // A = (-12 | -2), C = (-2 | 6); in the sine-law mode B = (12 | 0).
    QTest::newRow("right-angled, a and b given")
        << true << QList<int> { 0, 3, 8, 6, 2 } << "Edit3"
        << QStringList { "Neue Aufgabe. Gegeben: a = 3,89 cm, b = 7,58 cm. Gesucht: c, α, β.",
                         "Lösung: c = 8,5 cm, α = 27,2 °, β = 62,8 °",
                         "Hilfe: rot markiert sind die Seiten a und b." };
    QTest::newRow("right-angled, c and β given")
        << true << QList<int> { 8, 3, 8, 6, 2 } << "Edit1"
        << QStringList { "Neue Aufgabe. Gegeben: c = 8,52 cm, β = 62,83 °. Gesucht: a, b, α.",
                         "Lösung: a = 3,9 cm, b = 7,6 cm, α = 27,2 °",
                         "Hilfe: rot markiert sind die Seite c und der Winkel β." };
    // β is 180 - 33,9 - 118,1 = 28. A zero after the comma is not written, so the sentence has 28
    // and not 28,0.
    QTest::newRow("sine law, γ given")
        << false << QList<int> { 0, 3, 8, 6, 2, 3, 10 } << "Edit3"
        << QStringList { "Neue Aufgabe. Gegeben: a = 8,89 cm, b = 7,47 cm, α = 33,9 °, "
                         "γ = 118,1 °. Gesucht: c, β.",
                         "Lösung: c = 14,1 cm, β = 28 °",
                         "Hilfe: rot markiert sind die Seiten a und b und die Winkel α und γ." };
    QTest::newRow("sine law, γ asked")
        << false << QList<int> { 6, 3, 8, 6, 2, 3, 10 } << "Edit1"
        << QStringList { "Neue Aufgabe. Gegeben: b = 7,47 cm, α = 33,9 °, β = 28 °. "
                         "Gesucht: a, c, γ.",
                         "Lösung: a = 8,9 cm, c = 14,1 cm, γ = 118,1 °",
                         "Hilfe: rot markiert sind die Seite b und die Winkel α und β." };
}

void TestSpeech::triangle()
{
    QFETCH(bool, rw);
    QFETCH(QList<int>, draws);
    QFETCH(QString, firstField);
    QFETCH(QStringList, sentences);

    TTrigForm &window = form->trigForm();
    window.setMode(rw ? TriangleMode::RightAngled : TriangleMode::SineLaw);
    window.show();
    // The pupil's typing goes on in a field the new task does not ask for.
    child(&window, "Edit6")->show();
    // focusWidget(), used below, tells the window's own focus child, so the check does not need
    // the window to be the active one.
    child(&window, "Edit6")->setFocus();

    random.setDraws(draws);
    // Takes up whatever the window has announced so far, so that the next call returns only the
    // sentence of the new task.
    announced(&window);
    window.Button2Click();
    // A triangle that is not accepted is drawn again and would need further draws; equal counts
    // show that the first attempt was taken.
    QCOMPARE(random.scripted().used(), draws.size());
    QCOMPARE(announced(&window), sentences.mid(0, 1));
    // The pupil types on in the first field the new task asks for.
    QCOMPARE(window.focusWidget()->objectName(), firstField);

    window.Button1Click();
    QCOMPARE(announced(&window), sentences.mid(1, 1));
    window.BitBtn1Click();
    QCOMPARE(announced(&window), sentences.mid(2, 1));
}

// Uses the draws of the first row of triangle_data(), where c, α and β are asked for. Checking
// fills the solution labels of all three, although only c has been answered.
void TestSpeech::solutionLabelsSayTheyAreSolutions()
{
    TTrigForm &window = form->trigForm();
    window.setMode(TriangleMode::RightAngled);
    random.setDraws({ 0, 3, 8, 6, 2 });
    window.Button2Click();
    child<QLineEdit>(&window, "Edit3")->setText(QStringLiteral("8,5 cm"));
    window.Button1Click();

    // The pupil's answer and the solution beside it are not to be mixed up.
    QCOMPARE(accessibleName(child(&window, "Edit3")), QStringLiteral("Seite c"));
    QCOMPARE(accessibleName(child(&window, "Label8")), QStringLiteral("Lösung: c = 8,5 cm"));
    QCOMPARE(accessibleName(child(&window, "Label9")), QStringLiteral("Lösung: α = 27,2 °"));
    QCOMPARE(accessibleName(child(&window, "Label10")), QStringLiteral("Lösung: β = 62,8 °"));
    // Given rows show no solution and say none.
    QCOMPARE(accessibleName(child(&window, "Label6")), QString());

    // The next task takes the solutions, and their names, away.
    random.setDraws({ 0, 3, 8, 6, 2 });
    // The same draws give the same task with the same solutions, so empty labels can only come
    // from starting the new task.
    window.Button2Click();
    QCOMPARE(child<QLabel>(&window, "Label8")->text(), QString());
    QCOMPARE(accessibleName(child(&window, "Label8")), QString());
}

// The power draws set mirroring, x, y and exponent. In these rows x is 5 minus the second draw, y
// the third minus 5, the exponent the fourth plus 2: 1, 4, 6, 0 gives y = -(x - 1)² + 1, which is
// -3 at x = 3. The answer fields hold the sign, the number added to x, the number added at the end
// and the exponent.
void TestSpeech::graph_data()
{
    QTest::addColumn<bool>("expo");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QStringList>("answer");
    QTest::addColumn<QStringList>("sentences"); // after "Neu", "Prüfen" and, if any, "Hilfe"

    QTest::newRow("mirrored parabola")
        << false << QList<int> { 1, 4, 6, 0 } << QStringList { "-", "-1", "1", "2" }
        << QStringList { "Neue Aufgabe. Der Graph ist nach unten geöffnet, sein Scheitelpunkt "
                         "liegt bei x = 1 und y = 1. Er geht auch durch den Punkt mit x = 3 und "
                         "y = -3.",
                         "Das Ergebnis ist richtig" };
    // The curve is y = (x + 3)³ - 3, which is 8 - 3 = 5 at x = -1. The answer has only the
    // exponent wrong, 2 instead of 3.
    QTest::newRow("rising cubic")
        << false << QList<int> { 0, 8, 2, 1 } << QStringList { "", "3", "-3", "2" }
        << QStringList { "Neue Aufgabe. Der Graph steigt von links unten nach rechts oben, sein "
                         "Symmetriepunkt liegt bei x = -3 und y = -3. Er geht auch durch den "
                         "Punkt mit x = -1 und y = 5.",
                         "Das Ergebnis ist falsch" };
    QTest::newRow("mirrored fourth power")
        << false << QList<int> { 1, 5, 5, 2 } << QStringList { "-", "0", "0", "4" }
        << QStringList { "Neue Aufgabe. Der Graph ist nach unten geöffnet, sein Scheitelpunkt "
                         "liegt bei x = 0 und y = 0. Er geht auch durch den Punkt mit x = 2 und "
                         "y = -16.",
                         "Das Ergebnis ist richtig" };
    // The draws 1, 2, 1 make a = 1 + 1 = 2 and the base 2 + 2 = 4, which the last draw turns into
    // 1/4. At x = -1 this gives 2 * 4 = 8.
    QTest::newRow("exponential, a = 2, b = 1/4")
        << true << QList<int> { 1, 2, 1 } << QStringList { "2", "1/4" }
        << QStringList {
               "Neue Aufgabe. Der Graph fällt von links nach rechts und nähert sich "
               "nach rechts hin der x-Achse. Er geht durch die Punkte mit x = 0 und y = 2 und "
               "mit x = -1 und y = 8.",
               "Das Ergebnis ist richtig",
               "Hilfe: rot markiert sind die Punkte mit x = 0 und y = 2 und mit x = -1 "
               "und y = 8."
           };
    QTest::newRow("exponential, a = 1, b = 3")
        << true << QList<int> { 0, 1, 0 } << QStringList { "1", "1/3" }
        << QStringList {
               "Neue Aufgabe. Der Graph steigt von links nach rechts und nähert sich "
               "nach links hin der x-Achse. Er geht durch die Punkte mit x = 0 und y = 1 und mit "
               "x = 1 und y = 3.",
               "Das Ergebnis ist falsch",
               "Hilfe: rot markiert sind die Punkte mit x = 0 und y = 1 und mit x = 1 "
               "und y = 3."
           };
}

void TestSpeech::graph()
{
    QFETCH(bool, expo);
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, answer);
    QFETCH(QStringList, sentences);

    random.setDraws(draws);
    TParabel &window = form->parabel();
    auto control = [&window](const char *name) { return child<QLineEdit>(&window, name); };
    auto button = [&window](const char *name) { return child<QPushButton>(&window, name); };
    QString focused;
    QStringList said;
    announced(&window);
    // Both topics open through the menu; the exponential one modally, so the pupil's work
    // runs inside its showing.
    auto work = [&] {
        // Puts the focus away from the field expected later, so that finding it in Edit1 or Edit5
        // is due to the new task.
        control("Edit2")->setFocus();
        button(expo ? "Button7" : "button3")->click();
        said += announced(&window);
        focused = window.focusWidget() ? window.focusWidget()->objectName() : QString();
        const char *const fields[] = { "Edit1", "Edit2", "Edit3", "Edit4" };
        const char *const expoFields[] = { "Edit5", "Edit6" };
        for (int i = 0; i < answer.size(); ++i)
            control(expo ? expoFields[i] : fields[i])->setText(answer.at(i));
        button(expo ? "Button8" : "Button1")->click();
        said += announced(&window);
        // For a power function this click announces nothing, so its rows expect two sentences and
        // the exponential ones three.
        button("BitBtn1")->click();
        said += announced(&window);
    };
    if (expo) {
        // MenuItem7Click() blocks while the window is modal. The timer, set beforehand, fires in
        // the event loop of that showing, does the work there and closes the window; without
        // close() the call would not return.
        QTimer::singleShot(0, [&] {
            work();
            window.close();
        });
        form->MenuItem7Click();
    } else {
        form->MenuItem6Click();
        work();
    }
    QCOMPARE(random.scripted().used(), draws.size());
    QCOMPARE(said, sentences);
    // After "Neu" the pupil types on in the first field of the equation.
    QCOMPARE(focused, expo ? QStringLiteral("Edit5") : QStringLiteral("Edit1"));
}

// The window is part of each row because both windows have a Panel1: in one it holds the buttons,
// in the other the equation.
void TestSpeech::panelsAreNamedGroups_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("name");

    QTest::newRow("triangle rows") << "TrigForm"
                                   << "Panel2"
                                   << "Seiten und Winkel";
    QTest::newRow("triangle buttons") << "TrigForm"
                                      << "Panel1"
                                      << "Schaltflächen";
    QTest::newRow("power row") << "Parabel"
                               << "Panel1"
                               << "Gleichung der Potenzfunktion";
    QTest::newRow("exponential row") << "Parabel"
                                     << "Panel4"
                                     << "Gleichung der Exponentialfunktion";
}

void TestSpeech::panelsAreNamedGroups()
{
    QFETCH(QString, window);
    QFETCH(QString, panel);
    QFETCH(QString, name);

    // Any name but TrigForm selects the graph window. The casts give both branches one type, since
    // pointers to the two window classes do not convert to each other.
    QWidget *root = window == QLatin1String("TrigForm") ? static_cast<QWidget *>(&form->trigForm())
                                                        : static_cast<QWidget *>(&form->parabel());
    QWidget *frame = child(root, panel);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(frame);
    // Not a "frame": a screen reader takes that for a window and stops its review at its edge.
    QCOMPARE(iface->role(), QAccessible::Grouping);
    QCOMPARE(iface->text(QAccessible::Name), name);
}

WINDOW_TEST_MAIN(TestSpeech)
#include "tst_speech.moc"
