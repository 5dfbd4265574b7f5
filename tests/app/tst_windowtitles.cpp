#include "application.h"
#include "commandbutton.h"
#include "eingang.h"
#include "guitest.h"

#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>

#include <functional>

// What the window system shows in each title bar: the window's caption and
// nothing beside it. Runs on a real X server (Xvfb) and reads the title
// properties the window manager would read, with xprop.
class TestWindowTitles : public GuiTestCase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void titleBarShowsTheCaptionAlone_data();
    void titleBarShowsTheCaptionAlone();
    void printerDialogIsCalledDrucken();
    void desktopKnowsTheMainWindow();

private:
    void fillBaseValues();

    QPointer<Eingang> m_window;
};

namespace {

// The value of a text property of an X window, as xprop reads it, or a
// sentence that says why there is none.
QString xpropAnswer(WId window, const QString &name)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), QStringLiteral("-notype"), name});
    if (!xprop.waitForFinished(10000) || xprop.exitCode() != 0)
        return QStringLiteral("<xprop failed: %1>").arg(QString::fromLocal8Bit(xprop.readAllStandardError()));
    return QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
}

QString xProperty(WId window, const QString &name)
{
    const QString answer = xpropAnswer(window, name);
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^%1 = \"(.*)\"$").arg(QRegularExpression::escape(name))).match(answer);
    return match.hasMatch() ? match.captured(1) : QStringLiteral("<%1>").arg(answer);
}

void compareTitles(QWidget *window, const QString &caption)
{
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(xProperty(window->winId(), QStringLiteral("_NET_WM_NAME")), caption);
    QCOMPARE(xProperty(window->winId(), QStringLiteral("WM_NAME")), caption);
}

} // namespace

void TestWindowTitles::initTestCase()
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        QSKIP("needs an X server (run under xvfb-run with QT_QPA_PLATFORM=xcb)");
    if (QProcess::execute(QStringLiteral("xprop"), {QStringLiteral("-version")}) != 0)
        QSKIP("needs xprop (Debian package x11-utils)");
    prepareApplication(*qApp);
}

void TestWindowTitles::init()
{
    enterTemporaryDir();
    m_window = new Eingang;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestWindowTitles::cleanup()
{
    delete m_window;
    leaveTemporaryDir();
}

void TestWindowTitles::fillBaseValues()
{
    m_window->setText(QStringLiteral("txtmat"), QStringLiteral("40"));
    m_window->setText(QStringLiteral("txtmas"), QStringLiteral("400"));
    m_window->setText(QStringLiteral("txtrolle"), QStringLiteral("50"));
}

void TestWindowTitles::titleBarShowsTheCaptionAlone_data()
{
    QTest::addColumn<QString>("button"); // empty: the main window itself
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");

    QTest::newRow("main window") << "" << "" << "Arcovan";
    QTest::newRow("notice") << "zustellung" << "hinweis" << "ATTENTION";
    QTest::newRow("material") << "material" << "frmm" << "MATERIAL";
    QTest::newRow("machine") << "maschine" << "frmmas" << "MACHINE";
    QTest::newRow("rolls") << "rolle" << "frmrol" << "MACHINE TOOL / ROLLS";
    QTest::newRow("gauge") << "werkzeug" << "frmwkz" << "MEASURMENT TOOL";
    QTest::newRow("bend radius") << "zustellung" << "frmradius" << "BEND RADIUS";
    QTest::newRow("spiral") << "wendel" << "FRMWENDEL" << "SPIRAL";
    QTest::newRow("print") << "Command2" << "frmdruck" << "PRINT";
}

void TestWindowTitles::titleBarShowsTheCaptionAlone()
{
    QFETCH(QString, button);
    QFETCH(QString, window);
    QFETCH(QString, caption);

    if (button.isEmpty()) {
        compareTitles(m_window, caption);
        return;
    }
    if (window != QStringLiteral("hinweis"))
        fillBaseValues();
    QTest::mouseClick(m_window->findChild<CommandButton *>(button), Qt::LeftButton);
    QWidget *opened = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == window && top->isVisible())
            opened = top;
    }
    QVERIFY2(opened, qPrintable(window));
    compareTitles(opened, caption);
}

void TestWindowTitles::printerDialogIsCalledDrucken()
{
    QTest::mouseClick(m_window->findChild<CommandButton *>(QStringLiteral("Command2")), Qt::LeftButton);
    QWidget *printWindow = m_window->printWindow();
    QVERIFY(printWindow);
    QString netWmName;
    QString wmName;
    // Read from inside the dialog's own event loop, which has shown it: no
    // waiting there, or the fixture takes the dialog for a stray one.
    GuiTest::answerNextModal([&](QWidget *dialog) {
        netWmName = xProperty(dialog->winId(), QStringLiteral("_NET_WM_NAME"));
        wmName = xProperty(dialog->winId(), QStringLiteral("WM_NAME"));
        dialog->close();
    });
    QTest::mouseClick(printWindow->findChild<CommandButton *>(QStringLiteral("Command2")), Qt::LeftButton);
    QTRY_VERIFY(!netWmName.isEmpty());
    QCOMPARE(netWmName, QStringLiteral("Drucken"));
    QCOMPARE(wmName, QStringLiteral("Drucken"));
}

// The task bar groups the windows under the desktop entry's name and shows
// the program's icon.
void TestWindowTitles::desktopKnowsTheMainWindow()
{
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.arcovan.Arcovan"));
    QVERIFY(xpropAnswer(m_window->winId(), QStringLiteral("WM_CLASS")).endsWith(QStringLiteral(", \"Arcovan\"")));
    QVERIFY(xpropAnswer(m_window->winId(), QStringLiteral("_NET_WM_ICON")).contains(QStringLiteral("Icon (")));
}

ARCOVAN_GUI_TEST_MAIN(TestWindowTitles)
#include "tst_windowtitles.moc"
