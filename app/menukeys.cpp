// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menukeys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace {

class LateAltGuard : public QObject
{
public:
    explicit LateAltGuard(QWidget *window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
        for (QMenu *menu : window->findChildren<QMenu *>())
            menu->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool press = event->type() == QEvent::KeyPress;
        const bool release = event->type() == QEvent::KeyRelease;
        const bool alt
            = (press || release) && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt;
        if (watched == m_window) {
            if (alt)
                m_altDown = press;
            return false;
        }
        // A menu that is being destroyed is no longer one.
        auto *menu = qobject_cast<QMenu *>(watched);
        if (!menu)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            // Opened by Alt and a letter although the window has not had the press of Alt yet:
            // the press is still on its way.
            m_lateAltFor = !m_altDown && (QGuiApplication::keyboardModifiers() & Qt::AltModifier)
                ? menu
                : nullptr;
            break;
        case QEvent::Hide:
            if (m_lateAltFor == menu)
                m_lateAltFor = nullptr;
            break;
        case QEvent::KeyPress:
            if (m_lateAltFor == menu) {
                m_lateAltFor = nullptr;
                if (alt)
                    return true;
            }
            break;
        case QEvent::KeyRelease:
            if (alt)
                m_altDown = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget *m_window;
    bool m_altDown = false; // as the window has had it
    QPointer<QMenu> m_lateAltFor;
};

} // namespace

void keepMenusOpenAfterLateAlt(QWidget *window)
{
    new LateAltGuard(window);
}
