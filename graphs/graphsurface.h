#pragma once

#include "graphs/graphdrawing.h"

#include <QImage>
#include <QWidget>

// The graph window's drawing surface. What is drawn goes into a retained image that the paint
// handler only shows, so covering, hiding or re-showing the window keeps grid, axes, curve and
// marks. The picture is also kept as a description, so a new size or scale factor draws it
// again, sharp and in the same logical pixels.
class GraphSurface : public QWidget
{
    Q_OBJECT

public:
    explicit GraphSurface(QWidget *parent = nullptr);

    // Plain white.
    void clear();
    // White, grid and axes crossing at (NX, NY).
    void showCoordinateSystem(int32_t NX, int32_t NY);
    void addCurve(const QList<QPolygon> &strokes);
    void addReadingMarks(const QList<Point> &points);

    const graphs::GraphPicture &picture() const { return m_picture; }
    // In device pixels; its device pixel ratio maps them to the widget's logical pixels.
    const QImage &image() const;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool imageFits() const;
    void redraw();
    void renderImage() const;
    // Draws onto the retained image; the whole picture when the image no longer fits.
    template <typename Draw> void drawOnImage(Draw draw);

    graphs::GraphPicture m_picture;
    // Made when it is first needed, so a window that is never shown costs no image; resizes
    // while hidden only mark it stale.
    mutable QImage m_image;
    mutable bool m_stale = true;
};
