// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/pictureview.h"
#include "testsupport.h"
#include "triangle/trianglepicture.h"
#include "triangle/trigform.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

const QRgb red = qRgb(255, 0, 0);
const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);

// The code's draw followed by one attempt: A = (-12, -2), C = (-2, 6) and, for the sine-law
// mode, B = (12, 0).
QList<int> rightAngledExample(int code)
{
    return { code, 3, 8, 6, 2 };
}
QList<int> sineLawExample(int code)
{
    return { code, 3, 8, 6, 2, 3, 10 };
}

// Whether one of the pixels around p has the colour: lines and arcs may fall on either
// neighbour of the ideal point.
bool colourNear(const QImage &image, QPointF p, QRgb colour)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint q(qFloor(p.x()) + dx, qFloor(p.y()) + dy);
            if (image.rect().contains(q) && image.pixel(q) == colour)
                return true;
        }
    }
    return false;
}

QPointF toF(PixelPoint p)
{
    return QPointF(p.X, p.Y);
}

double cross(QPointF u, QPointF v)
{
    return u.x() * v.y() - u.y() * v.x();
}

// Whether p lies in the angle at vertex v between the rays towards x and y.
bool inAngle(QPointF v, QPointF x, QPointF y, QPointF p)
{
    const double turn = cross(x - v, y - v);
    return cross(x - v, p - v) * turn > 0 && cross(p - v, y - v) * turn > 0;
}

// The point halfway along an arc, as it lands on the screen (y downwards).
QPointF arcMiddle(const HelpArc &arc)
{
    const double angle = (arc.start + arc.sweep / 2.0) / 16 * M_PI / 180;
    const QPointF centre = QRectF(arc.rect).center();
    return centre + QPointF(std::cos(angle), -std::sin(angle)) * (arc.rect.width() / 2.0);
}

QPointF bisectorPoint(QPointF v, QPointF x, QPointF y, double radius)
{
    auto unit = [](QPointF d) { return d / std::hypot(d.x(), d.y()); };
    const QPointF b = unit(unit(x - v) + unit(y - v));
    return v + b * radius;
}

int countColour(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

} // namespace

class TestTrigForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void windowAndButtons();
    void initialState();
    void checkBeforeFirstTask();
    void checkRoundsStoredValues();
    void workedExamples_data();
    void workedExamples();
    void resetFollowsMode();
    void helpMarks_data();
    void helpMarks();
    void marksStayUntilNextTask();
    void pictureSurvivesHideAndShow();
    void resizeKeepsPictureAndMarksAligned();
    void modalShowingEnds_data();
    void modalShowingEnds();
    void enterPressesNoButton();
    void accessibleNames();

private:
    void newTask(bool rw, const QList<int> &draws);
    PictureView *view() const { return child<PictureView>(form.get(), "Image1"); }
    QImage shown(); // the drawing area as it is on the screen
    // The picture drawn into an image of the drawing area's designed size.
    QImage drawn() const { return view()->renderPicture(QSize(648, 516)); }

    ReplaceableRandom random;
    std::unique_ptr<TTrigForm> form;
};

void TestTrigForm::initTestCase()
{
    QVERIFY2(!QFontDatabase::families().isEmpty(), "no fonts: letters would be drawn as boxes");
}

void TestTrigForm::init()
{
    form = std::make_unique<TTrigForm>(random, germanLocale());
    form->setShowMessage([](const QString &text) { QFAIL(qPrintable("message box: " + text)); });
}

void TestTrigForm::cleanup()
{
    form.reset();
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
}

void TestTrigForm::newTask(bool rw, const QList<int> &draws)
{
    random.setDraws(draws);
    form->setMode(rw ? TriangleMode::RightAngled : TriangleMode::SineLaw);
    form->Button2Click();
    QVERIFY(random.scripted().allInRange());
    QCOMPARE(random.scripted().used(), draws.size());
}

QImage TestTrigForm::shown()
{
    QImage image(view()->size(), QImage::Format_RGB32);
    view()->render(&image);
    return image;
}

void TestTrigForm::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // an empty size: the control sizes itself to its text
    QTest::addColumn<QString>("text");

    QTest::newRow("Image1") << "Image1" << QRect(0, 0, 648, 516) << "";
    QTest::newRow("Panel1") << "Panel1" << QRect(0, 516, 834, 42) << "";
    QTest::newRow("Panel2") << "Panel2" << QRect(648, 0, 186, 516) << "";
    QTest::newRow("Button2") << "Button2" << QRect(471, 1, 80, 40) << "&Neu";
    QTest::newRow("BitBtn1") << "BitBtn1" << QRect(551, 1, 75, 40) << "&Hilfe";
    QTest::newRow("Button1") << "Button1" << QRect(626, 1, 88, 40) << "&Prüfen";
    QTest::newRow("BitBtn2") << "BitBtn2" << QRect(714, 1, 119, 40) << "Abbrechen";
    const struct
    {
        const char *label, *caption, *edit, *solution;
        int y, editY, solutionX, solutionY;
    } rows[] = {
        { "Label1", "a = ", "Edit1", "Label6", 32, 26, 126, 31 },
        { "Label2", "b = ", "Edit2", "Label7", 72, 65, 126, 70 },
        { "Label3", "c = ", "Edit3", "Label8", 112, 107, 126, 110 },
        { "Label4", "α = ", "Edit4", "Label9", 154, 149, 126, 152 },
        { "Label5", "β = ", "Edit5", "Label10", 197, 191, 126, 195 },
        { "Label11", "γ = ", "Edit6", "Label12", 239, 235, 124, 235 },
    };
    for (const auto &r : rows) {
        QTest::newRow(r.label) << r.label << QRect(8, r.y, 0, 0) << r.caption;
        QTest::newRow(r.edit) << r.edit << QRect(40, r.editY, 58, 27) << "";
        QTest::newRow(r.solution) << r.solution << QRect(r.solutionX, r.solutionY, 0, 0) << "";
    }
}

void TestTrigForm::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    auto *widget = form->findChild<QWidget *>(name);
    QVERIFY(widget);
    const QRect actual = widget->geometry();
    QCOMPARE(actual.topLeft(), geometry.topLeft());
    if (!geometry.size().isEmpty())
        QCOMPARE(actual.size(), geometry.size());
    if (auto *button = qobject_cast<QPushButton *>(widget))
        QCOMPARE(button->text(), text);
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        QCOMPARE(label->text(), text);
        QVERIFY(label->width() >= label->sizeHint().width()); // nothing clipped
    }
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        QVERIFY(edit->text().isEmpty());

    // The same after the window is shown.
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(widget->geometry().topLeft(), geometry.topLeft());
}

void TestTrigForm::windowAndButtons()
{
    QCOMPARE(form->windowTitle(), QString("TrigForm"));
    QCOMPARE(form->size(), QSize(834, 558));
    const QList<QWidget *> chain
        = { child<QPushButton>(form.get(), "Button1"), child<QPushButton>(form.get(), "BitBtn2"),
            child<QPushButton>(form.get(), "Button2"), child<QPushButton>(form.get(), "BitBtn1"),
            child<QLineEdit>(form.get(), "Edit1"),     child<QLineEdit>(form.get(), "Edit2"),
            child<QLineEdit>(form.get(), "Edit3"),     child<QLineEdit>(form.get(), "Edit4"),
            child<QLineEdit>(form.get(), "Edit5"),     child<QLineEdit>(form.get(), "Edit6") };
    auto nextTabStop = [](QWidget *w) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    for (int i = 0; i + 1 < chain.size(); ++i)
        QCOMPARE(nextTabStop(chain.at(i)), chain.at(i + 1));
    for (QPushButton *button :
         { child<QPushButton>(form.get(), "Button2"), child<QPushButton>(form.get(), "BitBtn1"),
           child<QPushButton>(form.get(), "Button1"), child<QPushButton>(form.get(), "BitBtn2") }) {
        QVERIFY(!button->autoDefault());
        QVERIFY(!button->isDefault());
    }

    form->show();
    QVERIFY(waitForKeyboard(form.get()));
    QVERIFY(!child<QPushButton>(form.get(), "BitBtn1")->icon().isNull());
    QVERIFY(!child<QPushButton>(form.get(), "BitBtn2")->icon().isNull());
    QCOMPARE(form->focusWidget(), child<QLineEdit>(form.get(), "Edit1"));
    if (!desktopPlacesWindows())
        QCOMPARE(form->pos(), QPoint(167, 136)); // not centred

    // Larger, the drawing area takes the room and the panels keep their width and height.
    form->resize(1000, 700);
    QTRY_COMPARE(view()->geometry(), QRect(0, 0, 814, 658));
    QCOMPARE(child<QFrame>(form.get(), "Panel2")->geometry(), QRect(814, 0, 186, 658));
    QCOMPARE(child<QFrame>(form.get(), "Panel1")->geometry(), QRect(0, 658, 1000, 42));
    QCOMPARE(child<QPushButton>(form.get(), "BitBtn2")->geometry(), QRect(880, 1, 119, 40));
    QCOMPARE(form->trafo({ 0, 0 }), (PixelPoint { 407, 329 }));
}

void TestTrigForm::initialState()
{
    const TriangleTask &task = form->task();
    QCOMPARE(task.A, (ModelPoint {}));
    QCOMPARE(task.B, (PixelPoint {}));
    QCOMPARE(task.C, (ModelPoint {}));
    for (double value : { task.ALPHA, task.BETA, task.GAMMA, task.LA, task.LB, task.LC })
        QCOMPARE(value, 0.0);
    QCOMPARE(form->taskCode(), STR2());
    QCOMPARE(form->mode(), TriangleMode::SineLaw);
    QVERIFY(!task.kind);
    for (QLineEdit *edit :
         { child<QLineEdit>(form.get(), "Edit1"), child<QLineEdit>(form.get(), "Edit2"),
           child<QLineEdit>(form.get(), "Edit3"), child<QLineEdit>(form.get(), "Edit4"),
           child<QLineEdit>(form.get(), "Edit5"), child<QLineEdit>(form.get(), "Edit6") })
        QVERIFY(!edit->isHidden());
    QVERIFY(!form->picture().figure);
    QCOMPARE(form->trafo({ -15, 5 }), (PixelPoint { 24, 158 }));
}

void TestTrigForm::checkBeforeFirstTask()
{
    form->Button1Click();
    for (QLabel *label : { child<QLabel>(form.get(), "Label6"), child<QLabel>(form.get(), "Label7"),
                           child<QLabel>(form.get(), "Label8") })
        QCOMPARE(label->text(), QString("0 cm"));
    for (QLabel *label :
         { child<QLabel>(form.get(), "Label9"), child<QLabel>(form.get(), "Label10"),
           child<QLabel>(form.get(), "Label12") })
        QCOMPARE(label->text(), QString("0 °"));
    // "Hilfe" before the first task: an α arc of sweep 0 draws nothing, and nothing fails.
    form->BitBtn1Click();
    QCOMPARE(countColour(drawn(), red), 0);
}

void TestTrigForm::checkRoundsStoredValues()
{
    // "Prüfen" rounds the task on show itself, and shows the rounded values of the asked rows.
    newTask(false, sineLawExample(6));
    TriangleTask rounded = form->task();
    roundForCheck(rounded);
    QVERIFY(rounded.LA != form->task().LA || rounded.LC != form->task().LC);
    form->Button1Click();
    const TriangleTask &task = form->task();
    for (double TriangleTask::*field :
         { &TriangleTask::LA, &TriangleTask::LB, &TriangleTask::LC, &TriangleTask::ALPHA,
           &TriangleTask::BETA, &TriangleTask::GAMMA })
        QCOMPARE(task.*field, rounded.*field);
    const char *const rows[][2]
        = { { "Edit1", "Label6" }, { "Edit2", "Label7" },  { "Edit3", "Label8" },
            { "Edit4", "Label9" }, { "Edit5", "Label10" }, { "Edit6", "Label12" } };
    for (int i = 0; i < rowCount; ++i) {
        const QString text = child<QLabel>(form.get(), rows[i][1])->text();
        const bool asked = !child<QLineEdit>(form.get(), rows[i][0])->isHidden();
        QCOMPARE(text, asked ? valueText(Row(i), rounded, germanLocale()) : QString());
    }
}

void TestTrigForm::workedExamples_data()
{
    QTest::addColumn<bool>("rw");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QStringList>("labels"); // Label1..Label5, Label11
    QTest::addColumn<QString>("asked"); // rows with a visible answer field: a b c u v g
    QTest::addColumn<QStringList>("solutions"); // Label6..Label10, Label12 after "Prüfen"

    QTest::newRow("right-angled ab")
        << true << rightAngledExample(0)
        << QStringList { "a = 3,89 cm", "b = 7,58 cm", "c = ", "α = ", "β = ", "γ = " } << "cuv"
        << QStringList { "", "", "8,5 cm", "27,2 °", "62,8 °", "" };
    // α of a right-angled task is shown with two decimals only when the code names it.
    QTest::newRow("right-angled cv")
        << true << rightAngledExample(8)
        << QStringList { "a = ", "b = ", "c = 8,52 cm", "α = ", "β = 62,83 °", "γ = " } << "abu"
        << QStringList { "3,9 cm", "7,6 cm", "", "27,2 °", "", "" };
    // 14.05 is shown as 14,1 by "Prüfen".
    QTest::newRow("sine-law bv") << false
                                 << sineLawExample(6) << QStringList { "a = ",     "b = 7,47 cm",
                                                                       "c = ",     "α = 33,9 °",
                                                                       "β = 28 °", "γ = " }
                                 << "acg"
                                 << QStringList { "8,9 cm", "", "14,1 cm", "", "", "118,1 °" };
    QTest::newRow("sine-law au") << false << sineLawExample(2)
                                 << QStringList { "a = 8,89 cm", "b = ", "c = ",
                                                  "α = 33,9 °",  "β = ", "γ = 118,1 °" }
                                 << "bcv"
                                 << QStringList { "", "7,5 cm", "14,1 cm", "", "28 °", "" };
}

void TestTrigForm::workedExamples()
{
    QFETCH(bool, rw);
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, labels);
    QFETCH(QString, asked);
    QFETCH(QStringList, solutions);

    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    newTask(rw, draws);
    const QList<QLabel *> rowLabels
        = { child<QLabel>(form.get(), "Label1"), child<QLabel>(form.get(), "Label2"),
            child<QLabel>(form.get(), "Label3"), child<QLabel>(form.get(), "Label4"),
            child<QLabel>(form.get(), "Label5"), child<QLabel>(form.get(), "Label11") };
    const QList<QLineEdit *> edits
        = { child<QLineEdit>(form.get(), "Edit1"), child<QLineEdit>(form.get(), "Edit2"),
            child<QLineEdit>(form.get(), "Edit3"), child<QLineEdit>(form.get(), "Edit4"),
            child<QLineEdit>(form.get(), "Edit5"), child<QLineEdit>(form.get(), "Edit6") };
    const QList<QLabel *> solutionLabels
        = { child<QLabel>(form.get(), "Label6"),  child<QLabel>(form.get(), "Label7"),
            child<QLabel>(form.get(), "Label8"),  child<QLabel>(form.get(), "Label9"),
            child<QLabel>(form.get(), "Label10"), child<QLabel>(form.get(), "Label12") };
    const QString rows = "abcuvg";
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(rowLabels.at(i)->text(), labels.at(i));
        QCOMPARE(edits.at(i)->isVisible(), asked.contains(rows.at(i)));
        QVERIFY(solutionLabels.at(i)->text().isEmpty());
        // A label with a value grows over the place of its hidden answer field.
        QVERIFY(rowLabels.at(i)->width() >= rowLabels.at(i)->sizeHint().width());
    }
    // The γ row belongs to the sine-law mode only.
    QCOMPARE(child<QLabel>(form.get(), "Label11")->isVisible(), !rw);
    QCOMPARE(child<QLabel>(form.get(), "Label12")->isVisible(), !rw);
    QCOMPARE(form->task().A, (ModelPoint { -12, -2 }));
    QCOMPARE(form->task().B, (rw ? PixelPoint { 366, 240 } : PixelPoint { 564, 258 }));
    QVERIFY(form->picture().figure);

    // The pupil's entries stay; given rows keep their labels.
    for (QLineEdit *edit : edits)
        edit->setText("x");
    form->Button1Click();
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(solutionLabels.at(i)->text(), solutions.at(i));
        QCOMPARE(rowLabels.at(i)->text(), labels.at(i));
        QCOMPARE(edits.at(i)->text(), QString("x"));
        QVERIFY(solutionLabels.at(i)->width() >= solutionLabels.at(i)->sizeHint().width());
    }
    // A second "Prüfen" shows the same.
    form->Button1Click();
    for (int i = 0; i < 6; ++i)
        QCOMPARE(solutionLabels.at(i)->text(), solutions.at(i));
}

void TestTrigForm::resetFollowsMode()
{
    form->show();
    newTask(false, sineLawExample(6));
    child<QLineEdit>(form.get(), "Edit1")->setText("8,9");
    form->Button1Click();
    newTask(true, rightAngledExample(0));
    QVERIFY(child<QLineEdit>(form.get(), "Edit1")->isHidden());
    QVERIFY(child<QLineEdit>(form.get(), "Edit3")->text().isEmpty());
    QVERIFY(child<QLabel>(form.get(), "Label6")->text().isEmpty());
    for (QWidget *w : std::initializer_list<QWidget *> { child<QLabel>(form.get(), "Label11"),
                                                         child<QLineEdit>(form.get(), "Edit6"),
                                                         child<QLabel>(form.get(), "Label12") })
        QVERIFY(w->isHidden());
    QCOMPARE(form->task().GAMMA, 118.1); // kept through right-angled tasks
}

void TestTrigForm::helpMarks_data()
{
    QTest::addColumn<bool>("builtRw");
    QTest::addColumn<bool>("helpRw");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("sides"); // sides drawn in red
    QTest::addColumn<QString>("arcs"); // vertices with an arc
    QTest::addColumn<bool>("rightAngleMark");

    QTest::newRow("right-angled ab") << true << true << rightAngledExample(0) << "ab"
                                     << "" << false;
    QTest::newRow("right-angled au") << true << true << rightAngledExample(2) << "a"
                                     << "A" << false;
    QTest::newRow("right-angled cv") << true << true << rightAngledExample(8) << "c"
                                     << "B" << false;
    QTest::newRow("sine-law bv") << false << false << sineLawExample(6) << "b"
                                 << "AB" << false;
    QTest::newRow("sine-law bu") << false << false << sineLawExample(5) << "b"
                                 << "AC" << false;
    // A = (-15, 5), C = (-4, 4), B = (12, 5): C lies below AB, the arcs turn the other way.
    QTest::newRow("sine-law, C below AB")
        << false << false << QList<int> { 7, 0, 15, 4, 0, 3, 15 } << "c"
        << "AC" << false;
    // A = (-13, 5), C = (-2, 5): B straight below C; shown in the sine-law mode it gets the
    // α arc of that mode and the square mark at C, no arc from a stale GAMMA.
    QTest::newRow("right-angled in sine-law mode")
        << true << false << QList<int> { 8, 2, 15, 6, 1 } << "c"
        << "AB" << true;
}

void TestTrigForm::helpMarks()
{
    QFETCH(bool, builtRw);
    QFETCH(bool, helpRw);
    QFETCH(QList<int>, draws);
    QFETCH(QString, sides);
    QFETCH(QString, arcs);
    QFETCH(bool, rightAngleMark);

    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    newTask(false, sineLawExample(6)); // leaves GAMMA = 118.1 behind
    newTask(builtRw, draws);
    form->setMode(helpRw ? TriangleMode::RightAngled : TriangleMode::SineLaw);
    form->BitBtn1Click();

    const QImage image = drawn();
    QCOMPARE(image.size(), QSize(648, 516));
    const QPointF A = toF(form->trafo(form->task().A));
    const QPointF C = toF(form->trafo(form->task().C));
    const QPointF B = toF(form->task().B);

    const struct
    {
        char name;
        QPointF from, to;
    } sideList[] = { { 'a', C, B }, { 'b', A, C }, { 'c', B, A } };
    for (const auto &side : sideList) {
        const QPointF middle = (side.from + side.to) / 2;
        const bool marked = sides.contains(QLatin1Char(side.name));
        QVERIFY2(colourNear(image, middle, marked ? red : black), &side.name);
        if (marked)
            QVERIFY2(!colourNear(image, middle, black), &side.name);
    }

    const struct
    {
        char name;
        QPointF at, x, y;
        double radius;
    } vertexList[] = { { 'A', A, B, C, 50 }, { 'B', B, A, C, 50 }, { 'C', C, A, B, 40 } };
    const HelpMarks &marks = form->picture().marks;
    for (const auto &vertex : vertexList) {
        const QString what = QStringLiteral("arc at %1").arg(vertex.name);
        QList<HelpArc> found;
        for (const HelpArc &arc : marks.arcs) {
            if ((QRectF(arc.rect).center() - vertex.at).manhattanLength() <= 1)
                found.append(arc);
        }
        if (!arcs.contains(QLatin1Char(vertex.name))) {
            QVERIFY2(found.isEmpty(), qPrintable(what));
            // Nothing red inside the angle where an arc would be (a narrow angle leaves no
            // room beside its red side).
            const QPointF u = vertex.x - vertex.at;
            const QPointF v = vertex.y - vertex.at;
            const double angle = std::abs(std::atan2(cross(u, v), QPointF::dotProduct(u, v)));
            const QPointF probe = bisectorPoint(vertex.at, vertex.x, vertex.y, vertex.radius);
            if (angle > 0.25 && !rightAngleMark)
                QVERIFY2(!colourNear(image, probe, red), qPrintable(what));
            continue;
        }
        QCOMPARE(found.size(), 1);
        const QPointF middle = arcMiddle(found.at(0));
        QVERIFY2(colourNear(image, middle, red), qPrintable(what));
        // It marks the angle of the triangle, not the one beside it.
        QVERIFY2(inAngle(vertex.at, vertex.x, vertex.y, middle), qPrintable(what));
    }

    if (rightAngleMark) {
        // The corner of the square, 10 pixels along each leg from C.
        auto unit = [](QPointF d) { return d / std::hypot(d.x(), d.y()); };
        const QPointF corner = C + unit(A - C) * 10 + unit(B - C) * 10;
        QVERIFY(colourNear(image, corner, red));
        QVERIFY(!colourNear(image, bisectorPoint(C, A, B, 40), red));
    }
    // The screen shows the same as the picture drawn at its size.
    QCOMPARE(shown(), image);
}

void TestTrigForm::marksStayUntilNextTask()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    newTask(false, sineLawExample(6));
    form->BitBtn1Click();
    const QImage marked = drawn();
    const int redPixels = countColour(marked, red);
    QVERIFY(redPixels > 100);
    // Covering, repainting or pressing "Hilfe" again changes nothing.
    view()->repaint();
    form->BitBtn1Click();
    QCOMPARE(drawn(), marked);
    QCOMPARE(countColour(shown(), red), redPixels);
    // "Prüfen" rounds ALPHA 33.9 and BETA 28 to themselves: the arcs stay as they are.
    form->Button1Click();
    form->BitBtn1Click();
    QCOMPARE(drawn(), marked);

    newTask(false, sineLawExample(6));
    QCOMPARE(countColour(drawn(), red), 0);
    QCOMPARE(countColour(shown(), red), 0);
}

void TestTrigForm::pictureSurvivesHideAndShow()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    newTask(true, rightAngledExample(0));
    form->BitBtn1Click();
    const QImage before = drawn();
    form->hide();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(drawn(), before);
    QCOMPARE(shown(), before);
    QCOMPARE(child<QLabel>(form.get(), "Label1")->text(), QString("a = 3,89 cm"));
}

void TestTrigForm::resizeKeepsPictureAndMarksAligned()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    newTask(false, sineLawExample(5));
    // Twice the drawing area in both directions.
    form->resize(834 + 648, 558 + 516);
    QTRY_COMPARE(view()->size(), QSize(1296, 1032));
    // "Hilfe" after the resize marks the task where it was drawn.
    form->BitBtn1Click();
    const QImage retained = drawn();
    QCOMPARE(retained.size(), QSize(648, 516));
    QVERIFY(colourNear(retained, QPointF(184, 218), red)); // side b

    QImage large = shown();
    QVERIFY(colourNear(large, QPointF(368, 436), red)); // side b, stretched
    QVERIFY(colourNear(large, QPointF(848, 396), black)); // side a, stretched
    QVERIFY(colourNear(large, QPointF(1128, 516), black)); // vertex B
    for (const HelpArc &arc : form->picture().marks.arcs)
        QVERIFY(colourNear(large, arcMiddle(arc) * 2, red));
    // Drawn anew at the larger size, a side is solid red and two pixels wide (three across at
    // its slope), not a blur.
    int across = 0;
    for (int x = 358; x <= 378; ++x) {
        const QRgb pixel = large.pixel(x, 436);
        QVERIFY(pixel == red || pixel == white);
        across += pixel == red;
    }
    QCOMPARE(across, 3);

    // A task drawn after the resize stands where trafo puts it in the larger area; drawn into
    // the designed size it comes out at half the scale.
    newTask(false, sineLawExample(6));
    QCOMPARE(form->task().B, (PixelPoint { 648 + 240, 516 }));
    QCOMPARE(form->picture().frame, QSize(1296, 1032));
    large = shown();
    QVERIFY(colourNear(large, toF(form->trafo(form->task().A)), black));
    QVERIFY(colourNear(large, toF(form->task().B), black));
    QVERIFY(colourNear(drawn(), toF(form->task().B) / 2, black));
    form->BitBtn1Click();
    large = shown();
    QVERIFY(colourNear(
        large, (toF(form->trafo(form->task().A)) + toF(form->trafo(form->task().C))) / 2, red));

    // Back at the designed size everything is where the picture has it.
    form->resize(834, 558);
    QTRY_COMPARE(view()->size(), QSize(648, 516));
    QCOMPARE(shown(), drawn());

    // Smaller it does not get: in a smaller area the triangle would be cut off, and in the
    // right-angled mode no task would ever be accepted.
    form->resize(300, 200);
    QCOMPARE(form->size(), QSize(834, 558));
    QTRY_COMPARE(view()->size(), QSize(648, 516));
}

void TestTrigForm::modalShowingEnds_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Abbrechen") << "Abbrechen";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("close box") << "close";
}

void TestTrigForm::modalShowingEnds()
{
    QFETCH(QString, how);
    QWidget *modal = nullptr;
    QTimer::singleShot(0, form.get(), [this, how, &modal] {
        modal = QApplication::activeModalWidget();
        if (how == "Abbrechen")
            child<QPushButton>(form.get(), "BitBtn2")->click();
        else if (how == "Esc")
            QTest::keyClick(child<QLineEdit>(form.get(), "Edit1"), Qt::Key_Escape);
        else
            form->close();
    });
    // Should the window not close, a second timer ends the wait so that the test can fail.
    QTimer::singleShot(5000, form.get(), [this] { form->done(12345); });
    const int result = form->exec();
    QCOMPARE(modal, form.get());
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(form->isHidden());
}

void TestTrigForm::enterPressesNoButton()
{
    form->show();
    QVERIFY(waitForKeyboard(form.get()));
    newTask(false, sineLawExample(6));
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (QPushButton *button :
         { child<QPushButton>(form.get(), "Button2"), child<QPushButton>(form.get(), "BitBtn1"),
           child<QPushButton>(form.get(), "Button1"), child<QPushButton>(form.get(), "BitBtn2") })
        spies.append(std::make_shared<QSignalSpy>(button, &QPushButton::clicked));
    child<QLineEdit>(form.get(), "Edit1")->setFocus();
    QTest::keyClicks(child<QLineEdit>(form.get(), "Edit1"), "8,9");
    QTest::keyClick(child<QLineEdit>(form.get(), "Edit1"), Qt::Key_Return);
    QTest::keyClick(child<QLineEdit>(form.get(), "Edit1"), Qt::Key_Enter, Qt::KeypadModifier);
    for (const auto &spy : spies)
        QCOMPARE(spy->count(), 0);
    QCOMPARE(child<QLineEdit>(form.get(), "Edit1")->text(), QString("8,9"));
    QVERIFY(form->isVisible());
    QVERIFY(child<QLabel>(form.get(), "Label6")->text().isEmpty());
}

void TestTrigForm::accessibleNames()
{
    const QStringList names
        = { "Seite a", "Seite b", "Seite c", "Winkel α", "Winkel β", "Winkel γ" };
    const QList<QLineEdit *> edits
        = { child<QLineEdit>(form.get(), "Edit1"), child<QLineEdit>(form.get(), "Edit2"),
            child<QLineEdit>(form.get(), "Edit3"), child<QLineEdit>(form.get(), "Edit4"),
            child<QLineEdit>(form.get(), "Edit5"), child<QLineEdit>(form.get(), "Edit6") };
    for (int i = 0; i < edits.size(); ++i) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(edits.at(i));
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), names.at(i));
    }
    QCOMPARE(view()->accessibleDescription(), QString("Noch keine Aufgabe"));
    newTask(true, rightAngledExample(0));
    QCOMPARE(view()->accessibleDescription(),
             QString("Rechtwinkliges Dreieck ABC mit dem rechten Winkel bei C. "
                     "Gegeben: a = 3,89 cm, b = 7,58 cm. Gesucht: c, α, β."));
    form->Button1Click();
    QAccessibleInterface *solution
        = QAccessible::queryAccessibleInterface(child<QLabel>(form.get(), "Label8"));
    // The solution says it is one, so that it is not taken for the pupil's answer.
    QCOMPARE(solution->text(QAccessible::Name), QString("Lösung: c = 8,5 cm"));
}

WINDOW_TEST_MAIN(TestTrigForm)
#include "tst_trigform.moc"
