// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded monkey: thousands of random actions on the real windows, modal ones included, with
// the program's invariants checked before every action.
//
//     monkey [--seed N] [--actions N]
//
// It prints its seed; the same seed replays the same actions.
#include "app/form1.h"
#include "app/startup.h"
#include "common/randomsource.h"
#include "graphs/graphtask.h"
#include "graphs/parabel.h"
#include "testsupport.h"
#include "triangle/trigform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <random>

namespace {

// Texts an answer field should survive: a null string, 100,000 digits, control characters, a NUL,
// right-to-left and combining characters, a lone high surrogate, plus near-misses such as "1/4 "
// and "0,5". act() picks by index, so changing the order or number of entries changes what an old
// seed replays.
QStringList hostileTexts()
{
    return {
        QString(),
        QString(100000, QLatin1Char('9')),
        QStringLiteral("\x01\x07\t\x1b\x7f"),
        QString(QChar(0)),
        QStringLiteral(u"\u05D0\u05D1\u202E12\u0301\u0308"),
        QStringLiteral(u"½"),
        QStringLiteral("0,5"),
        QStringLiteral(" 2 "),
        QStringLiteral("  -3"),
        QStringLiteral("-"),
        QStringLiteral("+"),
        QStringLiteral("1/2"),
        QStringLiteral("1/4 "),
        QString(QChar(0xD800)),
        QStringLiteral(u"😀"),
        QStringLiteral("-5"),
        QStringLiteral("3"),
    };
}

// What a verdict label may read apart from a description. QString compares null and empty as
// equal, so the first entry also matches a cleared label.
const QStringList verdictTexts = { QString(), QStringLiteral("Das Ergebnis ist richtig"),
                                   QStringLiteral("Das Ergebnis ist falsch") };
// Accepted in Label2 only; check() holds Label8 to the verdict texts alone.
const QString description
    = QStringLiteral("m und c sind als gekürzte ungemischte Brüche anzugeben.");

// Drives the windows from inside the event loop. Each step() checks the invariants, queues its
// successor and performs one random action. The expected field contents are re-read after typing
// and after "Neu", so a difference found in check() means something else changed a field. The
// first failure ends the run.
class Monkey : public QObject
{
public:
    // The three window pointers are borrowed from the form, which must outlive the monkey.
    Monkey(TForm1 &form, quint64 seed, int actions)
        : Form1(&form), TrigForm(&form.trigForm()), Parabel(&form.parabel()), m_rng(seed),
          m_seed(seed), m_left(actions)
    {
        // Every way of pressing "Neu" may empty the window's answers; nothing else may.
        for (QAbstractButton *neu :
             { static_cast<QAbstractButton *>(child<QPushButton>(TrigForm, "Button2")),
               static_cast<QAbstractButton *>(child<QPushButton>(Parabel, "button3")),
               static_cast<QAbstractButton *>(child<QPushButton>(Parabel, "Button7")) }) {
            QWidget *window = neu->window();
            // pressed comes before clicked, so from here until the click is handled check() leaves
            // this window's fields and panels alone. Steps can run in between if a handler opens a
            // modal window.
            connect(neu, &QAbstractButton::pressed, this,
                    [this, window] { m_neuRunning = window; });
            // Slots run in the order they were connected, so this one reads the fields after any
            // clicked handler that the form connected before the monkey existed.
            connect(neu, &QAbstractButton::clicked, this, [this, window] {
                m_neuRunning = nullptr;
                ++m_neuCount;
                remember(window);
            });
        }
        // Baseline for check(): without it, fields never typed into would not be watched.
        remember(TrigForm);
        remember(Parabel);
    }

    // Only queues the first step; nothing happens until the event loop runs.
    void start()
    {
        QTimer::singleShot(0, this, [this] { step(); });
    }
    int failures() const { return m_failures; }
    void summary() const
    {
        std::printf("monkey: %d actions, %d presses of \"Neu\";", m_done, m_neuCount);
        for (auto it = m_kinds.cbegin(); it != m_kinds.cend(); ++it)
            std::printf(" %s %d", qPrintable(it.key()), it.value());
        std::printf("\n");
    }

private:
    // One turn of the run. It may be entered again before act() returns, so nothing may follow the
    // call to act() and all counters are moved before it.
    void step()
    {
        if (m_failures || m_left == 0) {
            // exit() also leaves the nested event loops of open modal windows, so the run can end
            // at any depth.
            QCoreApplication::exit(m_failures ? 1 : 0);
            return;
        }
        // Checking before the next action keeps the culprit as the last line of the log.
        check();
        if (m_failures) {
            QCoreApplication::exit(1);
            return;
        }
        --m_left;
        ++m_done;
        // Scheduled before acting: an action that opens a modal window runs the next steps
        // inside that window's event loop.
        QTimer::singleShot(0, this, [this] { step(); });
        act();
    }

    // Uniform number from 0 to n - 1; n must be at least 1, hence the isEmpty() tests before the
    // calls that index a list of widgets. Each call advances the generator, so an added or
    // reordered call changes what a seed replays.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }

    // The window that takes input now: a modal one, else the graph window if it is open
    // beside the main window (at random), else the main window.
    QWidget *activeWindow()
    {
        if (QWidget *modal = QApplication::activeModalWidget())
            return modal;
        if (Parabel->isVisible() && pick(2))
            return Parabel;
        return Form1;
    }

    // Widgets of type T at any depth below the window that a user could reach now. The list may be
    // empty.
    template <typename T> QList<T *> usable(QWidget *window)
    {
        QList<T *> found;
        for (T *w : window->findChildren<T *>()) {
            if (w->isVisible() && w->isEnabled())
                found << w;
        }
        return found;
    }

    // Counts the action under its first word, so "close box of ..." is counted as "close", and
    // keeps the last 25 actions for fail(). It is called before the action is carried out, so that
    // an action which fails or opens a modal window is already in the log.
    void note(const QString &what)
    {
        ++m_kinds[what.section(QLatin1Char(' '), 0, 0)];
        m_log << QStringLiteral("%1: %2").arg(m_done).arg(what);
        if (m_log.size() > 25)
            m_log.removeFirst();
    }

    void act()
    {
        QWidget *window = activeWindow();
        const QString where = window->objectName();
        // Twelve equal chances; a kind with several case labels is drawn more often, for example
        // typing with 3 in 12. A branch that finds nothing to act on breaks without a note, yet
        // the step still counts as an action.
        switch (pick(12)) {
        case 0:
        case 1: { // a menu entry, when the main window takes input
            // Triggering a QAction from code ignores modality, so menu entries must be held back
            // here while a modal window is open.
            if (QApplication::activeModalWidget())
                break;
            const QStringList entries
                = { "MenuItem1", "MenuItem3", "MenuItem4", "MenuItem6", "MenuItem7" };
            const QString entry = entries.at(pick(entries.size()));
            note(QStringLiteral("menu %1").arg(entry));
            Form1->findChild<QAction *>(entry)->trigger();
            break;
        }
        case 2:
        case 3:
        case 4: { // a visible, enabled button
            const QList<QAbstractButton *> buttons = usable<QAbstractButton>(window);
            if (buttons.isEmpty())
                break;
            QAbstractButton *button = buttons.at(pick(buttons.size()));
            note(QStringLiteral("click %1 in %2").arg(button->objectName(), where));
            QTest::mouseClick(button, Qt::LeftButton);
            break;
        }
        case 5:
        case 6:
        case 7: { // type hostile text into a visible edit
            const QList<QLineEdit *> edits = usable<QLineEdit>(window);
            if (edits.isEmpty())
                break;
            QLineEdit *edit = edits.at(pick(edits.size()));
            static const QStringList texts = hostileTexts();
            const QString text = texts.at(pick(texts.size()));
            const int how = pick(3);
            // Logs the length rather than the text, which can be 100,000 characters long.
            note(QStringLiteral("type %1 chars (way %2) into %3 in %4")
                     .arg(text.size())
                     .arg(how)
                     .arg(edit->objectName(), where));
            // One time in three the old content is cleared first; otherwise the text is added to
            // what is there.
            if (how == 0)
                edit->clear();
            // Short texts go in as key events, the long one in a single insert.
            if (text.size() < 40)
                typeText(edit, text);
            else
                edit->insert(text); // pasted
            // Takes what the field really holds, not what was sent, since an edit may refuse or
            // cut input. Edits in windows that remember() never saw stay unwatched.
            if (m_expected.contains(edit))
                m_expected[edit] = edit->text();
            break;
        }
        case 8: { // Enter in an edit presses nothing
            const QList<QLineEdit *> edits = usable<QLineEdit>(window);
            if (edits.isEmpty())
                break;
            QLineEdit *edit = edits.at(pick(edits.size()));
            note(QStringLiteral("Enter in %1 in %2").arg(edit->objectName(), where));
            // The count rises on clicked of any "Neu" button, so a change across the key press
            // shows that Enter reached one.
            const int before = m_neuCount;
            QTest::keyClick(edit, Qt::Key_Return);
            if (m_neuCount != before)
                fail(QStringLiteral("Enter in an answer field pressed \"Neu\""));
            break;
        }
        case 9: { // Esc, or the close box
            if (window == Form1)
                break; // closing the main window ends the run
            if (pick(2)) {
                note(QStringLiteral("Esc in %1").arg(where));
                QTest::keyClick(window, Qt::Key_Escape);
            } else {
                note(QStringLiteral("close box of %1").arg(where));
                window->close();
            }
            break;
        }
        case 10: { // resize
            // The exponent is drawn evenly, so small sizes come up as often as large ones: half of
            // all widths fall below about 64, the square root of 4000 plus one. qMin() below caps
            // the result at the limits.
            const int w = 1
                + static_cast<int>(std::exp(
                    std::uniform_real_distribution<double>(0, std::log(4000.0))(m_rng)));
            const int h = 1
                + static_cast<int>(std::exp(
                    std::uniform_real_distribution<double>(0, std::log(3000.0))(m_rng)));
            note(QStringLiteral("resize %1 to %2 x %3").arg(where).arg(w).arg(h));
            window->resize(qMin(w, 4000), qMin(h, 3000));
            QApplication::processEvents();
            break;
        }
        case 11: { // hidden and shown again, or covered and uncovered
            // A modal dialog is only repainted, because hiding it would end its exec().
            if (window == QApplication::activeModalWidget()) {
                note(QStringLiteral("repaint %1").arg(where));
                window->repaint();
            } else {
                note(QStringLiteral("hide and show %1").arg(where));
                window->hide();
                QApplication::processEvents();
                window->show();
            }
            QApplication::processEvents();
            break;
        }
        }
    }

    // Key by key, as a keyboard would: QTest::keyClicks knows only ASCII.
    static void typeText(QWidget *widget, const QString &text)
    {
        // Sends one character per key event. A surrogate pair such as the emoji has n = 2 and goes
        // out as one event, with i moved past its second half; a lone surrogate is sent by itself.
        for (qsizetype i = 0; i < text.size(); ++i) {
            qsizetype n = 1;
            if (text.at(i).isHighSurrogate() && i + 1 < text.size()
                && text.at(i + 1).isLowSurrogate())
                n = 2;
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, n),
                                Qt::NoModifier);
            i += n - 1;
        }
    }

    // Makes the present content of all edits in the window the expected one.
    void remember(QWidget *window)
    {
        for (QLineEdit *edit : window->findChildren<QLineEdit *>())
            m_expected[edit] = edit->text();
    }

    // Reports and counts the failure but does not stop anything itself; step() sees the count and
    // ends the run.
    void fail(const QString &what)
    {
        ++m_failures;
        std::fprintf(stderr, "FAIL after action %d (seed %llu): %s\nLast actions:\n", m_done,
                     static_cast<unsigned long long>(m_seed), qPrintable(what));
        for (const QString &line : std::as_const(m_log))
            std::fprintf(stderr, "  %s\n", qPrintable(line));
    }

    // Returns at the first broken rule, so one pass reports at most one failure.
    void check()
    {
        // The pupil's answers stay unless "Neu" was pressed.
        for (auto it = m_expected.cbegin(); it != m_expected.cend(); ++it) {
            // m_neuRunning is null when no "Neu" press is under way, and then no window is
            // skipped.
            if (it.key()->window() == m_neuRunning)
                continue;
            if (it.key()->text() != it.value())
                return fail(QStringLiteral("%1 lost what was typed").arg(it.key()->objectName()));
        }

        // Verdict lines: empty, their description or one of the two sentences.
        if (!verdictTexts.contains(child<QLabel>(Parabel, "Label2")->text())
            && child<QLabel>(Parabel, "Label2")->text() != description)
            return fail(QStringLiteral("Label2 reads \"%1\"")
                            .arg(child<QLabel>(Parabel, "Label2")->text()));
        if (!verdictTexts.contains(child<QLabel>(Parabel, "Label8")->text()))
            return fail(QStringLiteral("Label8 reads \"%1\"")
                            .arg(child<QLabel>(Parabel, "Label8")->text()));

        // Every solution shown belongs to the task on screen.
        const TriangleTask &task = TrigForm->task();
        // Pairs each solution label with the row of the task it must show.
        const std::array<std::pair<QLabel *, Row>, 6> solutions
            = { { { child<QLabel>(TrigForm, "Label6"), Row::A },
                  { child<QLabel>(TrigForm, "Label7"), Row::B },
                  { child<QLabel>(TrigForm, "Label8"), Row::C },
                  { child<QLabel>(TrigForm, "Label9"), Row::Alpha },
                  { child<QLabel>(TrigForm, "Label10"), Row::Beta },
                  { child<QLabel>(TrigForm, "Label12"), Row::Gamma } } };
        for (const auto &[label, row] : solutions) {
            // An empty label is a solution not shown yet. The expected text is built from the
            // current task, so a solution left over from an earlier task is caught.
            if (!label->text().isEmpty() && label->text() != valueText(row, task, QLocale()))
                return fail(
                    QStringLiteral("%1 shows \"%2\", the task has \"%3\"")
                        .arg(label->objectName(), label->text(), valueText(row, task, QLocale())));
        }

        // The graph window's rows follow its mode.
        if (Parabel->isVisible() && m_neuRunning != Parabel) {
            // isHidden() tells a panel's own state, whatever its parents do. Exponential mode
            // needs Panel4 shown and Panel1 hidden; the other modes need Panel1 and Panel2 shown,
            // Panel3 and Panel4 hidden.
            const bool rowsOk = Parabel->mode() == GraphMode::Exponential
                ? (!child<QFrame>(Parabel, "Panel4")->isHidden()
                   && child<QFrame>(Parabel, "Panel1")->isHidden())
                : (child<QFrame>(Parabel, "Panel4")->isHidden()
                   && !child<QFrame>(Parabel, "Panel1")->isHidden()
                   && !child<QFrame>(Parabel, "Panel2")->isHidden()
                   && child<QFrame>(Parabel, "Panel3")->isHidden());
            if (!rowsOk)
                return fail(QStringLiteral("the graph window's rows do not match its mode"));
        }
    }

    TForm1 *Form1;
    TTrigForm *TrigForm;
    TParabel *Parabel;
    std::mt19937_64 m_rng;
    // Kept only to be printed with a failure, so the run can be repeated.
    quint64 m_seed;
    int m_left;
    int m_done = 0;
    int m_failures = 0;
    int m_neuCount = 0;
    // Window whose "Neu" is pressed but not yet clicked. A QPointer turns null if the window is
    // destroyed.
    QPointer<QWidget> m_neuRunning;
    // Last accepted text of each watched edit; check() compares against it.
    QHash<QLineEdit *, QString> m_expected;
    QStringList m_log;
    // Number of actions by kind; a QMap, so summary() prints them sorted.
    QMap<QString, int> m_kinds;
};

} // namespace

// Returns 1 when an invariant broke and 0 otherwise, which is the value step() passes to exit().
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({ "seed", "The seed; a new one from the clock when not given.", "N" });
    parser.addOption({ "actions", "How many actions (default 2000).", "N", "2000" });
    parser.process(app);

    // toULongLong() and toInt() yield 0 for text that is no number: seed 0, or a run that ends at
    // its first step.
    const quint64 seed = parser.isSet("seed")
        ? parser.value("seed").toULongLong()
        : static_cast<quint64>(QDateTime::currentMSecsSinceEpoch());
    const int actions = parser.value("actions").toInt();
    std::printf("monkey: seed %llu, %d actions\n", static_cast<unsigned long long>(seed), actions);
    // Flushed at once so that the seed is on record even if the program crashes during the run.
    std::fflush(stdout);

    // Locals are destroyed in reverse order: the monkey goes before the form it points into, and
    // the form before the random source it was given.
    MersenneRandom random;
    TForm1 form(random);
    showMainWindow(form);
    Monkey monkey(form, seed, actions);
    monkey.start();
    const int result = QApplication::exec();
    monkey.summary();
    std::printf("monkey: %s after seed %llu\n", result == 0 ? "passed" : "FAILED",
                static_cast<unsigned long long>(seed));
    return result;
}
