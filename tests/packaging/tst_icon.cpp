// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <QtEndian>
#include <QtTest>

namespace {
// One image of the .ico as its directory entry describes it.
struct IcoEntry
{
    // Width and height are stored decoded, so the 0 that the directory uses for 256 does not
    // appear here.
    int width = 0;
    int height = 0;
    int colourCount = 0;
    int planes = 0;
    int bitCount = 0;
    QByteArray data;
};

// Reads two bytes, low byte first, whatever the machine's byte order: 20 00 gives 32. There is no
// bounds check; as with u32(), callers test the size beforehand.
quint16 u16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// The length is spelled out so that exactly these eight bytes are compared, without the
// terminating NUL.
const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);

// A 32-bit DIB of an icon: BITMAPINFOHEADER, BGRA rows bottom-up, then the 1-bit AND mask.
// Returns a null image and says why when the layout is not that.
QImage decodeDib(const QByteArray &dib, int size, QString *error)
{
    const qsizetype colourBytes = qsizetype(size) * size * 4;
    // Mask rows hold one bit per pixel, padded to 4 bytes: size 16 gives 47 / 32 * 4 = 4, size 48
    // gives 79 / 32 * 4 = 8.
    const qsizetype maskStride = (size + 31) / 32 * 4;
    // For size 16 that is 40 + 1024 + 64 = 1128 bytes.
    const qsizetype expected = 40 + colourBytes + maskStride * size;
    // The exact size is tested first, because the header and pixel reads below rely on it to stay
    // inside the data.
    if (dib.size() != expected) {
        *error = QStringLiteral("%1 bytes, expected %2").arg(dib.size()).arg(expected);
        return {};
    }
    // The height field counts the colour rows and the mask rows together, hence 2 * size. It is
    // read as signed, so a top-down bitmap with a negative height is refused too.
    if (u32(dib, 0) != 40 || qint32(u32(dib, 4)) != size || qint32(u32(dib, 8)) != 2 * size
        || u16(dib, 12) != 1 || u16(dib, 14) != 32 || u32(dib, 16) != 0) {
        *error
            = QStringLiteral("not a 32-bit uncompressed BITMAPINFOHEADER of %1 x 2*%1").arg(size);
        return {};
    }
    QImage image(size, size, QImage::Format_ARGB32);
    for (int row = 0; row < size; ++row) {
        const auto *bgra
            = reinterpret_cast<const uchar *>(dib.constData()) + 40 + qsizetype(row) * size * 4;
        const auto *mask = reinterpret_cast<const uchar *>(dib.constData()) + 40 + colourBytes
            + row * maskStride;
        // The first stored row is the bottom one: for size 16, row 0 becomes y = 15.
        const int y = size - 1 - row;
        for (int x = 0; x < size; ++x) {
            const uchar *p = bgra + x * 4;
            // The leftmost pixel is the highest bit: x = 10 tests byte 1 with 0x80 >> 2 = 0x20.
            const bool transparentInMask = mask[x / 8] & (0x80 >> (x % 8));
            // Renderers that ignore alpha use the mask: it must not punch holes into the picture.
            if (transparentInMask && p[3] != 0) {
                *error = QStringLiteral("mask hides the visible pixel %1,%2").arg(x).arg(y);
                return {};
            }
            // The bytes are stored as blue, green, red, alpha, while qRgba() wants red first.
            image.setPixel(x, y, qRgba(p[2], p[1], p[0], p[3]));
        }
    }
    return image;
}

// Compares pixel by pixel with alpha not multiplied in. A null image has size 0 x 0, so a
// reference that failed to load differs from any real picture at the size test.
bool sameStraightPixels(const QImage &a, const QImage &b)
{
    // Both sides are brought to one format, since a loaded PNG may come in another one, such as an
    // indexed format.
    const QImage ca = a.convertToFormat(QImage::Format_ARGB32);
    const QImage cb = b.convertToFormat(QImage::Format_ARGB32);
    if (ca.size() != cb.size())
        return false;
    for (int y = 0; y < ca.height(); ++y) {
        for (int x = 0; x < ca.width(); ++x) {
            const QRgb pa = ca.pixel(x, y);
            const QRgb pb = cb.pixel(x, y);
            // Colour is meaningless where a pixel is fully transparent.
            if (qAlpha(pa) != qAlpha(pb) || (qAlpha(pa) != 0 && pa != pb))
                return false;
        }
    }
    return true;
}
} // namespace

// The icon as the program and the Windows executable carry it.
class TestIcon : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots and skips them if it fails, so they can count on
    // m_entries being filled.
    void initTestCase();
    void windowIconResource_data();
    void windowIconResource();
    void icoDirectory();
    void icoImages_data();
    void icoImages();
    void windowsManifest();
    void windowsResourceScript();

private:
    // The images in directory order; icoImages() addresses them by index.
    QList<IcoEntry> m_entries;
    QString m_icoError;
};

void TestIcon::initTestCase()
{
    // The macro must expand to a string literal, here the path of the .ico file.
    QFile file(QStringLiteral(MATHETRAINER_ICO));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray ico = file.readAll();
    // ICONDIR: reserved 0, type 1 (icon), count; then 16-byte ICONDIRENTRYs.
    QVERIFY(ico.size() >= 6);
    QCOMPARE(u16(ico, 0), 0);
    QCOMPARE(u16(ico, 2), 1);
    const int count = u16(ico, 4);
    // The whole directory must be present before it is read; six images need 6 + 16 * 6 = 102
    // bytes.
    QVERIFY(ico.size() >= 6 + 16 * count);
    // First byte not yet claimed, at the start the one after the directory. Each image must begin
    // at or after it, so images have to lie in directory order.
    qsizetype end = 6 + 16 * count;
    for (int i = 0; i < count; ++i) {
        const qsizetype at = 6 + 16 * i;
        IcoEntry entry;
        // One byte cannot hold 256, so the format writes 0 for it. The cast to uchar keeps 128
        // from turning negative.
        entry.width = uchar(ico[at]) ? uchar(ico[at]) : 256;
        entry.height = uchar(ico[at + 1]) ? uchar(ico[at + 1]) : 256;
        entry.colourCount = uchar(ico[at + 2]);
        entry.planes = u16(ico, at + 4);
        entry.bitCount = u16(ico, at + 6);
        const quint32 bytes = u32(ico, at + 8);
        const quint32 offset = u32(ico, at + 12);
        // The sum is formed in 64 bits, so a huge offset and length cannot wrap around and pass
        // the test.
        QVERIFY2(offset >= quint32(end) && offset + quint64(bytes) <= quint64(ico.size()),
                 qPrintable(QStringLiteral("image %1 overlaps or lies outside the file").arg(i)));
        end = offset + bytes;
        entry.data = ico.mid(offset, bytes);
        m_entries.append(entry);
    }
    // Nothing may follow the last image.
    QCOMPARE(end, ico.size());
}

void TestIcon::windowIconResource_data()
{
    QTest::addColumn<int>("size");
    // Each size becomes a row of its own, so a failure names the icon concerned.
    for (int size : { 16, 32, 48, 64, 128, 256 })
        QTest::addRow("%d", size) << size;
}

// The PNGs are linked in from a static library: their resource must still be registered.
void TestIcon::windowIconResource()
{
    QFETCH(int, size);
    const QImage image(QStringLiteral(":/icons/mainicon-%1.png").arg(size));
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
    // Corners of the larger sizes are transparent, the middle is opaque paper or drawing.
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
    // The 16-pixel icon is exempt: its corner may be painted.
    if (size >= 32)
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
}

void TestIcon::icoDirectory()
{
    QList<int> sizes;
    for (const IcoEntry &entry : std::as_const(m_entries)) {
        // Images must be square, which lets the later tests work with a single size.
        QCOMPARE(entry.height, entry.width);
        QCOMPARE(entry.colourCount, 0);
        QCOMPARE(entry.planes, 1);
        QCOMPARE(entry.bitCount, 32);
        sizes.append(entry.width);
    }
    // The order matters as well as the set: icoImages_data() pairs index 0 with 256, index 1 with
    // 128 and so on.
    QCOMPARE(sizes, QList<int>({ 256, 128, 64, 48, 32, 16 }));
}

void TestIcon::icoImages_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("png");
    const QList<int> sizes { 256, 128, 64, 48, 32, 16 };
    // Only the 256-pixel image is expected as PNG; the others must be bitmaps that decodeDib()
    // accepts.
    for (int i = 0; i < sizes.size(); ++i)
        QTest::addRow("%d", sizes[i]) << i << sizes[i] << (sizes[i] == 256);
}

// Each image is stored as its kind demands and shows the same picture as the PNG of its size.
void TestIcon::icoImages()
{
    QFETCH(int, index);
    QFETCH(int, size);
    QFETCH(bool, png);
    // Guards the index below in case the file has fewer images than the table has rows.
    QVERIFY(index < m_entries.size());
    const QByteArray &data = m_entries[index].data;
    // Works both ways: the 256-pixel image must start with the signature and the others must not.
    QCOMPARE(data.startsWith(pngSignature), png);

    QImage image;
    if (png) {
        image = QImage::fromData(data, "PNG");
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(image.hasAlphaChannel());
    } else {
        QString error;
        image = decodeDib(data, size, &error);
        QVERIFY2(!image.isNull(), qPrintable(error));
    }
    const QImage reference(QStringLiteral(":/icons/mainicon-%1.png").arg(size));
    QVERIFY(sameStraightPixels(image, reference));
}

void TestIcon::windowsManifest()
{
    QFile file(QStringLiteral(MATHETRAINER_MANIFEST));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QXmlStreamReader xml(&file);
    bool commonControls6 = false;
    bool asInvoker = false;
    bool dpiSetting = false;
    // Names of the elements open at the moment, outermost first. A self-closing element yields a
    // start and an end token, so the list stays balanced.
    QStringList path;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement())
            path.removeLast();
        if (!xml.isStartElement())
            continue;
        path.append(xml.name().toString());
        // Qt declares itself per-monitor DPI aware at start; a manifest setting would win.
        if (xml.name() == QLatin1String("dpiAware") || xml.name() == QLatin1String("dpiAwareness"))
            dpiSetting = true;
        const QXmlStreamAttributes attributes = xml.attributes();
        // Comparing the whole path makes sure the element sits where it belongs; the same name
        // elsewhere in the manifest does not count.
        if (path.join('/')
                == QLatin1String("assembly/dependency/dependentAssembly/assemblyIdentity")
            && attributes.value("name") == QLatin1String("Microsoft.Windows.Common-Controls")
            && attributes.value("version") == QLatin1String("6.0.0.0")
            && attributes.value("publicKeyToken") == QLatin1String("6595b64144ccf1df"))
            commonControls6 = true;
        if (path.join('/')
                == QLatin1String(
                    "assembly/trustInfo/security/requestedPrivileges/requestedExecutionLevel")
            && attributes.value("level") == QLatin1String("asInvoker")
            && attributes.value("uiAccess") == QLatin1String("false"))
            asInvoker = true;
    }
    // atEnd() is also true after a parse error, so a malformed manifest leaves the loop early and
    // is reported here, before the flags are judged.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(commonControls6);
    QVERIFY(asInvoker);
    QVERIFY(!dpiSetting);
}

void TestIcon::windowsResourceScript()
{
    QFile file(QStringLiteral(MATHETRAINER_RC));
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
    const QString script = QString::fromUtf8(file.readAll());
    // MultilineOption lets ^ and $ match at each line, so the entry may stand anywhere in the
    // script. The file name between the quotes is captured.
    const QRegularExpression icon(QStringLiteral("^MAINICON\\s+ICON\\s+\"([^\"]+)\"\\s*$"),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = icon.match(script);
    QVERIFY(match.hasMatch());
    // Canonical paths make different spellings of one file equal. A relative name is resolved
    // against the working directory, so the test depends on where it is started. A missing file
    // gives an empty path, which cannot match because initTestCase() has already opened the .ico.
    QCOMPARE(QFileInfo(match.captured(1)).canonicalFilePath(),
             QFileInfo(QStringLiteral(MATHETRAINER_ICO)).canonicalFilePath());
}

// Creates only a QCoreApplication, so no display is needed; QImage works without a GUI
// application.
QTEST_GUILESS_MAIN(TestIcon)
#include "tst_icon.moc"
