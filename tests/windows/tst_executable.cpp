// SPDX-License-Identifier: GPL-3.0-or-later
// What Windows itself reads from mathetrainer.exe: the kind of program, the icon, the manifest
// and the version information. Built beside the program, which it opens as data.
#include <QFile>
#include <QtEndian>
#include <QtTest>

#include <windows.h>

namespace {

QString programPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/mathetrainer.exe");
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The .ico's image of that width (0 stands for 256), as its directory places it.
QByteArray icoImage(const QByteArray &ico, int width)
{
    const int count = qFromLittleEndian<quint16>(ico.constData() + 4);
    for (int i = 0; i < count; ++i) {
        const char *entry = ico.constData() + 6 + 16 * i;
        if (uchar(entry[0]) == width)
            return ico.mid(qFromLittleEndian<quint32>(entry + 12),
                           qFromLittleEndian<quint32>(entry + 8));
    }
    return {};
}

#pragma pack(push, 2)
struct GroupIconEntry // an RT_GROUP_ICON entry: an .ico entry with a resource id for the offset
{
    BYTE width, height, colourCount, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

} // namespace

class TestExecutable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowsProgram();
    void icon();
    void manifest();
    void versionInfo_data();
    void versionInfo();

private:
    QByteArray resource(LPCWSTR name, LPCWSTR type) const;
    HMODULE m_program = nullptr;
};

void TestExecutable::initTestCase()
{
    m_program = LoadLibraryExW(reinterpret_cast<LPCWSTR>(programPath().utf16()), nullptr,
                               LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    QVERIFY2(m_program, qPrintable(programPath()));
}

void TestExecutable::cleanupTestCase()
{
    if (m_program)
        FreeLibrary(m_program);
}

QByteArray TestExecutable::resource(LPCWSTR name, LPCWSTR type) const
{
    HRSRC found = FindResourceW(m_program, name, type);
    if (!found)
        return {};
    HGLOBAL loaded = LoadResource(m_program, found);
    return QByteArray(static_cast<const char *>(LockResource(loaded)),
                      qsizetype(SizeofResource(m_program, found)));
}

// A 64-bit program of the Windows GUI subsystem: no console window opens beside it.
void TestExecutable::windowsProgram()
{
    const QByteArray image = readFile(programPath());
    QVERIFY(image.size() > qsizetype(sizeof(IMAGE_DOS_HEADER)));
    const auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(image.constData());
    QCOMPARE(dos->e_magic, IMAGE_DOS_SIGNATURE);
    QVERIFY(dos->e_lfanew > 0
            && dos->e_lfanew + qsizetype(sizeof(IMAGE_NT_HEADERS64)) < image.size());
    const auto *nt
        = reinterpret_cast<const IMAGE_NT_HEADERS64 *>(image.constData() + dos->e_lfanew);
    QCOMPARE(nt->Signature, DWORD(IMAGE_NT_SIGNATURE));
    QCOMPARE(nt->FileHeader.Machine, WORD(IMAGE_FILE_MACHINE_AMD64));
    QCOMPARE(nt->OptionalHeader.Subsystem, WORD(IMAGE_SUBSYSTEM_WINDOWS_GUI));
}

// "MAINICON" holds the six images of the icon file, in its order, byte for byte.
void TestExecutable::icon()
{
    const QByteArray group = resource(L"MAINICON", MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
    QVERIFY(group.size() >= 6);
    const int count = qFromLittleEndian<quint16>(group.constData() + 4);
    QCOMPARE(count, 6);
    QCOMPARE(group.size(), qsizetype(6 + count * sizeof(GroupIconEntry)));
    const QByteArray ico = readFile(QStringLiteral(MATHETRAINER_ICO));
    QVERIFY(!ico.isEmpty());

    QList<int> sizes;
    for (int i = 0; i < count; ++i) {
        GroupIconEntry entry;
        memcpy(&entry, group.constData() + 6 + i * sizeof entry, sizeof entry);
        const int size = entry.width ? entry.width : 256;
        sizes.append(size);
        QCOMPARE(entry.bitCount, WORD(32));
        const QByteArray image
            = resource(MAKEINTRESOURCEW(entry.id), MAKEINTRESOURCEW(3)); // RT_ICON
        QCOMPARE(image.size(), qsizetype(entry.bytes));
        QVERIFY2(image == icoImage(ico, entry.width), qPrintable(QString::number(size)));
    }
    QCOMPARE(sizes, QList<int>({ 256, 128, 64, 48, 32, 16 }));
    // What Explorer and the taskbar ask for.
    for (int size : { 16, 32, 48, 256 }) {
        HANDLE handle = LoadImageW(m_program, L"MAINICON", IMAGE_ICON, size, size, 0);
        QVERIFY2(handle, qPrintable(QString::number(size)));
        DestroyIcon(static_cast<HICON>(handle));
    }
}

// Resource 1 of type RT_MANIFEST is the manifest of the build, whole.
void TestExecutable::manifest()
{
    const QByteArray embedded = resource(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    QVERIFY(!embedded.isEmpty());
    QCOMPARE(embedded, readFile(QStringLiteral(MATHETRAINER_MANIFEST)));
}

void TestExecutable::versionInfo_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("product") << "ProductName"
                             << "Mathetrainer";
    QTest::newRow("description") << "FileDescription"
                                 << "Mathetrainer";
    QTest::newRow("product version") << "ProductVersion" << MATHETRAINER_VERSION;
    QTest::newRow("file version") << "FileVersion" << MATHETRAINER_VERSION;
    QTest::newRow("file name") << "OriginalFilename"
                               << "mathetrainer.exe";
    QTest::newRow("licence") << "LegalCopyright" << MATHETRAINER_COPYRIGHT;
}

// The Details page of the file's properties shows these, in German.
void TestExecutable::versionInfo()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QString program = programPath();
    const auto path = reinterpret_cast<LPCWSTR>(program.utf16());
    const DWORD size = GetFileVersionInfoSizeW(path, nullptr);
    QVERIFY(size > 0);
    QByteArray info(size, '\0');
    QVERIFY(GetFileVersionInfoW(path, 0, size, info.data()));

    const QString query = QStringLiteral("\\StringFileInfo\\040704B0\\") + key;
    wchar_t *text = nullptr;
    UINT length = 0;
    QVERIFY2(VerQueryValueW(info.constData(), reinterpret_cast<LPCWSTR>(query.utf16()),
                            reinterpret_cast<void **>(&text), &length),
             qPrintable(query));
    QCOMPARE(QString::fromWCharArray(text, int(length)).remove(QChar(0)), value);

    VS_FIXEDFILEINFO *fixed = nullptr;
    QVERIFY(VerQueryValueW(info.constData(), L"\\", reinterpret_cast<void **>(&fixed), &length));
    const QStringList parts = QStringLiteral(MATHETRAINER_VERSION).split(QLatin1Char('.'));
    QCOMPARE(HIWORD(fixed->dwProductVersionMS), WORD(parts.value(0).toUInt()));
    QCOMPARE(LOWORD(fixed->dwProductVersionMS), WORD(parts.value(1).toUInt()));
    QCOMPARE(HIWORD(fixed->dwProductVersionLS), WORD(parts.value(2).toUInt()));
}

QTEST_GUILESS_MAIN(TestExecutable)
#include "tst_executable.moc"
