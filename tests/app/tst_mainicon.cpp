// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainicon.h"
#include "app/startup.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

namespace {
// The icon as an ordinary icon of the six PNGs gives it, which the lazy one must equal.
QIcon eagerIcon()
{
    QIcon icon;
    for (int size : { 16, 32, 48, 64, 128, 256 })
        icon.addFile(QStringLiteral(":/icons/mainicon-%1.png").arg(size), QSize(size, size));
    return icon;
}

QImage painted(const QIcon &icon, const QSize &size, QIcon::Mode mode)
{
    QImage image(size + QSize(6, 6), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(3, 3), size), Qt::AlignCenter, mode);
    return image;
}
} // namespace

class TestMainIcon : public QObject
{
    Q_OBJECT

private slots:
    void sizes();
    void sameAsAllSixRead_data();
    void sameAsAllSixRead();
    void setForTheApplication();
};

void TestMainIcon::sizes()
{
    const QIcon icon = mainIcon();
    QVERIFY(!icon.isNull());
    const QIcon eager = eagerIcon();
    for (QIcon::Mode mode : { QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected }) {
        for (QIcon::State state : { QIcon::Off, QIcon::On })
            QCOMPARE(icon.availableSizes(mode, state), eager.availableSizes(mode, state));
    }
    QCOMPARE(icon.availableSizes().size(), 6);
}

void TestMainIcon::sameAsAllSixRead_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("mode");
    // Each stored size, sizes between them, beyond the largest, and not square.
    const QList<QSize> sizes { { 16, 16 },   { 32, 32 }, { 48, 48 }, { 64, 64 }, { 128, 128 },
                               { 256, 256 }, { 8, 8 },   { 20, 20 }, { 40, 40 }, { 100, 100 },
                               { 300, 300 }, { 40, 20 }, { 24, 60 }, { 0, 0 } };
    for (const QSize &size : sizes) {
        for (QIcon::Mode mode : { QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected })
            QTest::addRow("%dx%d mode %d", size.width(), size.height(), int(mode))
                << size << int(mode);
    }
}

// Whatever was asked for before, a request gets the pixels that the ordinary icon gives.
void TestMainIcon::sameAsAllSixRead()
{
    QFETCH(QSize, size);
    QFETCH(int, mode);
    const auto iconMode = QIcon::Mode(mode);
    const QIcon eager = eagerIcon();
    const QIcon fresh = mainIcon();
    QCOMPARE(fresh.actualSize(size, iconMode), eager.actualSize(size, iconMode));
    QCOMPARE(fresh.pixmap(size, iconMode).toImage(), eager.pixmap(size, iconMode).toImage());

    // An icon that has already read other sizes still chooses the same one.
    const QIcon used = mainIcon();
    for (int side : { 256, 16, 64 })
        used.pixmap(QSize(side, side));
    QCOMPARE(used.pixmap(size, iconMode).toImage(), eager.pixmap(size, iconMode).toImage());
    if (!size.isEmpty())
        QCOMPARE(painted(mainIcon(), size, iconMode), painted(eager, size, iconMode));
}

// The program sets it before any window is made, in all six sizes.
void TestMainIcon::setForTheApplication()
{
    QVERIFY(QApplication::windowIcon().isNull());
    setApplicationIcon();
    QCOMPARE(QApplication::windowIcon().availableSizes().size(), 6);
}

QTEST_MAIN(TestMainIcon)
#include "tst_mainicon.moc"
