#include "graphs/parabel.h"

#include "app/announce.h"
#include "common/randomsource.h"
#include "graphs/graphspeech.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QPalette>
#include <QStyle>

bool EXPO = false;
GraphTask AUFGABE;
TParabel *Parabel = nullptr;

TParabel::TParabel(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    // The description's fonts are set when the window or any of its controls is first
    // polished, that is shown or measured. Set here, the answer fields would lay out their
    // text in them at once, and loading the two fonts that takes is a good part of the
    // program's start-up, for a window the pupil may never open. Panel4 stays watched: the
    // buttons of the exponential row keep their distance to its right and bottom edges.
    for (QWidget *control : findChildren<QWidget *>())
        control->installEventFilter(this);

    // The window is white; the answer rows keep the ordinary face colour, set as their own
    // so that it is not taken from the window.
    QPalette face;
    for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        face.setBrush(group, QPalette::Window,
                      QApplication::palette().brush(group, QPalette::Window));
    for (QFrame *panel : { Panel1, Panel4 })
        panel->setPalette(face);

    connect(button3, &QPushButton::clicked, this, &TParabel::button3Click);
    connect(Button7, &QPushButton::clicked, this, &TParabel::button3Click);
    connect(Button1, &QPushButton::clicked, this, &TParabel::Button1Click);
    connect(Button8, &QPushButton::clicked, this, &TParabel::Button1Click);
    connect(Button4, &QPushButton::clicked, this, &TParabel::Button4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TParabel::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::close);
    connect(Edit4, &QLineEdit::textChanged, this, &TParabel::Edit4Change);

    // The first focused control is the power row, that is its first edit.
    Edit1->setFocus();
    FormCreate();
}

void TParabel::setDescriptionFonts()
{
    m_fontsSet = true;
    // Family, pixel size, bold, black text: as the window description has them, in pixels,
    // which Designer cannot store.
    const struct
    {
        QWidget *control;
        const char *family;
        int pixelSize;
        bool bold;
        bool black;
    } fonts[] = {
        { this, "System", 13, false, false },      { Label6, "Arial", 19, false, true },
        { Label9, "Sans", 19, false, false },      { Label1, "Arial", 19, false, true },
        { Label3, "Courier New", 19, true, true }, { Label5, "Courier New", 19, true, true },
        { Label4, "Courier New", 19, true, true }, { Label2, "System", 19, true, true },
        { Edit2, "System", 13, true, true },
    };
    for (const auto &entry : fonts) {
        QFont font;
        font.setFamilies({ QString::fromLatin1(entry.family) });
        font.setPixelSize(entry.pixelSize);
        font.setWeight(entry.bold ? QFont::Bold : QFont::Normal);
        font.setStyle(QFont::StyleNormal);
        entry.control->setFont(font);
        if (entry.black) {
            QPalette palette;
            palette.setColor(QPalette::WindowText, Qt::black);
            palette.setColor(QPalette::Text, Qt::black);
            entry.control->setPalette(palette);
        }
    }
    for (QWidget *control : findChildren<QWidget *>()) {
        if (control != Panel4)
            control->removeEventFilter(this);
    }
}

bool TParabel::event(QEvent *event)
{
    if (event->type() == QEvent::Polish && !m_fontsSet)
        setDescriptionFonts();
    return QDialog::event(event);
}

void TParabel::showEvent(QShowEvent *event)
{
    // Made on the first showing, not at start-up: the glyphs and the fonts they need to be
    // measured in cost time and memory that a window which is never opened should not.
    if (!m_shownBefore) {
        m_shownBefore = true;
        BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
        BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
        // Labels fit their text, as the description's sizes are only where they start.
        for (QLabel *label : findChildren<QLabel *>())
            label->adjustSize();
    }
    QDialog::showEvent(event);
}

void TParabel::bildaufbau()
{
    drawingSurface->clear();
}

void TParabel::koordinatensystem(int32_t &NX, int32_t &NY)
{
    drawingSurface->showCoordinateSystem(NX, NY);
}

void TParabel::panel4reset()
{
    setLabelText(Label8, QString());
    Edit5->setText(QString());
    Edit6->setText(QString());
}

void TParabel::FormCreate()
{
    bildaufbau();
}

void TParabel::Button4Click()
{
    hide();
}

void TParabel::keyPressEvent(QKeyEvent *event)
{
    // The window has no cancel button: only "&ESC", "&Schließen" and the close box hide it.
    // A pupil who presses the Esc key while typing keeps the task in view.
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TParabel::button3Click()
{
    if (!Panel4->isHidden())
        panel4reset();
    setLabelText(Label2, QString());
    Edit1->setText(QString());
    Edit2->setText(QString());
    Edit3->setText(QString());
    Edit4->setText(QString());
    Label5->hide();
    D = 0;
    setLabelText(Label3, QStringLiteral("(x +"));
    setLabelText(Label4, QStringLiteral(") +"));
    Edit4->show();

    graphs::drawTaskPosition(AUFGABE, EXPO, randomSource());
    const Point crossing = graphs::axisCrossing(AUFGABE);
    int32_t NX = crossing.X;
    int32_t NY = crossing.Y;
    koordinatensystem(NX, NY);
    graphs::drawTaskShape(AUFGABE, randomSource());
    drawingSurface->addCurve(graphs::plotCurve(AUFGABE, D));
    describePicture();
    (Panel4->isHidden() ? Edit1 : Edit5)->setFocus();
    announce(this, graphs::taskSentence(AUFGABE));
}

void TParabel::Button1Click()
{
    if (Panel4->isHidden()) {
        Label2->show();
        const graphs::PowerAnswer typed { Edit1->text(), Edit2->text(), Edit3->text(),
                                          Edit4->text() };
        setLabelText(Label2, graphs::verdictText(graphs::checkPowerAnswer(AUFGABE, typed)));
        announce(this, Label2->text());
    } else {
        const graphs::Verdict verdict
            = graphs::checkExponentialAnswer(AUFGABE, Edit5->text(), Edit6->text());
        setLabelText(Label8, graphs::verdictText(verdict));
        announce(this, Label8->text());
    }
}

void TParabel::Edit4Change()
{
    const QString text = graphs::exponentAfterChange(Edit4->text());
    if (text != Edit4->text())
        Edit4->setText(text);
}

void TParabel::BitBtn1Click()
{
    // Marks only a drawn exponential task; the marks last until the next "Neu".
    const graphs::GraphPicture &picture = drawingSurface->picture();
    if (AUFGABE.T != 4 || !picture.crossing)
        return;
    if (picture.marks.isEmpty()) {
        drawingSurface->addReadingMarks(graphs::readingPoints(AUFGABE));
        describePicture();
    }
    announce(this, graphs::marksSentence(AUFGABE));
}

bool TParabel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Polish && !m_fontsSet)
        setDescriptionFonts();
    if (watched == Panel4 && event->type() == QEvent::Resize) {
        const QSize shift = Panel4->size() - m_panel4Size;
        m_panel4Size = Panel4->size();
        for (QPushButton *button : { BitBtn1, Button7, Button8, BitBtn2 })
            button->move(button->pos() + QPoint(shift.width(), shift.height()));
    }
    return QDialog::eventFilter(watched, event);
}

void TParabel::setLabelText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

void TParabel::describePicture()
{
    // Tells a screen reader what the surface shows, without giving the task away.
    QString description;
    if (!drawingSurface->picture().crossing)
        description = QStringLiteral("Leere Zeichenfläche, noch keine Aufgabe");
    else if (AUFGABE.T == 4)
        description = QStringLiteral(
            "Koordinatensystem mit dem Graphen einer Exponentialfunktion f(x) = a · b^x");
    else
        description = QStringLiteral(
            "Koordinatensystem mit dem Graphen einer Potenzfunktion f(x) = ±(x + d)^n + e");
    if (!drawingSurface->picture().marks.isEmpty())
        description += QStringLiteral("; die Ablesepunkte sind rot markiert");
    drawingSurface->setAccessibleDescription(description);
}
