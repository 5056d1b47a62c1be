// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/pictureview.h"
#include "graphs/parabel.h"
#include "testsupport.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Drives a TParabel window as a pupil would: it puts the window in power or exponential mode,
// presses "Neu" with chosen draws, types answers, and compares the verdict label and single pixels
// of the drawn picture with values worked out by hand. Each test function and data row gets a new
// window, so state carries over only between steps of the same test. The usual order is
// powerMode() or exponentialMode(), then newTask(), then checkPower() or checkExponential(),
// because newTask() chooses its button by the row that is showing. Long loops gather their
// failures in a list and report the first ten together.
const QRgb black = qRgb(0, 0, 0);
const QRgb red = qRgb(255, 0, 0);
const QRgb white = qRgb(255, 255, 255);

// The checks compare the whole label text with these strings, so a change of wording in the window
// makes each right answer look rejected.
QString verdict(bool right)
{
    return right ? QStringLiteral("Das Ergebnis ist richtig")
                 : QStringLiteral("Das Ergebnis ist falsch");
}

// Texts a pupil might type for a whole number that are not its plain decimal form.
QStringList nearMisses(const QString &number)
{
    // For "3" the result is " 3", "3 ", "+3" and "03"; for "-3" it is " -3", "-3 " and "-03"; for
    // "0" it is " 0", "0 ", "+0", "00" and "-0". A numeric conversion could read these as the
    // right number, so rejecting them shows that the typed text itself is compared.
    QStringList misses { QLatin1Char(' ') + number, number + QLatin1Char(' ') };
    if (number.startsWith(QLatin1Char('-'))) {
        misses << QStringLiteral("-0") + number.mid(1);
    } else {
        misses << QLatin1Char('+') + number << QLatin1Char('0') + number;
        if (number == QLatin1String("0"))
            misses << QStringLiteral("-0");
    }
    return misses;
}

} // namespace

// The test fixture. Its members outlive the single tests, while window is made in init() and
// deleted in cleanup(); a test must therefore not rely on anything typed or drawn by an earlier
// one.
class TestParabel : public QObject
{
    Q_OBJECT

private:
    // Handed to the window when it is made. newTask() sets the draws on this same object
    // afterwards, just before the click that uses them.
    ReplaceableRandom random;
    TParabel *window = nullptr;
    QPalette desktopPalette; // the test's light desktop

    // The window as the menu entries leave it.
    void powerMode();
    void exponentialMode();
    // "Neu" with the given draws, pressed on the row that is showing.
    void newTask(const QList<int> &draws);
    bool checkPower(const QString &sign, const QString &shift, const QString &summand,
                    const QString &exponent);
    bool checkExponential(const QString &factor, const QString &base);

    const QImage &picture() const { return child<PictureView>(window, "drawingSurface")->image(); }
    // Gives the exact colour value, so comparisons with black, red and white allow no tolerance.
    // Where a blended edge may also count, use dark() instead.
    QRgb pixel(int x, int y) const { return picture().pixel(x, y); }
    bool dark(int x, int y) const;
    // Bounding box of the dark pixels inside area (clipped to the picture).
    QRect darkBox(const QRect &area, const std::function<bool(int, int)> &ignore = {}) const;
    // Mean row of the dark pixels of column x between the rows from and to.
    double curveRow(int x, int from, int to) const;

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void fonts_data();
    void fonts();
    void faceColours_data();
    void faceColours();
    void tabOrderAndButtons();
    void exponentialRowStaysAnchored();
    void accessibleNames();

    void blankBeforeFirstTask();
    void coordinateSystem_data();
    void coordinateSystem();
    void pictureSurvivesHideAndShow();

    void newResetsTheRow();
    void plottedRows_data();
    void plottedRows();
    void everyPowerTask();
    void everyExponentialTask();
    void powerEdgeCases_data();
    void powerEdgeCases();
    void exponentialBeforeAnyTask();
    void readOffThePicture();
    void helpMarksTheReadingPoints();

    void edit4Change_data();
    void edit4Change();
    void enterPressesNoButton();
    void escapeKeyKeepsTheWindow();
    void closing_data();
    void closing();
};

// A failure in this function makes Qt Test skip the test functions that follow.
void TestParabel::initTestCase()
{
    // Without fonts Qt draws boxes and the text checks would pass on nothing.
    QVERIFY(!QFontDatabase::families().isEmpty());
    // Must be taken before a test replaces the application palette, as cleanup() puts this copy
    // back and faceColours() measures against it.
    desktopPalette = QApplication::palette();
}

// Qt Test calls this before each test function, and for data-driven ones before each row.
void TestParabel::init()
{
    window = new TParabel(random);
}

// Runs after a failed test too. That matters for faceColours(), which changes the palette of the
// whole application: without the restore here, the tests after it would run on a dark desktop.
void TestParabel::cleanup()
{
    delete window;
    window = nullptr;
    QApplication::setPalette(desktopPalette);
}

// The layout is activated at once so that geometries can be read straight away instead of after a
// later layout event. A failing QVERIFY in here leaves only this helper; the calling test goes on,
// though it is already marked as failed.
void TestParabel::powerMode()
{
    window->setMode(GraphMode::Power);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->layout()->activate();
}

void TestParabel::exponentialMode()
{
    window->setMode(GraphMode::Exponential);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->layout()->activate();
}

// For a power task the draws are mirroring (1 = mirrored), axis column VX, axis row VY and
// exponent minus 2. For an exponential task they are factor minus 1, base minus 2 and 1 for a
// reciprocal base. { 1, 2, 6, 0 } thus gives -(x - 3)^2 + 1, as the expected shift is VX - 5 and
// the summand VY - 5.
void TestParabel::newTask(const QList<int> &draws)
{
    // The draws have to be in place before the click, because the task is drawn while the button
    // is being pressed. isHidden() asks whether Panel4 itself was hidden, so the choice of button
    // does not depend on the window being visible.
    random.setDraws(draws);
    (child<QFrame>(window, "Panel4")->isHidden() ? child<QPushButton>(window, "button3")
                                                 : child<QPushButton>(window, "Button7"))
        ->click();
}

// Sets all four fields on each call, so nothing is left over from the previous answer. A false
// result means only that the label does not show the "richtig" text; an empty label gives false as
// well. Tests that need the "falsch" text compare the label themselves.
bool TestParabel::checkPower(const QString &sign, const QString &shift, const QString &summand,
                             const QString &exponent)
{
    child<QLineEdit>(window, "Edit1")->setText(sign);
    child<QLineEdit>(window, "Edit2")->setText(shift);
    child<QLineEdit>(window, "Edit3")->setText(summand);
    child<QLineEdit>(window, "Edit4")->setText(exponent);
    child<QPushButton>(window, "Button1")->click();
    return child<QLabel>(window, "Label2")->text() == verdict(true);
}

bool TestParabel::checkExponential(const QString &factor, const QString &base)
{
    child<QLineEdit>(window, "Edit5")->setText(factor);
    child<QLineEdit>(window, "Edit6")->setText(base);
    child<QPushButton>(window, "Button8")->click();
    return child<QLabel>(window, "Label8")->text() == verdict(true);
}

// The red grid and the white ground both have a red channel of 255 and never count as dark. What
// remains is the black ink of axes, ticks, texts and curves, including edge pixels darker than mid
// grey.
bool TestParabel::dark(int x, int y) const
{
    const QColor colour = QColor::fromRgb(pixel(x, y));
    return colour.red() < 128 && colour.green() < 128 && colour.blue() < 128;
}

// Axis pixels can be masked out with ignore, so that a text close to an axis is measured alone. If
// no pixel qualifies, the result is an empty rectangle, which callers test with isEmpty().
QRect TestParabel::darkBox(const QRect &area, const std::function<bool(int, int)> &ignore) const
{
    QRect box;
    // Coordinates outside the picture are cut off here, before pixels are read. An area wholly
    // outside gives a null rectangle whose bottom is -1, so the loops do not run and the box stays
    // empty.
    const QRect clipped = area & picture().rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (dark(x, y) && !(ignore && ignore(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Where the curve is steep or thick, one column holds several dark pixels; dark rows 100, 101 and
// 102 give 101. The caller must choose from and to so that axes, ticks and texts stay out, or they
// shift the mean. A column without ink gives -1, which is no valid row.
double TestParabel::curveRow(int x, int from, int to) const
{
    double sum = 0;
    int count = 0;
    for (int y = from; y <= to; ++y) {
        if (dark(x, y)) {
            sum += y;
            ++count;
        }
    }
    return count ? sum / count : -1;
}

void TestParabel::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    // The rectangles are relative to each control's parent, not to the window, which is why
    // controls of different rows can have similar coordinates.
    QTest::newRow("Edit1") << "Edit1" << QRect(51, 26, 39, 27) << "";
    QTest::newRow("Edit2") << "Edit2" << QRect(138, 26, 39, 27) << "";
    QTest::newRow("Edit4") << "Edit4" << QRect(189, 7, 17, 27) << "";
    QTest::newRow("Edit3") << "Edit3" << QRect(225, 26, 29, 27) << "";
    // A panel has no "text" property; reading it gives an invalid variant, which turns into the
    // empty string expected here.
    QTest::newRow("Panel2") << "Panel2" << QRect(264, 12, 217, 49) << "";
    QTest::newRow("Button1") << "Button1" << QRect(8, 8, 65, 33) << "&Prüfen";
    QTest::newRow("button3") << "button3" << QRect(80, 8, 57, 33) << "&Neu";
    QTest::newRow("Button4") << "Button4" << QRect(144, 8, 65, 33) << "&ESC";
    QTest::newRow("Edit5") << "Edit5" << QRect(58, 6, 32, 27) << "";
    QTest::newRow("Edit6") << "Edit6" << QRect(109, 6, 32, 27) << "";
    QTest::newRow("BitBtn1") << "BitBtn1" << QRect(342, 0, 75, 37) << "&Hilfe";
    QTest::newRow("Button7") << "Button7" << QRect(417, 1, 80, 37) << "&Neu";
    QTest::newRow("Button8") << "Button8" << QRect(497, 1, 88, 37) << "&Prüfen";
    QTest::newRow("BitBtn2") << "BitBtn2" << QRect(585, 1, 119, 37) << "&Schließen";
    // Labels grow with their text from where they stand.
    QTest::newRow("Label1") << "Label1" << QRect(6, 26, 0, 0) << "f(x) =";
    QTest::newRow("Label3") << "Label3" << QRect(93, 26, 0, 0) << "x  +";
    QTest::newRow("Label5") << "Label5" << QRect(109, 18, 0, 0) << "2";
    QTest::newRow("Label4") << "Label4" << QRect(180, 26, 0, 0) << "x +";
    QTest::newRow("Label2") << "Label2" << QRect(24, 60, 0, 0)
                            << "m und c sind als gekürzte ungemischte Brüche anzugeben.";
    QTest::newRow("Label6") << "Label6" << QRect(7, 8, 0, 0) << "f(x) =";
    QTest::newRow("Label9") << "Label9" << QRect(96, 9, 0, 0) << "·";
    QTest::newRow("Label7") << "Label7" << QRect(144, 1, 0, 0) << "x";
    QTest::newRow("Label8") << "Label8" << QRect(8, 40, 0, 0) << "";
}

void TestParabel::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    // Title and size are checked before the window is shown, so they are those the constructor
    // leaves.
    QCOMPARE(window->windowTitle(), QStringLiteral("Normalparabeln"));
    QCOMPARE(window->size(), QSize(705, 442));
    powerMode();
    child<QFrame>(window, "Panel4")->show(); // both rows, as designed
    window->layout()->activate();
    QWidget *control = window->findChild<QWidget *>(name);
    QVERIFY(control);
    // Rows with a size of 0 x 0 mark labels whose width depends on the font. For these only the
    // top left corner is fixed, and the width merely has to be positive.
    if (geometry.isEmpty()) {
        QCOMPARE(control->pos(), geometry.topLeft());
        QVERIFY(control->width() > 0);
    } else {
        QCOMPARE(control->geometry(), geometry);
    }
    // Reading the caption as a property lets one line serve line edits, buttons and labels without
    // casting to each type.
    const QVariant caption = control->property("text");
    QCOMPARE(caption.toString(), text);
}

void TestParabel::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("blackText");

    // "TParabel" stands for the window itself, which fonts() has to treat apart because
    // findChild() searches only below the widget it is called on.
    QTest::newRow("window") << "TParabel"
                            << "System" << 13 << false << false;
    QTest::newRow("Edit1") << "Edit1"
                           << "System" << 13 << false << false;
    QTest::newRow("Button7") << "Button7"
                             << "System" << 13 << false << false;
    QTest::newRow("Label8") << "Label8"
                            << "System" << 13 << false << false;
    QTest::newRow("Label1") << "Label1"
                            << "Arial" << 19 << false << true;
    QTest::newRow("Label6") << "Label6"
                            << "Arial" << 19 << false << true;
    QTest::newRow("Label3") << "Label3"
                            << "Courier New" << 19 << true << true;
    QTest::newRow("Label4") << "Label4"
                            << "Courier New" << 19 << true << true;
    QTest::newRow("Label5") << "Label5"
                            << "Courier New" << 19 << true << true;
    QTest::newRow("Edit2") << "Edit2"
                           << "System" << 13 << true << true;
    QTest::newRow("Label2") << "Label2"
                            << "System" << 19 << true << true;
    QTest::newRow("Label9") << "Label9"
                            << "Sans" << 19 << false << false;
}

void TestParabel::fonts()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, blackText);

    // The fonts belong to the window as it is made, before anything is shown or measured.
    QWidget *control
        = name == QLatin1String("TParabel") ? window : window->findChild<QWidget *>(name);
    QVERIFY(control);
    // family() returns the name that was asked for, not the font the system substitutes, so the
    // test also holds on machines without "System" or "Courier New".
    QCOMPARE(control->font().family(), family);
    QCOMPARE(control->font().pixelSize(), pixelSize);
    QCOMPARE(control->font().bold(), bold);
    if (blackText) {
        // The black must be set for all three groups. If only the active one were set, the text
        // would take the desktop's colour as soon as the window lost the focus or the control was
        // disabled. Rows with blackText false leave the colour unchecked.
        for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
            QCOMPARE(control->palette().color(group, QPalette::WindowText), QColor(Qt::black));
            QCOMPARE(control->palette().color(group, QPalette::Text), QColor(Qt::black));
        }
    }
}

// The window is white, the answer rows have the light face and white fields of a desktop
// without colours of its own, on a dark desktop too.
void TestParabel::faceColours_data()
{
    QTest::addColumn<bool>("darkDesktop");
    QTest::newRow("light desktop") << false;
    QTest::newRow("dark desktop") << true;
}

void TestParabel::faceColours()
{
    QFETCH(bool, darkDesktop);
    const QColor face = desktopPalette.color(QPalette::Window);
    const QColor field = desktopPalette.color(QPalette::Base);
    // The comparisons below need a desktop with white fields, and further down a face that differs
    // from white; otherwise the answer row could not be told from the white window.
    QCOMPARE(field, QColor(Qt::white));
    if (darkDesktop) {
        QApplication::setPalette(QPalette(QColor(0x32, 0x32, 0x32)));
        QCoreApplication::processEvents(); // a new palette reaches the windows in an event
    }
    powerMode();
    // The sample points and the image share this size. With Panel1 at (0, 349) and 705 wide, the
    // point in the row comes to (684, 369), right of Panel2, which ends at column 480.
    window->resize(705, 442);
    window->layout()->activate();
    QImage image(window->size(), QImage::Format_RGB32);
    window->render(&image);
    QVERIFY(face != QColor(Qt::white));
    QCOMPARE(window->palette().color(QPalette::Window), QColor(Qt::white));
    auto *panel1 = child<QFrame>(window, "Panel1");
    // Right of the buttons, where the hidden Panel3 would be.
    const QPoint inRow = panel1->geometry().topRight() + QPoint(-20, 20);
    // The desktop's face where it is light; a light face of the rows' own on a dark desktop.
    auto showsFace = [&](QPoint at) {
        const QColor shown = image.pixelColor(at);
        // On the light desktop the colour must match exactly. On the dark one the exact shade is
        // left open, and a lightness of 0.75 or more is enough.
        return darkDesktop ? shown.lightnessF() >= 0.75 : shown == face;
    };
    QVERIFY2(showsFace(inRow), qPrintable(image.pixelColor(inRow).name()));
    // Edit3's geometry is relative to Panel1, so the panel's position is added: (239, 39) in the
    // row becomes (239, 388) in the window. The field is empty here, so its centre shows plain
    // background.
    const QPoint inField = panel1->pos() + child<QLineEdit>(window, "Edit3")->geometry().center();
    QCOMPARE(image.pixelColor(inField), field);

    exponentialMode();
    window->layout()->activate();
    window->render(&image);
    // With Panel4 at (0, 373) the point is (684, 423). That column lies within BitBtn2, but the
    // buttons end at about row 38 of the panel, so 50 rows down only the panel's own face is seen.
    const QPoint belowButtons
        = child<QFrame>(window, "Panel4")->geometry().topRight() + QPoint(-20, 50);
    QVERIFY2(showsFace(belowButtons), qPrintable(image.pixelColor(belowButtons).name()));
}

void TestParabel::tabOrderAndButtons()
{
    powerMode();
    // Edit3 comes before Edit4 although the exponent field stands further left on the screen: Tab
    // follows sign, shift, summand, exponent.
    QWidget *expected[]
        = { child<QLineEdit>(window, "Edit1"),     child<QLineEdit>(window, "Edit2"),
            child<QLineEdit>(window, "Edit3"),     child<QLineEdit>(window, "Edit4"),
            child<QPushButton>(window, "Button1"), child<QPushButton>(window, "Button4"),
            child<QPushButton>(window, "button3") };
    QWidget *widget = child<QLineEdit>(window, "Edit1");
    for (QWidget *next : expected) {
        QCOMPARE(widget, next);
        widget = widget->nextInFocusChain();
        // The focus chain also holds hidden widgets and labels, which Tab would pass over, so they
        // are skipped here. The chain is a ring and the start widget is itself visible and
        // focusable, so the loop comes to an end.
        while (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus)
            widget = widget->nextInFocusChain();
    }
    exponentialMode();
    QWidget *row[] = { child<QPushButton>(window, "Button7"), child<QPushButton>(window, "BitBtn1"),
                       child<QPushButton>(window, "Button8"), child<QPushButton>(window, "BitBtn2"),
                       child<QLineEdit>(window, "Edit5"),     child<QLineEdit>(window, "Edit6") };
    // Five steps are checked for six widgets; where Tab goes after Edit6 is left open. Each step
    // starts from the expected widget instead of the one found before.
    for (int i = 0; i + 1 < int(std::size(row)); ++i) {
        widget = row[i]->nextInFocusChain();
        while (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus)
            widget = widget->nextInFocusChain();
        QCOMPARE(widget, row[i + 1]);
    }
    // Enter in an answer field must never press a button.
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        // Push buttons in a QDialog are autoDefault unless told otherwise, and Enter in a line
        // edit would then click one of them. The check covers the buttons of both rows.
        QVERIFY2(!button->autoDefault() && !button->isDefault(), qPrintable(button->objectName()));
    }
    QVERIFY(!child<QPushButton>(window, "BitBtn1")->icon().isNull());
    QVERIFY(!child<QPushButton>(window, "BitBtn2")->icon().isNull());
}

void TestParabel::exponentialRowStaysAnchored()
{
    exponentialMode();
    QCOMPARE(child<QFrame>(window, "Panel4")->geometry(), QRect(0, 373, 705, 69));
    QCOMPARE(child<PictureView>(window, "drawingSurface")->geometry(), QRect(0, 0, 705, 373));
    // The window grows by 100 columns and 50 rows. Panel4 keeps its height of 69 and moves down
    // from 373 to 423, and the buttons move right by 100: BitBtn1 from 342 to 442, BitBtn2 from
    // 585 to 685.
    window->resize(805, 492);
    window->layout()->activate();
    QCOMPARE(child<QFrame>(window, "Panel4")->geometry(), QRect(0, 423, 805, 69));
    QCOMPARE(child<QPushButton>(window, "BitBtn1")->geometry(), QRect(442, 0, 75, 37));
    QCOMPARE(child<QPushButton>(window, "BitBtn2")->geometry(), QRect(685, 1, 119, 37));
    // The answer fields stay where they are.
    QCOMPARE(child<QLineEdit>(window, "Edit5")->geometry(), QRect(58, 6, 32, 27));

    powerMode();
    // Back at the first size, so that Panel1 can be checked against fixed numbers: 442 - 93 = 349
    // is both the top of the row and the height of the drawing surface.
    window->resize(705, 442);
    window->layout()->activate();
    QCOMPARE(child<QFrame>(window, "Panel1")->geometry(), QRect(0, 349, 705, 93));
    QCOMPARE(child<PictureView>(window, "drawingSurface")->geometry(), QRect(0, 0, 705, 349));
}

void TestParabel::accessibleNames()
{
    const QList<QPair<QWidget *, QString>> names {
        { child<QLineEdit>(window, "Edit1"), "Vorzeichen" },
        { child<QLineEdit>(window, "Edit2"), "Verschiebung" },
        { child<QLineEdit>(window, "Edit4"), "Exponent" },
        { child<QLineEdit>(window, "Edit3"), "Summand" },
        { child<QLineEdit>(window, "Edit5"), "Faktor" },
        { child<QLineEdit>(window, "Edit6"), "Basis" },
    };
    for (const auto &[edit, name] : names)
        QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name), name);

    // The interface is fetched once and asked again after each step, so the description has to
    // follow the state of the window: no task, power task, exponential task, marked points.
    QAccessibleInterface *surface
        = QAccessible::queryAccessibleInterface(child<PictureView>(window, "drawingSurface"));
    QVERIFY(surface->text(QAccessible::Description).contains("keine Aufgabe"));
    powerMode();
    newTask({ 0, 3, 3, 0 });
    QVERIFY(surface->text(QAccessible::Description).contains("Potenzfunktion"));
    exponentialMode();
    newTask({ 0, 0, 0 });
    QVERIFY(surface->text(QAccessible::Description).contains("Exponentialfunktion"));
    child<QPushButton>(window, "BitBtn1")->click();
    QVERIFY(surface->text(QAccessible::Description).contains("rot markiert"));

    // The draws { 0, 0, 0 } ask for 1 * 2^x. The factor is right, but "Neu" has emptied the base
    // field, so the verdict is "falsch".
    child<QLineEdit>(window, "Edit5")->setText("1");
    child<QPushButton>(window, "Button8")->click();
    QCOMPARE(QAccessible::queryAccessibleInterface(child<QLabel>(window, "Label8"))
                 ->text(QAccessible::Name),
             verdict(false));
}

void TestParabel::blankBeforeFirstTask()
{
    powerMode();
    const QImage &image = picture();
    QCOMPARE(image.size(), QSize(705, 349));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(image.pixel(x, y), white);
}

// The positions are grid line numbers from 0 to 10. The edge rows matter most, since ticks and
// texts there come close to the picture's edge or pass it.
void TestParabel::coordinateSystem_data()
{
    QTest::addColumn<int>("VX");
    QTest::addColumn<int>("VY");

    QTest::newRow("y axis on the left line") << 0 << 4;
    QTest::newRow("x axis on the top line") << 3 << 0;
    QTest::newRow("both on the outer lines") << 0 << 0;
    QTest::newRow("far corner") << 8 << 8;
    QTest::newRow("exponential position") << 5 << 10;
}

void TestParabel::coordinateSystem()
{
    QFETCH(int, VX);
    QFETCH(int, VY);
    powerMode();
    int32_t NX = 20 + 30 * VX;
    int32_t NY = 20 + 30 * VY;
    // Called directly, without a task, so the picture holds the axes, grid and texts but no curve
    // that could cover a tested pixel.
    window->koordinatensystem(NX, NY);

    QStringList faults;
    // Collects faults instead of stopping at the first, as a shifted line shows up in many pixels
    // and the pattern tells more than one point.
    const auto expect = [&](int x, int y, QRgb colour, const char *what) {
        if (pixel(x, y) != colour)
            faults << QStringLiteral("%1 at %2, %3").arg(QLatin1String(what)).arg(x).arg(y);
    };
    for (int y = 10; y <= 327; ++y)
        expect(NX, y, black, "y axis");
    for (int x = 20; x <= 330; ++x)
        expect(x, NY, black, "x axis");
    for (int i = 0; i <= 10; ++i) {
        const int line = 20 + 30 * i;
        for (int j = 0; j < 10; ++j) {
            // Halfway between two grid lines, at 35, 65 and so on up to 305. These points are 15
            // pixels from the nearest crossing, so neither ticks, which reach 5 pixels, nor the
            // axes cover the red line.
            const int middle = 20 + 30 * j + 15;
            if (line != NY)
                expect(middle, line, red, "horizontal grid line");
            if (line != NX)
                expect(line, middle, red, "vertical grid line");
        }
        expect(NX - 5, line, black, "tick on the y axis");
        expect(NX + 5, line, black, "tick on the y axis");
        expect(line, NY - 5, black, "tick on the x axis");
        expect(line, NY + 5, black, "tick on the x axis");
        // The tick where the axes cross lies on the other axis, which is black beyond 5 pixels
        // too, so its length cannot be tested and it is left out. The same goes for the x axis
        // below.
        if (line != NY) {
            if (pixel(NX - 6, line) == black || pixel(NX + 6, line) == black)
                faults << QStringLiteral("tick on the y axis too long at row %1").arg(line);
        }
        if (line != NX) {
            if (pixel(line, NY - 6) == black || pixel(line, NY + 6) == black)
                faults << QStringLiteral("tick on the x axis too long at column %1").arg(line);
        }
    }
    expect(NX, 328, white, "below the y axis");
    expect(19, 100, white, "left of the grid");
    expect(321, 100, white, "right of the grid");
    expect(100, 19, white, "above the grid");
    expect(100, 321, white, "below the grid");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 10).join("; ")));

    // Texts: their ink lies inside the box whose top left corner the routine was given.
    const QFontMetrics metrics(child<PictureView>(window, "drawingSurface")->font());
    // Sized with the metrics of the surface's own font, so the test does not depend on which font
    // is installed.
    const auto textBox = [&](int x, int y, const QString &text) {
        return QRect(x, y, metrics.horizontalAdvance(text), metrics.height());
    };
    // The search area starts two columns beyond the tick's end at NX + 5 and one row below the
    // axis ticks, and stops before the next tick at NX + 30. The ink found in it therefore belongs
    // to the "1" alone.
    const QRect oneOnX = darkBox(QRect(NX + 7, NY + 6, 20, 20));
    QVERIFY(!oneOnX.isEmpty());
    QVERIFY(textBox(NX + 17, NY + 5, "1").contains(oneOnX));
    const QRect xLabel = darkBox(QRect(321, NY + 6, 24, 20));
    QVERIFY(!xLabel.isEmpty());
    QVERIFY(textBox(323, NY + 5, "x").contains(xLabel));
    // "^" and "y" stand close together above the y axis, their boxes overlapping.
    const QRect top
        = darkBox(QRect(NX - 8, 0, 26, 19), [&](int x, int y) { return x == NX && y >= 10; });
    // Ink above row 10 proves the "^", since the axis starts there, and ink right of NX + 8 proves
    // the "y". One bounding box for both would otherwise also pass with one sign lacking.
    QVERIFY(top.top() < 10 && top.right() > NX + 8);
    QVERIFY((textBox(NX - 2, 5, "^") | textBox(NX + 5, 3, "y")).contains(top));
    // The axis runs on to column 330, under the ">", and is masked out; without that the box would
    // be stretched by the axis even if the sign were not drawn.
    const QRect arrowRight
        = darkBox(QRect(322, NY - 12, 20, 17), [&](int x, int y) { return y == NY && x <= 330; });
    QVERIFY(!arrowRight.isEmpty());
    QVERIFY(textBox(325, NY - 8, ">").contains(arrowRight));
    const QRect oneOnY = darkBox(QRect(NX - 20, NY - 45, 15, 22));
    // True only for the x axis on the top line: NY = 20 gives -18. The next line, NY = 50, gives
    // 12 and the mark is visible.
    if (NY - 38 < 0) {
        // The mark stands above the window's top edge: nothing of it is seen.
        QVERIFY(oneOnY.isEmpty());
    } else {
        QVERIFY(!oneOnY.isEmpty());
        QVERIFY(textBox(NX - 13, NY - 38, "1").contains(oneOnY));
        if (VX == 0)
            QVERIFY(oneOnY.left() >= 7);
    }
}

void TestParabel::pictureSurvivesHideAndShow()
{
    powerMode();
    newTask({ 1, 2, 6, 0 });
    // picture() returns a reference to the view's image, so the state before hiding is kept as an
    // image of its own.
    const QImage drawn = picture().copy();
    // Renders what the widget paints, as opposed to picture(), the image it keeps. Both are
    // compared, since a kept image that is not painted again would leave the window blank.
    const auto shown = [&] {
        QImage image(child<PictureView>(window, "drawingSurface")->size(), QImage::Format_RGB32);
        child<PictureView>(window, "drawingSurface")->render(&image);
        return image;
    };
    QCOMPARE(shown(), drawn);
    window->hide();
    QCoreApplication::processEvents();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    child<PictureView>(window, "drawingSurface")->repaint();
    QCOMPARE(picture(), drawn);
    QCOMPARE(shown(), drawn);

    // A wider window keeps the picture where it was.
    window->resize(905, 442);
    window->layout()->activate();
    QCOMPARE(picture().size(), QSize(905, 349));
    QCOMPARE(picture().copy(0, 0, 705, 349), drawn);
}

void TestParabel::newResetsTheRow()
{
    powerMode();
    // The fixed "2" of Label5 is visible only before the first task. "Neu" replaces it by the
    // field Edit4, where the pupil types the exponent.
    QVERIFY(child<QLabel>(window, "Label5")->isVisible());
    child<QLineEdit>(window, "Edit1")->setText("-");
    child<QLineEdit>(window, "Edit2")->setText("3");
    child<QLineEdit>(window, "Edit3")->setText("1");
    child<QLineEdit>(window, "Edit4")->setText("2");
    newTask({ 0, 3, 3, 0 });
    QVERIFY(child<QLineEdit>(window, "Edit1")->text().isEmpty());
    QVERIFY(child<QLineEdit>(window, "Edit2")->text().isEmpty());
    QVERIFY(child<QLineEdit>(window, "Edit3")->text().isEmpty());
    QVERIFY(child<QLineEdit>(window, "Edit4")->text().isEmpty());
    QVERIFY(child<QLabel>(window, "Label2")->text().isEmpty());
    QCOMPARE(child<QLabel>(window, "Label3")->text(), "(x +");
    QCOMPARE(child<QLabel>(window, "Label4")->text(), ") +");
    // The captions grow from "x  +" to "(x +" and the like. A label that kept its old width would
    // cut off the new text.
    QVERIFY(child<QLabel>(window, "Label3")->width()
            >= child<QLabel>(window, "Label3")->sizeHint().width());
    QVERIFY(!child<QLabel>(window, "Label5")->isVisible());
    QVERIFY(child<QLineEdit>(window, "Edit4")->isVisible());

    exponentialMode();
    child<QLineEdit>(window, "Edit5")->setText("2");
    child<QLineEdit>(window, "Edit6")->setText("3");
    // Set by hand and not by a wrong answer, so the test covers only the clearing done by "Neu".
    child<QLabel>(window, "Label8")->setText(verdict(false));
    newTask({ 0, 0, 0 });
    QVERIFY(child<QLineEdit>(window, "Edit5")->text().isEmpty());
    QVERIFY(child<QLineEdit>(window, "Edit6")->text().isEmpty());
    QVERIFY(child<QLabel>(window, "Label8")->text().isEmpty());
    // The power row's variables stay as the last power task left them.
    QCOMPARE(window->task().EX, 2);
}

void TestParabel::plottedRows_data()
{
    QTest::addColumn<bool>("expo");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<QPoint>>("onCurve");
    QTest::addColumn<QList<QRect>>("clear");

    // Rows worked out apart with 50 digits: Z = trunc(170 - 30 * Y).
    // x^2 with the y axis on the left line: the arms end at row 6, the samples at columns
    // 99 and 241 would lie at row 1 and are left out.
    QTest::newRow("x^2, arms broken above the grid")
        << false << QList<int> { 0, 0, 8, 0 }
        << QList<QPoint> { { 100, 6 },   { 101, 11 },  { 170, 170 },
                           { 185, 162 }, { 200, 140 }, { 240, 6 } }
        << QList<QRect> { QRect(40, 0, 281, 6), QRect(99, 0, 1, 20), QRect(241, 0, 1, 20) };
    // Mirrored x^4: the arms run on below the grid down to the window's edge.
    QTest::newRow("-x^4, arms below the grid")
        << false << QList<int> { 1, 8, 0, 2 }
        << QList<QPoint> { { 170, 170 }, { 200, 200 }, { 215, 321 }, { 216, 335 } }
        << QList<QRect> { QRect(40, 0, 200, 14) };
    // Half a unit beside the vertex Y is 0.125, or 3.75 pixels. Truncation makes the two sides
    // uneven: 173.75 becomes 173 and 166.25 becomes 166.
    QTest::newRow("x^3")
        << false << QList<int> { 0, 2, 2, 1 }
        << QList<QPoint> { { 140, 200 }, { 155, 173 }, { 170, 170 }, { 185, 166 }, { 200, 140 } }
        << QList<QRect> {};
    // (1/3)^x creeps along the x axis at row 319, one pixel above the bottom line.
    QTest::newRow("(1/3)^x near the bottom line")
        << true << QList<int> { 0, 1, 1 }
        << QList<QPoint> { { 263, 319 }, { 280, 319 }, { 305, 319 }, { 315, 319 } }
        << QList<QRect> { QRect(264, 318, 1, 1), QRect(305, 318, 1, 1), QRect(315, 300, 1, 19) };
    // 2 * 5^x leaves the grid at its top line: the next sample would be at row 3.
    QTest::newRow("2 * 5^x broken at the top")
        << true << QList<int> { 1, 3, 0 }
        << QList<QPoint> { { 140, 308 }, { 176, 237 }, { 199, 35 }, { 200, 20 } }
        << QList<QRect> { QRect(201, 0, 120, 20) };
}

void TestParabel::plottedRows()
{
    QFETCH(bool, expo);
    QFETCH(QList<int>, draws);
    QFETCH(QList<QPoint>, onCurve);
    QFETCH(QList<QRect>, clear);

    if (expo)
        exponentialMode();
    else
        powerMode();
    // Must follow the mode switch, since the row that is showing decides whether the draws make a
    // power or an exponential task.
    newTask(draws);
    for (const QPoint &point : onCurve)
        QVERIFY2(pixel(point.x(), point.y()) == black,
                 qPrintable(QStringLiteral("%1, %2").arg(point.x()).arg(point.y())));
    for (const QRect &area : clear) {
        const QRect box = darkBox(area);
        QVERIFY2(box.isEmpty(),
                 qPrintable(QStringLiteral("ink at %1, %2").arg(box.x()).arg(box.y())));
    }
}

// Goes through all 486 combinations of mirroring, axis position and exponent. For each, the right
// answer must pass, and each wrong text is tried in one field with the other three right, so an
// acceptance points to that field.
void TestParabel::everyPowerTask()
{
    powerMode();
    QStringList faults;
    for (int R = 0; R < 2; ++R) {
        for (int VX = 0; VX < 9; ++VX) {
            for (int VY = 0; VY < 9; ++VY) {
                for (int n = 2; n <= 4; ++n) {
                    newTask({ R, VX, VY, n - 2 });
                    const QString task
                        = QStringLiteral("R %1 VX %2 VY %3 n %4: ").arg(R).arg(VX).arg(VY).arg(n);
                    const QString sign = R == 1 ? QStringLiteral("-") : QString();
                    const QString shift = QString::number(VX - 5);
                    const QString summand = QString::number(VY - 5);
                    const QString exponent = QString::number(n);
                    if (!checkPower(sign, shift, summand, exponent))
                        faults << task + "right answer rejected";
                    // The right text for an unmirrored curve is the empty one, so "+" and even a
                    // single blank are wrong there. For a mirrored curve the empty text is itself
                    // a miss.
                    const QStringList signMisses = R == 1 ? QStringList { " -", "- ", "-1", "" }
                                                          : QStringList { "+", " ", "-" };
                    for (const QString &miss : signMisses)
                        if (checkPower(miss, shift, summand, exponent))
                            faults << task + "sign '" + miss + "' accepted";
                    for (const QString &miss : nearMisses(shift))
                        if (checkPower(sign, miss, summand, exponent))
                            faults << task + "shift '" + miss + "' accepted";
                    for (const QString &miss : nearMisses(summand))
                        if (checkPower(sign, shift, miss, exponent))
                            faults << task + "summand '" + miss + "' accepted";
                    // The half sign is tried because Edit4 can hold it: the field turns a typed
                    // "0,5" into this character.
                    const QStringList exponentMisses = nearMisses(exponent) << QStringLiteral("½");
                    for (const QString &miss : exponentMisses)
                        if (checkPower(sign, shift, summand, miss))
                            faults << task + "exponent '" + miss + "' accepted";
                    // Matters most for VX = 5, where the shift is 0: leaving the field empty must
                    // not pass for typing "0".
                    if (checkPower(sign, QString(), summand, exponent))
                        faults << task + "empty shift accepted";
                }
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 10).join("\n")));
    QVERIFY(child<QLabel>(window, "Label2")->isVisible());
}

// Covers the 16 tasks from two factors, four bases and the choice of a reciprocal base, with one
// field wrong at a time as in the power test.
void TestParabel::everyExponentialTask()
{
    exponentialMode();
    QStringList faults;
    for (int a = 1; a <= 2; ++a) {
        for (int b = 2; b <= 5; ++b) {
            for (int reciprocal = 0; reciprocal < 2; ++reciprocal) {
                newTask({ a - 1, b - 2, reciprocal });
                const QString task
                    = QStringLiteral("a %1 b %2%3: ").arg(a).arg(reciprocal ? "1/" : "").arg(b);
                const QString factor = QString::number(a);
                const QString base
                    = (reciprocal ? QStringLiteral("1/") : QString()) + QString::number(b);
                if (!checkExponential(factor, base))
                    faults << task + "right answer rejected";
                for (const QString &miss : nearMisses(factor))
                    if (checkExponential(miss, base))
                        faults << task + "factor '" + miss + "' accepted";
                QStringList baseMisses { " " + base, base + " ", "+" + base, "0" + base, "" };
                if (reciprocal) {
                    // These are other ways to write the same value, apart from the plain b, which
                    // forgets the reciprocal. For b = 4 they are "4", "1 / 4", "1/04", "0,25" and
                    // "0.25"; only "1/4" is right.
                    baseMisses << QString::number(b) << "1 / " + QString::number(b)
                               << "1/0" + QString::number(b)
                               << QLocale(QLocale::German).toString(1.0 / b)
                               << QString::number(1.0 / b);
                } else {
                    baseMisses << "1/" + QString::number(b) << QString::number(b) + ",0";
                }
                for (const QString &miss : baseMisses)
                    if (checkExponential(factor, miss))
                        faults << task + "base '" + miss + "' accepted";
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 10).join("\n")));
    // "0,5" is the German spelling of one half, and still wrong.
    newTask({ 0, 0, 1 });
    QVERIFY(!checkExponential("1", "0,5"));
    QVERIFY(checkExponential("1", "1/2"));
}

void TestParabel::powerEdgeCases_data()
{
    // 0 can mean "no earlier task" because real exponents run from 2 to 4.
    QTest::addColumn<int>("earlierExponent"); // a power task with this n first, or 0
    QTest::addColumn<QList<int>>("expoDraws"); // then an exponential task, or none
    QTest::addColumn<QList<int>>("powerDraws"); // then a power task, or none
    QTest::addColumn<QStringList>("answer");
    QTest::addColumn<bool>("right");

    const QList<int> none;
    // Everything still 0: the expected texts are "", "-5", "-5" and "0".
    QTest::newRow("before any task")
        << 0 << none << none << QStringList { "", "-5", "-5", "0" } << true;
    QTest::newRow("before any task, n = 2")
        << 0 << none << none << QStringList { "", "-5", "-5", "2" } << false;
    QTest::newRow("before any task, -0")
        << 0 << none << none << QStringList { "", "-5", "-5", "-0" } << false;
    // Mirrored, d = 0, e = -2, n = 2.
    const QList<int> mirrored { 1, 5, 3, 0 };
    QTest::newRow("mirrored") << 0 << none << mirrored << QStringList { "-", "0", "-2", "2" }
                              << true;
    QTest::newRow("mirrored, -1 as sign")
        << 0 << none << mirrored << QStringList { "-1", "0", "-2", "2" } << false;
    QTest::newRow("mirrored, blank before sign")
        << 0 << none << mirrored << QStringList { " -", "0", "-2", "2" } << false;
    QTest::newRow("mirrored, empty shift")
        << 0 << none << mirrored << QStringList { "-", "", "-2", "2" } << false;
    QTest::newRow("unmirrored, + as sign")
        << 0 << none << QList<int> { 0, 5, 3, 0 } << QStringList { "+", "0", "-2", "2" } << false;
    // Right after an exponential task: R = 2, VX = 5, VY = 10, T = 4 and the old exponent.
    QTest::newRow("after an exponential task, no exponent yet")
        << 0 << QList<int> { 0, 0, 0 } << none << QStringList { "", "0", "5", "0" } << true;
    // The power task drawn first leaves the exponent 3, and the exponential task after it changes
    // how it is expected: "-3" is right and "3" is wrong, as the next row shows.
    QTest::newRow("after an exponential task")
        << 3 << QList<int> { 1, 0, 0 } << none << QStringList { "", "0", "5", "-3" } << true;
    QTest::newRow("after an exponential task, plain exponent")
        << 3 << QList<int> { 1, 0, 0 } << none << QStringList { "", "0", "5", "3" } << false;
}

void TestParabel::powerEdgeCases()
{
    QFETCH(int, earlierExponent);
    QFETCH(QList<int>, expoDraws);
    QFETCH(QList<int>, powerDraws);
    QFETCH(QStringList, answer);
    QFETCH(bool, right);

    // The order of the three stages is the point of this test: each task leaves values behind that
    // the check in the power row then uses. Empty lists skip their stage, so the first rows check
    // a window without any task.
    if (earlierExponent) {
        powerMode();
        newTask({ 0, 0, 0, earlierExponent - 2 });
    }
    if (!expoDraws.isEmpty()) {
        exponentialMode();
        newTask(expoDraws);
    }
    powerMode();
    if (!powerDraws.isEmpty())
        newTask(powerDraws);
    QCOMPARE(checkPower(answer[0], answer[1], answer[2], answer[3]), right);
    QVERIFY(child<QLabel>(window, "Label2")->isVisible());
}

void TestParabel::exponentialBeforeAnyTask()
{
    exponentialMode();
    // Before a task the stored base is 0, and texts such as "0" or "1/inf" have that value too.
    // None may pass, and "1/0" must be turned down like any other wrong text.
    for (const QString &base : { "", "0", "1/0", "1/inf", "inf" })
        QVERIFY(!checkExponential("0", base));
    // The helper also returns false for an empty label, so this makes sure that a verdict was
    // really given.
    QCOMPARE(child<QLabel>(window, "Label8")->text(), verdict(false));

    // Power tasks leave the base at 0 as well.
    powerMode();
    newTask({ 0, 3, 3, 0 });
    exponentialMode();
    QVERIFY(!checkExponential("0", "1/0"));
    QVERIFY(!checkExponential("0", "0"));
}

void TestParabel::readOffThePicture()
{
    // The pupil finds the axes, the vertex and a point one unit beside it, and types what
    // they read. Positions where the axes would run through the reading points are left out.
    powerMode();
    QStringList faults;
    // Looks for the first column that is black from row 10 to 327 and the first row that is black
    // from column 20 to 330. Grid lines are red and curves do not fill such a run, so only the
    // axes match. A coordinate stays -1 if no line is found.
    const auto findAxes = [&](int &NX, int &NY) {
        NX = NY = -1;
        for (int x = 0; x < 340 && NX < 0; ++x) {
            int y = 10;
            while (y <= 327 && pixel(x, y) == black)
                ++y;
            if (y > 327)
                NX = x;
        }
        for (int y = 0; y < 340 && NY < 0; ++y) {
            int x = 20;
            while (x <= 330 && pixel(x, y) == black)
                ++x;
            if (x > 330)
                NY = y;
        }
    };
    for (int R = 0; R < 2; ++R) {
        // 4, 5 and 6 are missing since they put an axis at 140, 170 or 200, exactly where the
        // vertex and the points beside it are read.
        for (int VX : { 0, 1, 2, 3, 7, 8 }) {
            for (int VY : { 0, 1, 2, 3, 7, 8 }) {
                for (int n = 0; n < 3; ++n) {
                    newTask({ R, VX, VY, n });
                    int NX, NY;
                    findAxes(NX, NY);
                    const QString task = QStringLiteral("R %1 VX %2 VY %3 n %4: ")
                                             .arg(R)
                                             .arg(VX)
                                             .arg(VY)
                                             .arg(n + 2);
                    // The vertex lies on the grid point in the middle; the curve passes the
                    // grid points one unit beside it, one unit up or down.
                    if (NX < 0 || NY < 0 || !dark(170, 170)) {
                        faults << task + "axes or vertex not found";
                        continue;
                    }
                    const int d = -(170 - NX) / 30;
                    const int e = (NY - 170) / 30;
                    const bool up = dark(200, 140);
                    // Even powers have both arms on the same side of the vertex. For x^3 the left
                    // arm is on the other side, at row 200 when the right one is at 140.
                    const bool even = dark(140, up ? 140 : 200);
                    // Half a unit beside the vertex: a quarter for n = 2, a sixteenth for n = 4.
                    const int exponent = !even ? 3 : (dark(185, up ? 162 : 177) ? 2 : 4);
                    if (!checkPower(up ? QString() : QStringLiteral("-"), QString::number(d),
                                    QString::number(e), QString::number(exponent)))
                        faults << task
                                + QStringLiteral("read %1(x + %2)^%3 + %4 rejected")
                                      .arg(up ? "" : "-")
                                      .arg(d)
                                      .arg(exponent)
                                      .arg(e);
                }
            }
        }
    }

    exponentialMode();
    for (int a = 1; a <= 2; ++a) {
        for (int b = 2; b <= 5; ++b) {
            for (int reciprocal = 0; reciprocal < 2; ++reciprocal) {
                newTask({ a - 1, b - 2, reciprocal });
                int NX, NY;
                findAxes(NX, NY);
                const QString task
                    = QStringLiteral("a %1 b %2%3: ").arg(a).arg(reciprocal ? "1/" : "").arg(b);
                if (NX != 170 || NY != 320) {
                    faults << task + "axes not at the middle and bottom lines";
                    continue;
                }
                // The range ends at NY - 6 to leave out the x axis and its ticks, which reach up
                // to NY - 5. If a column has no ink, curveRow() gives -1 and the value becomes
                // 10.7, so the reading goes wrong and is reported.
                const auto value
                    = [&](int column) { return (NY - curveRow(column, 15, NY - 6)) / 30; };
                // The curve meets the y axis at a: the mean of f(-1/2) and f(1/2) taken the
                // exponential way, where the axis itself hides the curve.
                const int readA = int(std::lround(std::sqrt(value(155) * value(185))));
                const bool rising = value(185) > value(155);
                // One unit from the axis on the rising side the curve has the height a * b. For 2
                // * 4^x column 200 reads about 8, and 8 / 2 = 4; for a reciprocal base the same is
                // read at column 140.
                const int readB
                    = int(std::lround(rising ? value(200) / readA : value(140) / readA));
                const QString base
                    = (rising ? QString() : QStringLiteral("1/")) + QString::number(readB);
                if (!checkExponential(QString::number(readA), base))
                    faults << task + QStringLiteral("read %1 * %2^x rejected").arg(readA).arg(base);
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 10).join("\n")));
}

void TestParabel::helpMarksTheReadingPoints()
{
    exponentialMode();
    // Red ink off the grid lines near a point: the ring of a mark.
    const auto marked = [&](int x, int y) {
        for (int dy = -7; dy <= 7; ++dy)
            for (int dx = -7; dx <= 7; ++dx)
                if (dx != 0 && dy != 0 && pixel(x + dx, y + dy) == red)
                    return true;
        return false;
    };
    child<QPushButton>(window, "BitBtn1")->click(); // before any task: nothing to mark
    QVERIFY(!marked(170, 290));

    // In pixels, with the axes at 170 and 320, (0 | 2) is (170, 260) and (-1 | 8) is (140, 80).
    newTask({ 1, 2, 1 }); // 2 * (1/4)^x: read at (0 | 2) and (-1 | 8)
    QVERIFY(!marked(170, 260));
    QVERIFY(!marked(140, 80));
    child<QPushButton>(window, "BitBtn1")->click();
    QVERIFY(marked(170, 260));
    QVERIFY(marked(140, 80));
    QVERIFY(!marked(200, 290));
    // The guide lines run along the grid to the axes, beside the 1-pixel grid line.
    const auto guided = [&](int x, int y) { return pixel(x, y) == red; };
    QVERIFY(guided(155, 79) || guided(155, 81));
    QVERIFY(guided(139, 200) || guided(141, 200));

    // The marks are part of the kept picture ...
    window->hide();
    QCoreApplication::processEvents();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(marked(140, 80));
    // ... until the next "Neu".
    newTask({ 1, 2, 1 });
    QVERIFY(!marked(140, 80));
    QVERIFY(!marked(170, 260));

    newTask({ 0, 3, 0 }); // 5^x: read at (0 | 1) and (1 | 5)
    child<QPushButton>(window, "BitBtn1")->click();
    QVERIFY(marked(170, 290));
    QVERIFY(marked(200, 170));
}

void TestParabel::edit4Change_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("0,5 becomes one half") << "0,5"
                                          << "½";
    // The replacement happens while typing: after the third key the field holds "½", and the last
    // "5" is added behind it. "10,5" stays because "0,5" is only part of that text.
    QTest::newRow("typing on after the half") << "0,55"
                                              << "½5";
    QTest::newRow("0.5 stays") << "0.5"
                               << "0.5";
    QTest::newRow("10,5 stays") << "10,5"
                                << "10,5";
    QTest::newRow("a plain exponent") << "3"
                                      << "3";
}

void TestParabel::edit4Change()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    powerMode();
    newTask({ 0, 3, 3, 0 });
    // Sends single key presses instead of setting the text at once, so the field's handler sees
    // each intermediate text, as it does with a pupil.
    QTest::keyClicks(child<QLineEdit>(window, "Edit4"), typed);
    QCOMPARE(child<QLineEdit>(window, "Edit4")->text(), shown);
    // The half is never the expected exponent.
    child<QLineEdit>(window, "Edit1")->clear();
    // Shift and summand are both 3 - 5 = -2 and the sign is empty, so these three are right. The
    // verdict then depends on the exponent alone, which would have to be "2".
    child<QLineEdit>(window, "Edit2")->setText("-2");
    child<QLineEdit>(window, "Edit3")->setText("-2");
    child<QPushButton>(window, "Button1")->click();
    QCOMPARE(child<QLabel>(window, "Label2")->text(), verdict(false));
}

void TestParabel::enterPressesNoButton()
{
    powerMode();
    newTask({ 1, 2, 6, 0 });
    // A copy to compare with at the end, which would also reveal a new task started by some way
    // other than a button click.
    const GraphTask task = window->task();
    QList<QSignalSpy *> spies;
    // Watches the buttons of both rows, as the spies stay in place across the change of mode.
    for (QPushButton *button : window->findChildren<QPushButton *>())
        spies << new QSignalSpy(button, &QPushButton::clicked);
    child<QLineEdit>(window, "Edit2")->setFocus();
    QTest::keyClicks(child<QLineEdit>(window, "Edit2"), "-3");
    QTest::keyClick(child<QLineEdit>(window, "Edit2"), Qt::Key_Return);
    // Return is the key of the main block and Enter that of the number pad; Qt reports them as
    // different keys.
    QTest::keyClick(child<QLineEdit>(window, "Edit2"), Qt::Key_Enter);

    exponentialMode();
    child<QLineEdit>(window, "Edit6")->setFocus();
    QTest::keyClicks(child<QLineEdit>(window, "Edit6"), "1/2");
    QTest::keyClick(child<QLineEdit>(window, "Edit6"), Qt::Key_Return);

    for (QSignalSpy *spy : spies)
        QCOMPARE(spy->count(), 0);
    qDeleteAll(spies);
    QCOMPARE(window->task(), task);
    QCOMPARE(child<QLineEdit>(window, "Edit2")->text(), "-3");
    QCOMPARE(child<QLineEdit>(window, "Edit6")->text(), "1/2");
    QVERIFY(window->isVisible());
}

void TestParabel::escapeKeyKeepsTheWindow()
{
    // Modeless, as the power functions show it.
    powerMode();
    child<QLineEdit>(window, "Edit2")->setFocus();
    QTest::keyClicks(child<QLineEdit>(window, "Edit2"), "-3");
    // QDialog by itself answers Escape with reject(), which hides the window; here the window has
    // to stay and keep what was typed.
    QTest::keyClick(child<QLineEdit>(window, "Edit2"), Qt::Key_Escape);
    QVERIFY(window->isVisible());
    QCOMPARE(child<QLineEdit>(window, "Edit2")->text(), "-3");

    // Modal, as the exponential functions show it: the modal showing goes on.
    exponentialMode();
    // Hidden first because exponentialMode() has shown the window without modality, and Qt applies
    // a change of modality only when a window is shown anew.
    window->hide();
    bool stillShown = false;
    // exec() blocks in its own event loop, so the steps are queued beforehand and run once the
    // dialog is up. The result is kept in a variable and checked afterwards, as a failing QVERIFY
    // in the lambda would leave only the lambda.
    QTimer::singleShot(0, window, [&] {
        QTest::keyClick(child<QLineEdit>(window, "Edit5"), Qt::Key_Escape);
        QTest::keyClick(window, Qt::Key_Escape);
        stillShown = window->isVisible() && QApplication::activeModalWidget() == window;
        child<QPushButton>(window, "BitBtn2")->click();
    });
    // If the dialog were not closed, exec() would return -1 here instead of Rejected and the
    // comparison would fail rather than hang. With window as context the timer dies with the
    // window and cannot fire in a later test.
    QTimer::singleShot(5000, window, [&] { window->done(-1); }); // a safety net, not the test
    QCOMPARE(window->exec(), int(QDialog::Rejected));
    QVERIFY(stillShown);
}

void TestParabel::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Schließen") << "BitBtn2";
    QTest::newRow("close box") << "close";
    QTest::newRow("ESC") << "Button4";
}

void TestParabel::closing()
{
    QFETCH(QString, how);
    // The close box has no button to press, so close() stands in for it; the other rows name the
    // button to click.
    const auto closeIt = [&] {
        if (how == QLatin1String("close"))
            window->close();
        else
            window->findChild<QPushButton *>(how)->click();
    };

    // Modeless, as the power functions show it.
    powerMode();
    // Has to come before Panel4 is shown below: with that panel visible newTask() would press
    // Button7 and start an exponential task.
    newTask({ 0, 3, 3, 0 });
    child<QLineEdit>(window, "Edit2")->setText("-2");
    if (how == QLatin1String("BitBtn2"))
        child<QFrame>(window, "Panel4")->show();
    closeIt();
    QVERIFY(window->isHidden());
    QVERIFY(!window->testAttribute(Qt::WA_DeleteOnClose)); // closed is hidden, not gone
    // Showing the window again must bring back the typed text, which shows that closing neither
    // destroys nor resets it.
    window->show();
    QCOMPARE(child<QLineEdit>(window, "Edit2")->text(), "-2");

    // Modal, as the exponential functions show it: closing ends the modal showing.
    if (how == QLatin1String("Button4"))
        return; // "&ESC" sits in the power row only
    exponentialMode();
    window->hide();
    bool wasModal = false;
    QTimer::singleShot(0, window, [&] {
        // Read before closing, because the window is no longer the active modal widget afterwards.
        wasModal = QApplication::activeModalWidget() == window;
        closeIt();
    });
    QTimer::singleShot(5000, window, [&] { window->done(-1); }); // a safety net, not the test
    // Both the button and the close box have to end with Rejected; the safety net's -1 would show
    // that closing did not end exec().
    QCOMPARE(window->exec(), int(QDialog::Rejected));
    QVERIFY(wasModal);
    QVERIFY(window->isHidden());
}

// The class with Q_OBJECT is defined in a source file and not in a header, so the moc output has
// to be included after it for its slots to be known to Qt Test.
WINDOW_TEST_MAIN(TestParabel)
#include "tst_parabel.moc"
