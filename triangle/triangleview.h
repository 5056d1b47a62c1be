#pragma once

#include "triangle/trianglepicture.h"

#include <QImage>
#include <QWidget>

#include <optional>

// The drawing area of the triangle window. It keeps the task's picture, made at the area's
// size when the first task is drawn and kept at that size, and the help marks as a second
// layer in the same coordinates, and shows both stretched to its own size. For the screen the
// figure is drawn anew at that size, so a larger window shows crisp lines, not blown-up pixels.
class TriangleView : public QWidget
{
    Q_OBJECT

public:
    explicit TriangleView(QWidget *parent = nullptr);

    // A new task, its figure in the coordinates of a drawing area of frameSize. Removes the
    // help marks of the last one.
    void drawFigure(const TriangleFigure &figure, QSize frameSize);
    // Adds marks in the coordinates of the figure on show (frameSize is used before the first).
    void addHelpMarks(const HelpMarks &marks, QSize frameSize);

    bool hasFigure() const { return m_figure.has_value(); }
    // The coordinates that figure and marks are given in; empty before anything was drawn.
    QSize frameSize() const { return m_frame; }
    const HelpMarks &helpMarks() const { return m_marks; }
    // The retained picture (null before the first task) and the marks layer over it.
    const QImage &picture() const { return m_picture; }
    const QImage &marksLayer() const { return m_marksLayer; }
    // Both layers together, at the picture's size.
    QImage retainedImage() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void drawScene(QPainter &painter, QSize target, bool withFigure, bool withMarks) const;
    void renderDisplay();

    std::optional<TriangleFigure> m_figure;
    QSize m_frame;
    HelpMarks m_marks;
    QImage m_picture;
    QImage m_marksLayer;
    QImage m_display;
};
