/*
 * Keeps a graph picture twice, as a description and as an image rendered from it. Clearing or
 * showing new axes replaces the description and marks the image stale; curves and marks are added
 * to the description and, while the image is current, painted straight onto it. Painting the
 * widget or asking for the image renders it anew if it is stale or no longer fits.
 */
#include "graphs/graphsurface.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

GraphSurface::GraphSurface(QWidget *parent) : QWidget(parent)
{
    // Qt then leaves the background unerased, so each paint must cover its whole area; the
    // picture's white fill sees to that.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphSurface::clear()
{
    m_picture = {};
    redraw();
}

void GraphSurface::showCoordinateSystem(int32_t NX, int32_t NY)
{
    m_picture = {};
    m_picture.crossing = Point { NX, NY };
    redraw();
}

void GraphSurface::addCurve(const QList<QPolygon> &strokes)
{
    // Recorded first, because a stale image is redrawn from the description alone.
    m_picture.curve += strokes;
    drawOnImage([&](QPainter &painter) { graphs::drawCurve(painter, strokes); });
}

void GraphSurface::addReadingMarks(const QList<Point> &points)
{
    // Guide lines need axes to run to.
    if (!m_picture.crossing)
        return;
    m_picture.marks += points;
    const Point crossing = *m_picture.crossing;
    drawOnImage([&](QPainter &painter) { graphs::drawReadingMarks(painter, points, crossing); });
}

const QImage &GraphSurface::image() const
{
    if (m_stale || !imageFits())
        renderImage();
    return m_image;
}

bool GraphSurface::imageFits() const
{
    const qreal ratio = devicePixelRatioF();
    // Must match the size renderImage allocates, rounding included: 401 logical pixels at 1.25
    // give 501.
    return !m_image.isNull() && m_image.devicePixelRatio() == ratio
        && m_image.size() == size().expandedTo(QSize(1, 1)) * ratio;
}

void GraphSurface::redraw()
{
    m_stale = true;
    update();
}

void GraphSurface::renderImage() const
{
    m_stale = false;
    const qreal ratio = devicePixelRatioF();
    const QSize logical = size().expandedTo(QSize(1, 1));
    // An image of the right size is reused; the white fill removes its old content.
    if (!imageFits()) {
        m_image = QImage(logical * ratio, QImage::Format_RGB32);
        m_image.setDevicePixelRatio(ratio);
    }
    QPainter painter(&m_image);
    painter.setFont(font());
    graphs::drawGraphPicture(painter, QRect(QPoint(0, 0), logical), m_picture);
}

template <typename Draw> void GraphSurface::drawOnImage(Draw draw)
{
    if (m_stale || !imageFits()) {
        redraw();
        return;
    }
    QPainter painter(&m_image);
    painter.setFont(font());
    draw(painter);
    painter.end();
    update();
}

void GraphSurface::changeEvent(QEvent *event)
{
    // Its texts are drawn in the widget's font.
    if (event->type() == QEvent::FontChange)
        redraw();
    QWidget::changeEvent(event);
}

void GraphSurface::paintEvent(QPaintEvent *event)
{
    // A move to a screen of another scale factor draws the picture anew at that scale.
    image();
    QPainter painter(this);
    // The source rectangle counts device pixels: at ratio 2, an exposed (10, 20) is read from (20,
    // 40).
    painter.drawImage(event->rect(), m_image,
                      QRectF(QPointF(event->rect().topLeft()) * m_image.devicePixelRatio(),
                             QSizeF(event->rect().size()) * m_image.devicePixelRatio()));
}

void GraphSurface::resizeEvent(QResizeEvent *)
{
    redraw();
}
