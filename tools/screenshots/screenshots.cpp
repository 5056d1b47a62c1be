// Shows each window with a task of the worked examples and saves what the screen shows.
//
//     screenshots OUTDIR
#include "app/form1.h"
#include "app/startup.h"
#include "common/randomsource.h"
#include "graphs/parabel.h"
#include "triangle/trigform.h"

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

namespace {

QString outDir;

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(60);
    }
}

bool save(const QRect &area, const QString &name)
{
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(),
                                                                      area.width(), area.height());
    return shot.save(QDir(outDir).filePath(name));
}

bool shoot(QWidget *window, const QString &name)
{
    window->show();
    window->raise();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    settle();
    return save(window->frameGeometry(), name);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        qWarning("usage: screenshots OUTDIR");
        return 2;
    }
    outDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outDir);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    createWindows();
    showMainWindow();
    bool ok = QTest::qWaitForWindowExposed(Form1);

    // The main window with its "Geometrie" menu open.
    const QRect entry = Form1->MainMenu1->actionGeometry(Form1->MenuItem2->menuAction());
    Form1->MenuItem2->popup(Form1->MainMenu1->mapToGlobal(entry.bottomLeft()));
    settle();
    ok = save(Form1->frameGeometry().united(Form1->MenuItem2->geometry()),
              QStringLiteral("main-window.png"))
        && ok;
    Form1->MenuItem2->hide();

    // The sine-law example, code "bv", with the pupil's first answer, solutions and help marks.
    ScriptedRandom triangleDraws({ 6, 3, 8, 6, 2, 3, 10 });
    setRandomSource(&triangleDraws);
    TrigForm->RW = false;
    TrigForm->setWindowTitle(QStringLiteral("Berechnungen mit Hilfe des Sinussatzes"));
    TrigForm->move(40, 40);
    TrigForm->show();
    settle();
    TrigForm->Button2Click();
    TrigForm->Edit1->setText(QStringLiteral("8,9"));
    TrigForm->Edit3->setText(QStringLiteral("14"));
    TrigForm->Button1Click();
    TrigForm->BitBtn1Click();
    ok = shoot(TrigForm, QStringLiteral("triangle.png")) && ok;
    TrigForm->hide();

    // A mirrored parabola f(x) = -(x - 1)² + 1, answered and checked.
    ScriptedRandom graphDraws({ 1, 4, 6, 0 });
    setRandomSource(&graphDraws);
    Form1->MenuItem6Click();
    Parabel->move(40, 40);
    settle();
    Parabel->button3Click();
    Parabel->Edit1->setText(QStringLiteral("-"));
    Parabel->Edit2->setText(QStringLiteral("-1"));
    Parabel->Edit4->setText(QStringLiteral("2"));
    Parabel->Edit3->setText(QStringLiteral("1"));
    Parabel->Button1Click();
    ok = shoot(Parabel, QStringLiteral("graph.png")) && ok;
    Parabel->hide();

    setRandomSource(nullptr);
    return ok ? 0 : 1;
}
