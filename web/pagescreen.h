// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSize>

#include <emscripten/val.h>

class QWidget;

// Every window is kept whole on the page, on any device: the page's screen (its #screen
// element, which Qt fills) grows to the largest window shown, and the page scrolls when that is
// larger than the browser's view; a window that would reach beyond the screen is moved back onto
// it. When the device pixel ratio changes (browser zoom, another monitor, a pinch on a phone),
// the windows are drawn anew at the new ratio.
class PageScreen : public QObject
{
    Q_OBJECT

public:
    explicit PageScreen(QObject *parent);

    void ratioMayHaveChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void growScreen(QSize frame);
    void place(QWidget *widget);
    void placeAll();
    void watchRatio();

    QSize m_least; // the screen is at least this large
    qreal m_shownRatio = 0;
    emscripten::val m_ratioQuery = emscripten::val::undefined();
};
