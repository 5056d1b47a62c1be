#include "triangle/triangleview.h"

#include <QPainter>

TriangleView::TriangleView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TriangleView::drawScene(QPainter &painter, QSize target, bool withFigure, bool withMarks) const
{
    if (m_frame.isEmpty())
        return;
    painter.setFont(font());
    painter.scale(qreal(target.width()) / m_frame.width(),
                  qreal(target.height()) / m_frame.height());
    if (withFigure && m_figure)
        drawTriangle(painter, m_frame, *m_figure);
    if (withMarks)
        drawHelpMarks(painter, m_marks);
}

void TriangleView::drawFigure(const TriangleFigure &figure, QSize frameSize)
{
    m_figure = figure;
    m_frame = frameSize;
    m_marks = {};
    // Made once, at the area's size, and kept at that size from then on.
    if (m_picture.isNull())
        m_picture = QImage(size(), QImage::Format_RGB32);
    {
        QPainter painter(&m_picture);
        drawScene(painter, m_picture.size(), true, false);
    }
    if (m_marksLayer.size() != m_picture.size())
        m_marksLayer = QImage(m_picture.size(), QImage::Format_ARGB32_Premultiplied);
    m_marksLayer.fill(Qt::transparent);
    renderDisplay();
}

void TriangleView::addHelpMarks(const HelpMarks &marks, QSize frameSize)
{
    if (!m_figure && frameSize != m_frame) {
        // Marks before the first task lie over the empty area.
        m_frame = frameSize;
        m_marks = {};
        m_marksLayer = QImage(frameSize, QImage::Format_ARGB32_Premultiplied);
    }
    m_marks.add(marks);
    if (m_marksLayer.isNull())
        m_marksLayer = QImage(m_frame, QImage::Format_ARGB32_Premultiplied);
    m_marksLayer.fill(Qt::transparent);
    {
        QPainter painter(&m_marksLayer);
        drawScene(painter, m_marksLayer.size(), false, true);
    }
    renderDisplay();
}

QImage TriangleView::retainedImage() const
{
    QImage image = m_picture.isNull() ? QImage() : m_picture.copy();
    if (image.isNull()) {
        if (m_marksLayer.isNull())
            return {};
        image = QImage(m_marksLayer.size(), QImage::Format_RGB32);
        image.fill(palette().color(QPalette::Window));
    }
    QPainter painter(&image);
    painter.drawImage(0, 0, m_marksLayer);
    return image;
}

void TriangleView::renderDisplay()
{
    const qreal ratio = devicePixelRatioF();
    if (m_display.size() != size() * ratio || m_display.devicePixelRatio() != ratio) {
        m_display = QImage(size() * ratio, QImage::Format_RGB32);
        m_display.setDevicePixelRatio(ratio);
    }
    m_display.fill(palette().color(QPalette::Window));
    QPainter painter(&m_display);
    drawScene(painter, size(), true, true);
    update();
}

void TriangleView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_display);
}

void TriangleView::resizeEvent(QResizeEvent *)
{
    renderDisplay();
}
