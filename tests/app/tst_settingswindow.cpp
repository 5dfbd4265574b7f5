// The settings window, reached by "settings" on the main window: where the
// reference tables live and the language, stored by OK only.

#include "commandbutton.h"
#include "eingang.h"

#include "guitest.h"
#include "tablelocation.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QSpinBox>

#include <memory>

namespace {

template <typename Control>
Control *control(QWidget *window, const char *name)
{
    return window->findChild<Control *>(QString::fromLatin1(name));
}

void type(QWidget *window, const char *field, const QString &text)
{
    auto *edit = control<QLineEdit>(window, field);
    QVERIFY(edit && edit->isEnabled());
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

void choose(QWidget *window, const char *combo, const QString &text)
{
    auto *box = control<QComboBox>(window, combo);
    QVERIFY(box);
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
}

} // namespace

class TestSettingsWindow : public GuiTestCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensWithThePlaceInForce();
    void serverFieldsOnlyForAServer();
    void okStoresThePlaceAndTheLanguage_data();
    void okStoresThePlaceAndTheLanguage();
    void cancelStoresNothing();
    void serverWithoutDatabaseIsNotStored();

private:
    QWidget *openSettings();

    std::unique_ptr<Eingang> m_main;
};

void TestSettingsWindow::init()
{
    enterTemporaryDir();
    QSettings().clear();
    TableLocation::setForThisRun(TableLocation::stored());
    m_main = std::make_unique<Eingang>();
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
}

void TestSettingsWindow::cleanup()
{
    m_main.reset();
    leaveTemporaryDir();
}

QWidget *TestSettingsWindow::openSettings()
{
    QTest::mouseClick(control<CommandButton>(m_main.get(), "settings"), Qt::LeftButton);
    return m_main->settingsWindow();
}

void TestSettingsWindow::opensWithThePlaceInForce()
{
    TableLocation location;
    location.kind = TableLocation::Kind::Server;
    location.host = QStringLiteral("office");
    location.port = 5433;
    location.database = QStringLiteral("arcovan");
    location.user = QStringLiteral("station");
    location.sslmode = QStringLiteral("require");
    TableLocation::setForThisRun(location);
    QSettings().setValue(QStringLiteral("ui/language"), QStringLiteral("de"));

    QWidget *window = openSettings();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("SETTINGS"));
    QCOMPARE(control<QComboBox>(window, "tablesKind")->currentIndex(), 1);
    QCOMPARE(control<QLineEdit>(window, "host")->text(), QStringLiteral("office"));
    QCOMPARE(control<QSpinBox>(window, "port")->value(), 5433);
    QCOMPARE(control<QLineEdit>(window, "database")->text(), QStringLiteral("arcovan"));
    QCOMPARE(control<QLineEdit>(window, "user")->text(), QStringLiteral("station"));
    QCOMPARE(control<QComboBox>(window, "sslmode")->currentText(), QStringLiteral("require"));
    QCOMPARE(control<QComboBox>(window, "language")->currentText(), QStringLiteral("Deutsch"));
    // No field for a password.
    for (QLineEdit *edit : window->findChildren<QLineEdit *>())
        QVERIFY(edit->echoMode() == QLineEdit::Normal);
}

void TestSettingsWindow::serverFieldsOnlyForAServer()
{
    QWidget *window = openSettings();
    QCOMPARE(control<QComboBox>(window, "tablesKind")->currentIndex(), 0);
    for (const char *name : {"host", "database", "user"})
        QVERIFY(!control<QLineEdit>(window, name)->isEnabled());
    QVERIFY(!control<CommandButton>(window, "copyTables")->isEnabled());
    choose(window, "tablesKind", QStringLiteral("PostgreSQL server"));
    for (const char *name : {"host", "database", "user"})
        QVERIFY(control<QLineEdit>(window, name)->isEnabled());
    QVERIFY(control<CommandButton>(window, "copyTables")->isEnabled());
}

void TestSettingsWindow::okStoresThePlaceAndTheLanguage_data()
{
    QTest::addColumn<bool>("server");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("languageKey");

    QTest::newRow("a server, in German") << true << "Deutsch" << "de";
    QTest::newRow("a server, in English") << true << "English" << "en";
    QTest::newRow("the files, as the system") << false << "as the system" << "";
}

void TestSettingsWindow::okStoresThePlaceAndTheLanguage()
{
    QFETCH(bool, server);
    QFETCH(QString, language);
    QFETCH(QString, languageKey);

    QPointer<QWidget> window = openSettings();
    if (server) {
        choose(window, "tablesKind", QStringLiteral("PostgreSQL server"));
        type(window, "host", QStringLiteral("db.workshop"));
        control<QSpinBox>(window, "port")->setValue(5434);
        type(window, "database", QStringLiteral("arcovan"));
        type(window, "user", QStringLiteral("station"));
        choose(window, "sslmode", QStringLiteral("verify-full"));
    }
    choose(window, "language", language);
    QTest::mouseClick(control<CommandButton>(window, "Command1"), Qt::LeftButton);
    QTRY_VERIFY(window.isNull());

    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("ui/language")).toString(), languageKey);
    QCOMPARE(settings.value(QStringLiteral("tables/kind")).toString(),
             server ? QStringLiteral("postgresql") : QStringLiteral("sqlite"));
    if (server) {
        QCOMPARE(settings.value(QStringLiteral("tables/host")).toString(), QStringLiteral("db.workshop"));
        QCOMPARE(settings.value(QStringLiteral("tables/port")).toInt(), 5434);
        QCOMPARE(settings.value(QStringLiteral("tables/database")).toString(), QStringLiteral("arcovan"));
        QCOMPARE(settings.value(QStringLiteral("tables/user")).toString(), QStringLiteral("station"));
        QCOMPARE(settings.value(QStringLiteral("tables/sslmode")).toString(), QStringLiteral("verify-full"));
    }
    // In force for the dialogs opened from now on.
    QVERIFY(TableLocation::current() == TableLocation::stored());
    QCOMPARE(TableLocation::current().isServer(), server);
}

void TestSettingsWindow::cancelStoresNothing()
{
    QPointer<QWidget> window = openSettings();
    choose(window, "tablesKind", QStringLiteral("PostgreSQL server"));
    type(window, "database", QStringLiteral("arcovan"));
    choose(window, "language", QStringLiteral("Deutsch"));
    QTest::mouseClick(control<CommandButton>(window, "cancel"), Qt::LeftButton);
    QTRY_VERIFY(window.isNull());
    QVERIFY(QSettings().allKeys().isEmpty());
    QVERIFY(!TableLocation::current().isServer());
}

void TestSettingsWindow::serverWithoutDatabaseIsNotStored()
{
    QWidget *window = openSettings();
    choose(window, "tablesKind", QStringLiteral("PostgreSQL server"));
    type(window, "host", QStringLiteral("db.workshop"));
    QTest::mouseClick(control<CommandButton>(window, "Command1"), Qt::LeftButton);
    QVERIFY(m_main->settingsWindow());
    auto *status = control<QLabel>(window, "settingsStatus");
    QVERIFY(status->isVisible());
    QCOMPARE(status->text(), QStringLiteral("Not stored: no database named."));
    QVERIFY(QSettings().allKeys().isEmpty());
}

ARCOVAN_GUI_TEST_MAIN(TestSettingsWindow)
#include "tst_settingswindow.moc"
