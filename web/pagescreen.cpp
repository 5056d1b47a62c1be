// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/pagescreen.h"

#include "web/pagenames.h"
#include "web/placement.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <emscripten/bind.h>

#include <string>

namespace {

void ratioChanged(emscripten::val)
{
    if (auto *screen
        = qApp ? qApp->findChild<PageScreen *>(QString(), Qt::FindDirectChildrenOnly) : nullptr)
        screen->ratioMayHaveChanged();
}

EMSCRIPTEN_BINDINGS(mathetrainer_page_screen)
{
    emscripten::function(pagenames::ratioChanged, &ratioChanged);
}

bool isPlacedWindow(const QWidget *widget)
{
    // The main window fills the screen, maximized by the page; menus and tips place themselves.
    return widget->isWindow() && widget->isVisible() && widget->windowType() != Qt::Popup
        && widget->windowType() != Qt::ToolTip
        && !(widget->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

} // namespace

PageScreen::PageScreen(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
    connect(QGuiApplication::primaryScreen(), &QScreen::availableGeometryChanged, this,
            &PageScreen::placeAll);
    m_shownRatio = QGuiApplication::primaryScreen()->devicePixelRatio();
    watchRatio();
    const emscripten::val viewport = emscripten::val::global("window")["visualViewport"];
    if (!viewport.isUndefined())
        viewport.call<void>("addEventListener", std::string("resize"),
                            emscripten::val::module_property(pagenames::ratioChanged));
}

bool PageScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        // Placed once shown, when its frame is known.
        QPointer<QWidget> window = static_cast<QWidget *>(watched);
        if (window->isWindow())
            QTimer::singleShot(0, this, [this, window] {
                if (window && isPlacedWindow(window))
                    place(window);
            });
    }
    return false;
}

// The page's screen is made at least as large as the frame. Qt 6.8.2, QWasmScreen: the
// element's new size is taken at the browser's next resize event only, so one is sent.
void PageScreen::growScreen(QSize frame)
{
    if (m_least.expandedTo(frame) == m_least)
        return;
    m_least = m_least.expandedTo(frame);
    const emscripten::val window = emscripten::val::global("window");
    emscripten::val screen = window["document"].call<emscripten::val>(
        "getElementById", std::string(pagenames::screen));
    if (screen.isNull() || screen.isUndefined())
        return;
    screen["style"].set("minWidth", std::to_string(m_least.width()) + "px");
    screen["style"].set("minHeight", std::to_string(m_least.height()) + "px");
    window.call<bool>("dispatchEvent",
                      emscripten::val::global("Event").new_(std::string("resize")));
}

void PageScreen::place(QWidget *widget)
{
    QWindow *window = widget->windowHandle();
    if (!window)
        return;
    // The window's own frame, as the page draws it, which the widget may not know yet. A grown
    // screen may have placed the window already.
    growScreen(window->frameGeometry().size());
    const QRect frame = window->frameGeometry();
    const QPoint placed = placeOnScreen(frame, window->screen()->availableGeometry());
    // Moved by its position inside the frame, which is all the page takes.
    if (placed != frame.topLeft())
        window->setPosition(window->position() + placed - frame.topLeft());
}

void PageScreen::placeAll()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (isPlacedWindow(window))
            place(window);
}

// Qt 6.8.2, QWasmWindow: a window's canvas is sized in device pixels only when its geometry
// changes, and a new device pixel ratio is taken only at its next repaint, which then shows the
// new picture's top left, enlarged. A move there and back gives each window its geometry anew
// at the new ratio.
void PageScreen::ratioMayHaveChanged()
{
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    if (ratio == m_shownRatio)
        return;
    m_shownRatio = ratio;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (!window->isVisible())
            continue;
        const QPoint position = window->position();
        window->setPosition(position + QPoint(1, 0));
        window->setPosition(position);
    }
    watchRatio();
}

// The browser says when its own ratio changes through a media query of the present one; a
// pinch on a phone changes Qt's ratio with the visual viewport's scale.
void PageScreen::watchRatio()
{
    const emscripten::val changed = emscripten::val::module_property(pagenames::ratioChanged);
    if (!m_ratioQuery.isUndefined())
        m_ratioQuery.call<void>("removeEventListener", std::string("change"), changed);
    const emscripten::val window = emscripten::val::global("window");
    const auto ratio = window["devicePixelRatio"].call<std::string>("toString");
    m_ratioQuery = window.call<emscripten::val>("matchMedia", "(resolution: " + ratio + "dppx)");
    m_ratioQuery.call<void>("addEventListener", std::string("change"), changed);
}
