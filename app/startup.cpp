#include "app/startup.h"

#include "app/announce.h"
#include "app/form1.h"
#include "app/mainicon.h"
#include "app/menukeys.h"
#include "graphs/parabel.h"
#include "triangle/trigform.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace {
// Sets the application icon once the main window has painted for the first time. Under X11
// the icon goes to the window manager in all six sizes, and reading them costs about twice
// what the program's own windows add to start-up; the pupil would wait for it on a blank
// screen.
class IconAfterFirstPaint : public QObject
{
public:
    explicit IconAfterFirstPaint(QWidget *window) : QObject(window)
    {
        window->installEventFilter(this);
        // A window started minimised paints late; its task bar entry gets the icon anyway.
        QTimer::singleShot(1000, this, &IconAfterFirstPaint::setIcon);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: the painted window goes to the screen first.
            QTimer::singleShot(0, this, &IconAfterFirstPaint::setIcon);
        }
        return false;
    }

private:
    void setIcon()
    {
        QApplication::setWindowIcon(mainIcon());
        deleteLater();
    }
};
} // namespace

void createWindows()
{
    installAccessibleRoles();
    Form1 = new TForm1;
    new IconAfterFirstPaint(Form1);
    keepMenusOpenAfterLateAlt(Form1);
    TrigForm = new TTrigForm;
    Parabel = new TParabel;
    // Only the main window keeps the program alive.
    TrigForm->setAttribute(Qt::WA_QuitOnClose, false);
    Parabel->setAttribute(Qt::WA_QuitOnClose, false);
    // Qt polishes every new widget from the event loop. The hidden exercise windows are
    // polished when they are first shown, as showing polishes; done now, their style work
    // and the fonts of the graph window would slow start-up for windows that may never open.
    for (QWidget *window : QList<QWidget *> { TrigForm, Parabel }) {
        QCoreApplication::removePostedEvents(window, QEvent::PolishRequest);
        for (QWidget *child : window->findChildren<QWidget *>())
            QCoreApplication::removePostedEvents(child, QEvent::PolishRequest);
    }
}

void showMainWindow()
{
    const QRect screen = Form1->screen()->availableGeometry();
    Form1->setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, Form1->size(), screen));
    Form1->show();
}
