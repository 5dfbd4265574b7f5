#include "eingang.h"
#include "field.h"
#include "guitest.h"
#include "secondarywindow.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>

#include <memory>

// What the program has loaded by the first paint of its main window: none of
// the libraries that only the entry dialogs, the print window or the newer
// features need. This test links the main window as the program does, so the
// entry dialogs and the print window come from the shared module built
// beside it, loaded when the first of them opens.
class TestStartLibraries : public GuiTestCase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nothingLoadedBeforeFirstUse_data();
    void nothingLoadedBeforeFirstUse();
    void printLoadsItsLibrariesWhenOpened();
    void materialDialogComesFromTheModule();
    void cleanupTestCase();

private:
    std::unique_ptr<Eingang> m_main;
};

namespace {

// The files this process has mapped, one path a line.
QString mappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromLocal8Bit(maps.readAll());
}

class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void TestStartLibraries::initTestCase()
{
    if (!QFile::exists(QStringLiteral("/proc/self/maps")))
        QSKIP("this system does not show a process's mapped files in /proc/self/maps");
    m_main = std::make_unique<Eingang>();
    PaintWatch watch;
    m_main->installEventFilter(&watch);
    m_main->showMaximized();
    QVERIFY(QTest::qWaitFor([&] { return watch.painted; }));
    m_main->removeEventFilter(&watch);
}

void TestStartLibraries::nothingLoadedBeforeFirstUse_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("Qt Print Support") << QStringLiteral("libQt6PrintSupport");
    QTest::newRow("Qt SQL") << QStringLiteral("libQt6Sql");
    QTest::newRow("SQL driver plugins") << QStringLiteral("/sqldrivers/");
    QTest::newRow("printing system") << QStringLiteral("libcups");
    QTest::newRow("PostgreSQL client") << QStringLiteral("libpq.so");
    QTest::newRow("Access files") << QStringLiteral("libmdb");
    QTest::newRow("Qt SVG") << QStringLiteral("libQt6Svg");
    QTest::newRow("Qt Charts") << QStringLiteral("libQt6Charts");
    QTest::newRow("OpenGL") << QStringLiteral("libQt6OpenGL");
    QTest::newRow("the windows loaded on first use") << QStringLiteral("libarcovan_windows");
}

void TestStartLibraries::nothingLoadedBeforeFirstUse()
{
    QFETCH(QString, file);
    const QString mapped = mappedFiles();
    QVERIFY(!mapped.isEmpty());
    QVERIFY2(!mapped.contains(file), qPrintable(file + QStringLiteral(" is loaded at start-up")));
}

void TestStartLibraries::printLoadsItsLibrariesWhenOpened()
{
    QVERIFY(!mappedFiles().contains(QStringLiteral("libarcovan_windows")));
    auto *print = m_main->findChild<QPushButton *>(QStringLiteral("Command2"));
    QVERIFY(print);
    QTest::mouseClick(print, Qt::LeftButton);
    SecondaryWindow *window = m_main->printWindow();
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("frmdruck"));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QString mapped = mappedFiles();
    QVERIFY(mapped.contains(QStringLiteral("libarcovan_windows")));
    QVERIFY(mapped.contains(QStringLiteral("libQt6PrintSupport")));
    // The module's windows are made of the program's own controls, not of a
    // second copy of them: the program finds the order field as a Field.
    QVERIFY(window->findChild<Field *>(QStringLiteral("auftrag")));
    window->close();
    QVERIFY(!m_main->printWindow());
}

void TestStartLibraries::materialDialogComesFromTheModule()
{
    auto *material = m_main->findChild<QPushButton *>(QStringLiteral("material"));
    QVERIFY(material);
    QTest::mouseClick(material, Qt::LeftButton);
    // Opened, the dialog takes the focus into its field; its OK writes the
    // job sheet of the main window.
    QVERIFY(QTest::qWaitFor([] {
        QWidget *focus = QApplication::focusWidget();
        return focus && focus->objectName() == QStringLiteral("material")
               && focus->window()->objectName() == QStringLiteral("frmm");
    }));
    QWidget *dialog = QApplication::focusWidget()->window();
    QVERIFY(mappedFiles().contains(QStringLiteral("libQt6Sql")));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("Command1"));
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(m_main->text(QStringLiteral("txtmat")), QStringLiteral("12"));
}

void TestStartLibraries::cleanupTestCase()
{
    m_main.reset();
}

ARCOVAN_GUI_TEST_MAIN(TestStartLibraries)
#include "tst_startlibraries.moc"
