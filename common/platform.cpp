// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform.h"

#include <QDialog>
#include <QMessageBox>

#ifdef Q_OS_WASM
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QWindow>

#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace {

// When a window closes, the page leaves the window below it inactive, and an inactive window
// takes no keys: the main window's menu could no longer be reached by keyboard after an
// exercise window was closed by keyboard. The window left is activated again, as a desktop's
// window manager does, once the closed one is gone.
class ActivateWindowLeft : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow())
            QTimer::singleShot(0, this, &ActivateWindowLeft::activateLeft);
        return false;
    }

private:
    static void activateLeft()
    {
        const QWidget *active = QApplication::activeWindow();
        if (active && active->isVisible())
            return;
        QWidget *left = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || window->windowType() == Qt::Popup
                || window->windowType() == Qt::ToolTip)
                continue;
            if (left)
                return; // more than one: the pupil chooses
            left = window;
        }
        if (left)
            left->activateWindow();
    }
};

// A closed window keeps its QWindow, but Qt takes the page's window behind it away, and Qt's
// page accessibility cannot mirror a window without one: once the page's "Enable Screen
// Reader" is pressed it looks for the page's window of every window it reaches (the exercise
// windows, the menus) and finds none, which stops the program midway and leaves windows half
// shown. So the closed windows get their page's windows back, hidden, just before; the active
// window stays active.
void giveClosedWindowsTheirPageWindows()
{
    QWidget *active = QApplication::activeWindow();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        QWindow *handle = window->windowHandle();
        if (handle && !handle->handle())
            handle->create();
    }
    if (active && active->isVisible())
        active->activateWindow();
}

// Qt mirrors a label onto the page as a read-only text field, which a screen reader announces
// as a field without a name, to be filled in. In the browser a label has a role that Qt mirrors
// as plain text, with its text as the desktop's label has it (the label has no buddy and no rich
// text here), and an id of its own, by which its changes reach the page (updateOnPage).
constexpr QAccessible::Role pageTextRole = QAccessible::Paragraph;

class PageText : public QAccessibleWidget
{
public:
    explicit PageText(QLabel *label) : QAccessibleWidget(label, pageTextRole) { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Identifier)
            return QStringLiteral("text-%1").arg(quintptr(object()), 0, 16);
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *pageTextInterface(const QString &key, QObject *object)
{
    auto *label = key == QLatin1String("QLabel") ? qobject_cast<QLabel *>(object) : nullptr;
    return label && label->pixmap().isNull() ? new PageText(label) : nullptr;
}

emscripten::val pageElement(const QString &id)
{
    const emscripten::val screen
        = emscripten::val::global("document")
              .call<emscripten::val>("getElementById", std::string("qt-shadow-container"));
    if (screen.isNull() || screen["shadowRoot"].isNull())
        return emscripten::val::null();
    return screen["shadowRoot"].call<emscripten::val>("getElementById", id.toStdString());
}

// Qt's page accessibility keeps a picture's text as it was when the picture was first shown:
// a changed description (the task of each "Neu", Hilfe's red marks) never reaches the page. The
// picture is shown to it once more after each change, which brings its text up to date. Qt
// passes no change of a label's text on either (a solution after "Prüfen", the triangle's rows
// of each task): it is put into the label's element.
void updateOnPage(QAccessibleEvent *event)
{
    QAccessible::installUpdateHandler(nullptr); // Qt's own handling, to the page
    QAccessible::updateAccessibility(event);
    QAccessibleInterface *changed = event->accessibleInterface();
    if (event->type() == QAccessible::DescriptionChanged && changed
        && changed->role() == QAccessible::Graphic && !changed->state().invisible) {
        QAccessibleEvent shown(changed, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
    if (event->type() == QAccessible::NameChanged && changed && changed->role() == pageTextRole) {
        emscripten::val element = pageElement(changed->text(QAccessible::Identifier));
        if (element.as<bool>())
            element.set("textContent", changed->text(QAccessible::Name).toStdString());
    }
    QAccessible::installUpdateHandler(&updateOnPage);
}

// Qt types through one text input of the page, which had no name: a screen reader said only
// "edit" wherever the keyboard was. It takes the name of the control that has the keyboard,
// else its window's title.
void nameTextInput(QObject *focused)
{
    QString name;
    if (QAccessibleInterface *control = QAccessible::queryAccessibleInterface(focused))
        name = control->text(QAccessible::Name);
    if (auto *widget = qobject_cast<QWidget *>(focused); name.isEmpty() && widget)
        name = widget->window()->windowTitle();
    if (name.isEmpty())
        name = QCoreApplication::applicationName();
    const emscripten::val inputs = emscripten::val::global("document").call<emscripten::val>(
            "querySelectorAll", std::string("input"));
    const emscripten::val has = emscripten::val::global("Reflect")["has"];
    for (int i = 0, n = inputs["length"].as<int>(); i < n; ++i) {
        emscripten::val input = inputs[i];
        if (has(input, std::string("data-qinputcontext")).as<bool>())
            input.call<void>("setAttribute", std::string("aria-label"), name.toStdString());
    }
}

// The keyboard belongs to the button while it is pressed, and falls to the page's body when
// Qt takes the button away, where no window hears it: Alt+F would do nothing. It goes back to
// the focused window's control, the way Qt hands it over when the focus moves.
void keyboardBackToProgram()
{
    if (QWindow *window = QGuiApplication::focusWindow())
        emit window->focusObjectChanged(window->focusObject());
}

// Runs before Qt's own handler of the page's "Enable Screen Reader" button.
void screenReaderAsked(emscripten::val event)
{
    const emscripten::val target = event["target"];
    if (target["classList"].isUndefined()
        || !target["classList"].call<bool>("contains",
                                           std::string("hidden-visually-read-by-screen-reader")))
        return;
    giveClosedWindowsTheirPageWindows();
    QTimer::singleShot(0, qApp, &keyboardBackToProgram);
}

EMSCRIPTEN_BINDINGS(mathetrainer_platform)
{
    emscripten::function("mathetrainerScreenReaderAsked", &screenReaderAsked);
}

} // namespace

void preparePlatform()
{
    qApp->installEventFilter(new ActivateWindowLeft(qApp));
    QAccessible::installFactory(&pageTextInterface);
    QAccessible::installUpdateHandler(&updateOnPage);
    QObject::connect(qApp, &QGuiApplication::focusObjectChanged, qApp, &nameTextInput);
    // Its name in the page's accessibility tree, instead of the "this.program" of the page's
    // command line; on the desktop the file's name stays.
    QCoreApplication::setApplicationName(QStringLiteral("Mathetrainer"));
    const emscripten::val screen
        = emscripten::val::global("document")
              .call<emscripten::val>("getElementById", std::string("qt-shadow-container"));
    if (!screen.isNull() && !screen["shadowRoot"].isNull())
        screen["shadowRoot"].call<void>(
            "addEventListener", std::string("click"),
            emscripten::val::module_property("mathetrainerScreenReaderAsked"), true);

    // The faces the desktop program shows on Linux: Liberation Sans and Liberation Mono,
    // shipped with the page, stand in for Arial and Courier New; DejaVu Sans, which Qt brings
    // to the browser, is the controls' face.
    const QDir fonts(QStringLiteral(":/mathetrainer/fonts"));
    for (const QString &file : fonts.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Sans"), QStringLiteral("DejaVu Sans"));
    QFont face(QStringLiteral("DejaVu Sans"));
    face.setPointSize(9);
    QApplication::setFont(face);
    // German number text ("3,89") whatever language the browser speaks.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void showModal(QDialog &window)
{
    // exec() would need the page to wait; a window modal to the whole program does the same.
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    window.raise();
    window.activateWindow();
}

void showMessage(QWidget *parent, const QString &title, const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

void speakOnPage(const QString &text)
{
    emscripten::val region = emscripten::val::global("document")
                                 .call<emscripten::val>("getElementById", std::string("ansage"));
    if (region.isNull() || region.isUndefined())
        return;
    // Emptied first, so that the same sentence twice is said twice.
    region.set("textContent", std::string());
    region.set("textContent", text.toStdString());
}

#else

void preparePlatform() { }

void showModal(QDialog &window)
{
    window.exec();
}

void showMessage(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::information(parent, title, text);
}

void speakOnPage(const QString &) { }

#endif
