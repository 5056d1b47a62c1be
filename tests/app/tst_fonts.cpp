// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include <QFontInfo>

// Without a proportional sans-serif installed, fontconfig hands every control a typewriter face
// and the labels no longer fit their text: a missing font package must fail here, not on a
// pupil's screen.
class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void pitch_data();
    void pitch();
};

void TestFonts::pitch_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<bool>("fixedPitch");
    QTest::newRow("application default") << QApplication::font() << false;
    QTest::newRow("Arial") << QFont(QStringLiteral("Arial")) << false;
    QTest::newRow("Courier New") << QFont(QStringLiteral("Courier New")) << true;
    // The graph window's controls ask for these two by name.
    QTest::newRow("Sans") << QFont(QStringLiteral("Sans")) << false;
    QTest::newRow("System") << QFont(QStringLiteral("System")) << false;
}

void TestFonts::pitch()
{
    QFETCH(QFont, font);
    QFETCH(bool, fixedPitch);
    const QFontInfo info(font);
    if (info.fixedPitch() != fixedPitch)
        QFAIL(qPrintable(QStringLiteral("%1 resolves to %2, which is %3")
                             .arg(font.family(), info.family(),
                                  info.fixedPitch() ? QStringLiteral("fixed-pitch")
                                                    : QStringLiteral("proportional"))));
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
