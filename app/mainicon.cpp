// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainicon.h"

#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>

namespace {
constexpr std::array<int, 6> iconSizes { 16, 32, 48, 64, 128, 256 };

// Answers as an icon of the six PNGs would, while only the PNGs really asked for are read:
// they go into an ordinary icon that does the choosing, scaling and mode effects.
class MainIconEngine : public QIconEngine
{
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPaintDevice *device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qreal(1);
        load(rect.size() * ratio);
        m_loaded.paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        load(size);
        return m_loaded.pixmap(size, 1.0, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        QSize actual(bestSize(size), bestSize(size));
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        // The PNGs are the normal, off images; the other modes are made from them.
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (int side : iconSizes)
                sizes.append(QSize(side, side));
        }
        return sizes;
    }

    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("mathetrainer-mainicon"); }
    QIconEngine *clone() const override { return new MainIconEngine(*this); }

private:
    // The size an icon of all six would draw from: the smallest that covers the request, or
    // the largest.
    static int bestSize(const QSize &size)
    {
        const qint64 area = qint64(size.width()) * size.height();
        for (int side : iconSizes) {
            if (qint64(side) * side >= area)
                return side;
        }
        return iconSizes.back();
    }

    void load(const QSize &size)
    {
        const int side = bestSize(size);
        const auto at = std::find(iconSizes.begin(), iconSizes.end(), side) - iconSizes.begin();
        if (m_read[at])
            return;
        m_read[at] = true;
        m_loaded.addFile(QStringLiteral(":/icons/mainicon-%1.png").arg(side), QSize(side, side));
    }

    QIcon m_loaded;
    std::array<bool, iconSizes.size()> m_read {};
};
} // namespace

QIcon mainIcon()
{
    return QIcon(new MainIconEngine);
}
