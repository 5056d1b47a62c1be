// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform.h"

#include <QDialog>
#include <QMessageBox>

#ifdef Q_OS_WASM
#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QLocale>
#include <QMenu>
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

// The page's shadow root that holds Qt's windows and, once "Enable Screen Reader" has been
// pressed, an element for each control; null before Qt has put it there.
emscripten::val pageWindows()
{
    const emscripten::val screen
        = emscripten::val::global("document")
              .call<emscripten::val>("getElementById", std::string("qt-shadow-container"));
    if (screen.isNull() || screen.isUndefined() || screen["shadowRoot"].isNull())
        return emscripten::val::null();
    return screen["shadowRoot"];
}

// The element of that id in Qt's part of the page, or null.
emscripten::val pageElement(const QString &id)
{
    const emscripten::val windows = pageWindows();
    return windows.isNull() ? windows
                            : windows.call<emscripten::val>("getElementById", id.toStdString());
}

// The id of the element that stands for a control on the page: Qt gives it the control's
// identifier or else the object names (class names where there are none) from the application
// down to it, joined by dots.
QString idOnPage(QAccessibleInterface *control)
{
    QString id = control->text(QAccessible::Identifier);
    if (!id.isEmpty())
        return id;
    for (QAccessibleInterface *up = control; up; up = up->parent()) {
        if (!id.isEmpty())
            id.prepend(u'.');
        if (const QObject *object = up->object()) {
            const QString name = object->objectName();
            id.prepend(name.isEmpty() ? QString::fromUtf8(object->metaObject()->className())
                                      : name);
        }
    }
    return id;
}

// The element that stands for a control on the page, or null.
emscripten::val elementOnPage(QAccessibleInterface *control)
{
    return control ? pageElement(idOnPage(control)) : emscripten::val::null();
}

bool isTextField(const emscripten::val &element)
{
    return !element.isNull() && element["tagName"].as<std::string>() == "INPUT"
        && element["type"].as<std::string>() == "text";
}

// What a field holds goes to its element as well, where Qt puts only its name: a screen reader
// on the element would hear neither the digits typed nor the answer read back.
void showTextOnPage(QAccessibleInterface *field, emscripten::val element)
{
    const std::string text = field->text(QAccessible::Value).toStdString();
    if (element["value"].as<std::string>() != text)
        element.set("value", text);
    // Only a caret that moved is set: Firefox reports even a caret set where it was, and it may
    // do so after the next field has taken the keyboard, when a screen reader goes back to the
    // field Tab left and names it once more.
    if (QAccessibleTextInterface *caret = field->textInterface()) {
        const int at = std::min<int>(caret->cursorPosition(), int(text.size()));
        if (element["selectionStart"].as<int>() != at || element["selectionEnd"].as<int>() != at)
            element.call<void>("setSelectionRange", at, at);
    }
}

// An exercise window's elements on the page form a dialog named by its title. Made so as the
// window is shown: a browser that finds a role given to them later builds them anew for a
// screen reader, which then lost the window's first focus and said nothing as it opened.
void dialogOnPage(QAccessibleInterface *window)
{
    const emscripten::val own = elementOnPage(window);
    if (own.isNull() || own["parentElement"].isNull())
        return;
    emscripten::val elements = own["parentElement"];
    const std::string title = window->text(QAccessible::Name).toStdString();
    if (elements.call<emscripten::val>("getAttribute", std::string("aria-label"))
        == emscripten::val(title))
        return;
    elements.call<void>("setAttribute", std::string("role"), std::string("dialog"));
    elements.call<void>("setAttribute", std::string("aria-label"), title);
}

// The element takes the keyboard, without scrolling the page.
bool focusElementOnPage(emscripten::val element)
{
    emscripten::val options = emscripten::val::object();
    options.set("preventScroll", true);
    element.call<void>("focus", options);
    // An element of a window that is not shown takes no focus.
    return pageWindows()["activeElement"] == element;
}

// Qt keeps the browser's keyboard focus on one unnamed input of its own, whatever control has
// the focus: a screen reader said "Eingabefeld" for every field and nothing at all on Tab. The
// focus goes to the control's own element instead, named as on the desktop ("Seite c",
// "Prüfen", "Faktor"), and an exercise window's elements make a dialog named by its title,
// which is then heard when the window opens. Keys pressed there still reach the program, as
// its window's element takes them from everything inside it. Menu entries Qt leaves hidden on
// the page keep the focus where it is.
bool focusOnPage(QAccessibleInterface *control)
{
    emscripten::val element = elementOnPage(control);
    if (element.isNull() || element.call<bool>("matches", std::string("[aria-hidden=true]")))
        return false;
    const auto *widget = qobject_cast<const QWidget *>(control->object());
    if (auto *dialog = widget ? qobject_cast<QDialog *>(widget->window()) : nullptr)
        dialogOnPage(QAccessible::queryAccessibleInterface(dialog));
    if (isTextField(element)) {
        const QString name = control->text(QAccessible::Name);
        if (!name.isEmpty())
            element.call<void>("setAttribute", std::string("aria-label"), name.toStdString());
        showTextOnPage(control, element);
    }
    return focusElementOnPage(element);
}

// Whether the page's "Enable Screen Reader" has been pressed: only then are there elements to
// take the focus.
bool screenReaderOn = false;

// The keyboard waits on a closed menu's title a moment (menuClosedOnPage).
bool waitingOnTitle = false;

// The entry of an open menu that the pupil is on (by arrow keys or its letter), or null.
QAccessibleInterface *menuEntryChosen()
{
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QAccessibleInterface *entries = menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
    if (!entries || !menu->activeAction())
        return nullptr;
    for (int i = 0; i < entries->childCount(); ++i) {
        QAccessibleInterface *entry = entries->child(i);
        if (entry && entry->object() == menu->activeAction())
            return entry;
    }
    return nullptr;
}

// Qt puts the keyboard on its own input whenever the focus moves, and after each key let go of
// in a field (for a tablet's on-screen keyboard): the page asks here first (start.js), and the
// keyboard goes to the control's element where there is one, without a detour that a screen
// reader would announce. While a menu is open, its chosen entry has the keyboard, as on the
// desktop, where a screen reader names each entry the arrow keys reach.
bool focusOnPageNow()
{
    if (!screenReaderOn)
        return false;
    if (waitingOnTitle)
        return true;
    if (QAccessibleInterface *entry = menuEntryChosen())
        return focusOnPage(entry);
    QWidget *focused = QApplication::focusWidget();
    return focused && focusOnPage(QAccessible::queryAccessibleInterface(focused));
}

// The keyboard belongs to the button while it is pressed, and falls to the page's body when
// Qt takes the button away, where no window hears it: Alt+F would do nothing. It goes back to
// the focused window's control, the way Qt hands it over when the focus moves.
void keyboardBackToProgram()
{
    if (QWindow *window = QGuiApplication::focusWindow())
        emit window->focusObjectChanged(window->focusObject());
}

// Once a control has the focus, its element may be there only after the event; and Qt moves an
// element within the page when it shows or hides it, which leaves the keyboard on the page's
// body (after "Neu" hid the field of a given side).
void focusOnPageSoon()
{
    static bool pending = false;
    if (pending || !screenReaderOn)
        return;
    pending = true;
    QTimer::singleShot(0, qApp, [] {
        pending = false;
        const emscripten::val document = emscripten::val::global("document");
        if (!focusOnPageNow() && document["activeElement"] == document["body"])
            keyboardBackToProgram();
    });
}

// When a menu closes, the browser takes the keyboard from its entry along with the menu, and a
// screen reader moves on to the first field of the page by itself. The window that the entry
// opened then focused that same field, and was not announced. The keyboard waits on the menu's
// title in the menu bar instead, until the browser has told the screen reader so, and then
// goes on to the focused control, in the new window, which is announced.
void menuClosedOnPage(QAccessibleInterface *menu)
{
    constexpr int browserToldScreenReader = 150; // ms: a few of the browser's frames
    const emscripten::val windows = pageWindows();
    if (windows.isNull() || windows["activeElement"].isNull()
        || !windows["activeElement"].call<bool>("matches", std::string("[role=menuitem]")))
        return;
    QAccessibleInterface *opener = menu->parent();
    const std::string title = opener ? opener->text(QAccessible::Name).toStdString() : "";
    const emscripten::val titles = windows.call<emscripten::val>(
        "querySelectorAll", std::string("[role=menuitem]:not([aria-hidden=true])"));
    for (int i = 0, n = titles["length"].as<int>(); i < n; ++i) {
        if (titles[i]["textContent"].as<std::string>() == title && focusElementOnPage(titles[i])) {
            waitingOnTitle = true;
            QTimer::singleShot(browserToldScreenReader, qApp, [] {
                waitingOnTitle = false;
                focusOnPageSoon();
            });
            return;
        }
    }
}

// Qt mirrors a menu's entries hidden while the menu is closed, and leaves them hidden when it
// opens: a screen reader heard nothing of an open menu, and the entries could not take the
// keyboard. They are shown and hidden with their menu, which becomes a menu (Qt makes it a
// second menu bar) owning its entries, named by its title.
void showMenuOnPage(QAccessibleInterface *menu, bool shown)
{
    QStringList entries;
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface *entry = menu->child(i);
        if (!entry)
            continue;
        const auto *action = qobject_cast<const QAction *>(entry->object());
        const bool entryShown = shown && action && action->isVisible();
        QAccessibleEvent event(entry,
                               entryShown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&event);
        emscripten::val element = elementOnPage(entry);
        if (element.isNull())
            continue;
        element.call<void>("removeAttribute", std::string("aria-owns")); // Qt names the menu there
        if (entryShown)
            entries.append(idOnPage(entry));
    }
    emscripten::val element = elementOnPage(menu);
    if (element.isNull())
        return;
    element.call<void>("setAttribute", std::string("role"), std::string("menu"));
    // Its title is the name of the entry that opens it ("Geometrie").
    QAccessibleInterface *opener = menu->parent();
    element.call<void>("setAttribute", std::string("aria-label"),
                       (opener ? opener->text(QAccessible::Name) : QString()).toStdString());
    element.call<void>("setAttribute", std::string("aria-owns"), entries.join(u' ').toStdString());
}

// Qt tells of the entry chosen in an open menu only to a screen reader it knows of, and in the
// browser it knows of none: the keyboard follows the pupil's choice by the menu's own signal.
class FollowMenus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *menu = qobject_cast<QMenu *>(watched))
                connect(menu, &QMenu::hovered, this, &FollowMenus::entryChosen,
                        Qt::UniqueConnection);
        return false;
    }

private:
    void entryChosen() { focusOnPageSoon(); }
};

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
    switch (event->type()) {
    case QAccessible::ObjectShow:
    case QAccessible::ObjectHide:
        if (changed && changed->role() == QAccessible::Dialog
            && event->type() == QAccessible::ObjectShow)
            dialogOnPage(changed);
        if (changed && changed->role() == QAccessible::PopupMenu) {
            if (event->type() == QAccessible::ObjectHide)
                menuClosedOnPage(changed);
            showMenuOnPage(changed, event->type() == QAccessible::ObjectShow);
        }
        focusOnPageSoon();
        break;
    case QAccessible::Focus:
        focusOnPageSoon();
        break;
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
        if (changed && changed->role() == QAccessible::EditableText) {
            const emscripten::val element = elementOnPage(changed);
            if (isTextField(element))
                showTextOnPage(changed, element);
        }
        break;
    default:
        break;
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
    const emscripten::val inputs
        = emscripten::val::global("document")
              .call<emscripten::val>("querySelectorAll", std::string("input"));
    const emscripten::val has = emscripten::val::global("Reflect")["has"];
    for (int i = 0, n = inputs["length"].as<int>(); i < n; ++i) {
        emscripten::val input = inputs[i];
        if (has(input, std::string("data-qinputcontext")).as<bool>())
            input.call<void>("setAttribute", std::string("aria-label"), name.toStdString());
    }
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
    screenReaderOn = true;
    QTimer::singleShot(0, qApp, [] {
        keyboardBackToProgram();
        focusOnPageSoon();
    });
}

EMSCRIPTEN_BINDINGS(mathetrainer_platform)
{
    emscripten::function("mathetrainerScreenReaderAsked", &screenReaderAsked);
    emscripten::function("mathetrainerFocusOnPage", &focusOnPageNow);
}

} // namespace

void preparePlatform()
{
    qApp->installEventFilter(new ActivateWindowLeft(qApp));
    qApp->installEventFilter(new FollowMenus(qApp));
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
    // shipped with the page, stand in for Arial and Courier New; DejaVu Sans, shipped with
    // it as well, is the controls' face.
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
