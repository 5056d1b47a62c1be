#include "triangle/trigform.h"

#include "app/announce.h"
#include "common/randomsource.h"
#include "triangle/trianglepicture.h"
#include "triangle/trianglespeech.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QStyle>

TTrigForm *TrigForm = nullptr;

TTrigForm::TTrigForm(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    // Where it was stored; a dialog without a parent would otherwise be placed by Qt.
    move(167, 136);
    // Enter in an answer field must never press a button and wipe the pupil's answers.
    for (QPushButton *button : { Button2, BitBtn1, Button1, BitBtn2 }) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(Button2, &QPushButton::clicked, this, &TTrigForm::Button2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TTrigForm::BitBtn1Click);
    connect(Button1, &QPushButton::clicked, this, &TTrigForm::Button1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TTrigForm::reject);

    ShowMessage = [this](const QString &text) {
        QMessageBox::information(this, QGuiApplication::applicationDisplayName(), text);
    };

    // The drawing area has its stored geometry before the window is first shown, as trafo
    // reads it. It may grow but not shrink (its minimum size is the stored one): tasks are
    // laid out in fixed units around its centre, so a smaller area would cut the triangle
    // off, and in the right-angled mode accept no task at all.
    layout()->activate();
    Panel1->layout()->activate();
    Edit1->setFocus();
    describePicture();
    FormCreate();
}

void TTrigForm::showEvent(QShowEvent *event)
{
    // Made on the first showing, not at start-up: the glyphs and the label sizes cost time
    // that a window which is never opened should not.
    if (!m_shownBefore) {
        m_shownBefore = true;
        BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
        BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
        // Labels size themselves to their text.
        for (QLabel *label : Panel2->findChildren<QLabel *>())
            label->adjustSize();
    }
    QDialog::showEvent(event);
}

void TTrigForm::FormCreate()
{
    Randomize();
}

Point TTrigForm::trafo(Point P) const
{
    return ::trafo(Image1->geometry(), P);
}

double TTrigForm::laenge(Point U, Point V) const
{
    return ::laenge(Image1->geometry(), U, V);
}

double TTrigForm::laenge1(Point U, Point V) const
{
    return ::laenge1(Image1->geometry(), U, V);
}

double TTrigForm::laenge2(Point U, Point V) const
{
    return ::laenge2(U, V);
}

TriangleTask TTrigForm::task() const
{
    return { A, B, C, ALPHA, BETA, GAMMA, LA, LB, LC };
}

void TTrigForm::setTask(const TriangleTask &task)
{
    A = task.A;
    B = task.B;
    C = task.C;
    ALPHA = task.ALPHA;
    BETA = task.BETA;
    GAMMA = task.GAMMA;
    LA = task.LA;
    LB = task.LB;
    LC = task.LC;
}

void TTrigForm::setLabel(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

void TTrigForm::formreset()
{
    for (QLineEdit *edit : { Edit1, Edit2, Edit3, Edit4, Edit5 })
        edit->show();
    Edit6->hide();
    for (QLineEdit *edit : { Edit1, Edit2, Edit3, Edit4, Edit5, Edit6 })
        edit->clear();
    setLabel(Label1, rowName(Row::A));
    setLabel(Label2, rowName(Row::B));
    setLabel(Label3, rowName(Row::C));
    setLabel(Label4, rowName(Row::Alpha));
    setLabel(Label5, rowName(Row::Beta));
    Label11->setVisible(!RW);
    setLabel(Label11, rowName(Row::Gamma));
    for (QLabel *label : { Label6, Label7, Label8, Label9, Label10 })
        setLabel(label, QString());
    Label12->setVisible(!RW);
    setLabel(Label12, QString());
    nameSolutionLabels();
}

void TTrigForm::auswahl()
{
    W = ::auswahl(randomSource());
}

void TTrigForm::Button2Click()
{
    formreset();
    auswahl();

    // Which rows are given follows from W and the mode alone, so the answer fields of the
    // given quantities go before the construction, as the pupil would see it happen.
    QLineEdit *const edits[] = { Edit1, Edit2, Edit3, Edit4, Edit5, Edit6 };
    const TaskRows shape = taskRows(W, RW, task(), QLocale());
    for (int i = 0; i < rowCount; ++i) {
        if (i != static_cast<int>(Row::Gamma) || shape.gammaRowShown)
            edits[i]->setVisible(!shape.given.at(i));
    }

    const QRect area = Image1->geometry();
    TriangleTask built = task();
    constructTriangle(built, RW, area, letterSize(Image1->font()), randomSource(), ShowMessage);
    setTask(built);
    m_kind = RW ? TaskKind::RightAngled : TaskKind::SineLaw;
    m_drawnArea = area;

    const TaskRows rows = taskRows(W, RW, built, QLocale());
    QLabel *const labels[] = { Label1, Label2, Label3, Label4, Label5, Label11 };
    for (int i = 0; i < rowCount; ++i)
        setLabel(labels[i], rows.labels.at(i));

    Image1->drawFigure(figureOf(built, area), area.size());
    describePicture();
    focusFirstAnswerField();
    announce(this, taskSentence(rows));
}

void TTrigForm::Button1Click()
{
    TriangleTask checked = task();
    roundForCheck(checked);
    setTask(checked);

    const QLocale locale;
    const std::pair<QLineEdit *, QLabel *> rows[] = {
        { Edit1, Label6 }, { Edit2, Label7 },  { Edit3, Label8 },
        { Edit4, Label9 }, { Edit5, Label10 }, { Edit6, Label12 },
    };
    std::array<bool, rowCount> asked {};
    for (int i = 0; i < rowCount; ++i) {
        // An asked row is one whose answer field is not hidden.
        asked.at(i) = !rows[i].first->isHidden();
        if (asked.at(i))
            setLabel(rows[i].second, valueText(static_cast<Row>(i), checked, locale));
    }
    nameSolutionLabels();
    announce(this, solutionSentence(asked, checked, locale));
}

void TTrigForm::BitBtn1Click()
{
    // The marks belong to the picture: they are placed in the area the task was drawn in.
    const QRect area = m_kind == TaskKind::None ? Image1->geometry() : m_drawnArea;
    const HelpMarks marks = helpMarks(task(), W, RW, m_kind, Edit6->isHidden(), area);
    Image1->addHelpMarks(marks, area.size());
    announce(this, helpSentence(W, RW, m_kind, Edit6->isHidden()));
}

void TTrigForm::describePicture()
{
    const TaskRows rows = taskRows(W, m_kind == TaskKind::RightAngled, task(), QLocale());
    Image1->setAccessibleDescription(taskDescription(rows, m_kind));
}

void TTrigForm::nameSolutionLabels()
{
    QLabel *const solutions[] = { Label6, Label7, Label8, Label9, Label10, Label12 };
    for (int i = 0; i < rowCount; ++i)
        solutions[i]->setAccessibleName(
            solutionLabelName(static_cast<Row>(i), solutions[i]->text()));
}

void TTrigForm::focusFirstAnswerField()
{
    for (QLineEdit *edit : { Edit1, Edit2, Edit3, Edit4, Edit5, Edit6 }) {
        if (!edit->isHidden()) {
            edit->setFocus();
            return;
        }
    }
}
