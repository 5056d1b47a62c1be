// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// A drawing area that shows a retained picture, for both exercise windows. It keeps what to
// draw, a drawing routine that holds the picture as a small value, and draws it into one
// image of its size at the screen's scale when the size, the scale, the font or the picture
// changes. Painting only copies that image, so covering or hiding the window costs nothing,
// and a larger window or a finer screen gets the picture drawn anew, sharp.
class PictureView : public QWidget
{
    Q_OBJECT

public:
    // Draws the picture onto an area of the given size, in logical pixels.
    using Drawing = std::function<void(QPainter &painter, QSize size)>;

    explicit PictureView(QWidget *parent = nullptr);

    void setDrawing(Drawing drawing);

    // The picture drawn as the screen gets it, into an image of the given logical size and
    // scale, in the widget's font on its window colour.
    QImage renderPicture(QSize size, qreal ratio = 1) const;
    // The retained image: the widget's size in device pixels.
    const QImage &image() const;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void redraw();

    Drawing m_drawing;
    // Made when it is first painted or asked for, so a hidden window costs no image.
    mutable QImage m_image;
    mutable bool m_stale = true;
};
