// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/announce.h"

#include "common/platform.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFrame>
#include <QPointer>
#include <QWidget>

namespace {

// A notification that exists only for the screen reader: no widget, no place on the screen.
// Orca says a notification when it is shown (its role, then its name). A changed name or
// description of the focused field would be the other way, but Qt 6.4 sends such a change
// without its text, and Orca then says nothing.
class Announcement : public QAccessibleInterface
{
public:
    Announcement(QWidget *window, const QString &text) : m_window(window), m_text(text) { }

    bool isValid() const override { return !m_window.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_window ? m_window->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    // The application, not the window: Orca would read the whole window out before the
    // sentence, as the way to it.
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(qApp);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? m_text : QString();
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> m_window;
    QString m_text;
};

// Keeps a window's last announcement until the next one, so that the screen reader can still
// read it when it comes to the event, and takes it away with the window.
class LastAnnouncement : public QObject
{
public:
    explicit LastAnnouncement(QWidget *window) : QObject(window) { }
    ~LastAnnouncement() override { replace(0); }

    QAccessible::Id id() const { return m_id; }
    void replace(QAccessible::Id id)
    {
        if (m_id)
            QAccessible::deleteAccessibleInterface(m_id);
        m_id = id;
    }

    static LastAnnouncement *of(QWidget *window)
    {
        // Not findChild: without a meta-object of its own it would match any child.
        for (QObject *child : window->children()) {
            if (auto *last = dynamic_cast<LastAnnouncement *>(child))
                return last;
        }
        return nullptr;
    }

private:
    QAccessible::Id m_id = 0;
};

} // namespace

void announce(QWidget *window, const QString &text)
{
    if (!window)
        return;
    LastAnnouncement *last = LastAnnouncement::of(window);
    if (!last)
        last = new LastAnnouncement(window);
    auto *announcement = new Announcement(window, text);
    last->replace(QAccessible::registerAccessibleInterface(announcement));
    QAccessibleEvent event(announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
    speakOnPage(text);
}

QAccessibleInterface *lastAnnouncement(QWidget *window)
{
    const LastAnnouncement *last = window ? LastAnnouncement::of(window) : nullptr;
    return last && last->id() ? QAccessible::accessibleInterface(last->id()) : nullptr;
}

namespace {

// A picture is an image, not an empty filler, and its name carries what it shows: a screen
// reader's review of the window reads names, not descriptions.
class Picture : public QAccessibleWidget
{
public:
    explicit Picture(QWidget *picture) : QAccessibleWidget(picture, QAccessible::Graphic) { }

    QString text(QAccessible::Text t) const override
    {
        const QString text = QAccessibleWidget::text(t);
        const QString shows = widget()->accessibleDescription();
        if (t != QAccessible::Name || shows.isEmpty())
            return text;
        return text + QStringLiteral(": ") + shows;
    }
};

QAccessibleInterface *panelInterface(const QString &key, QObject *object)
{
    if (key == QLatin1String("QFrame")) {
        auto *frame = qobject_cast<QFrame *>(object);
        if (frame && !frame->isWindow())
            return new QAccessibleWidget(frame, QAccessible::Grouping);
    }
    if (key == QLatin1String("PictureView"))
        return new Picture(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void installAccessibleRoles()
{
    QAccessible::installFactory(panelInterface);
}
