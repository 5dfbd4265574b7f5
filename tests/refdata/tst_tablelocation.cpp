// Where the tables live, as the command line and the settings give it.

#include "tablelocation.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(TableLocation)

namespace {

TableLocation server(const QString &host, int port, const QString &database, const QString &user, const QString &sslmode)
{
    TableLocation location;
    location.kind = TableLocation::Kind::Server;
    location.host = host;
    location.port = port;
    location.database = database;
    location.user = user;
    location.sslmode = sslmode;
    return location;
}

} // namespace

class TestTableLocation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fromText_data();
    void fromText();
    void storedAndReadBack_data();
    void storedAndReadBack();
    void givenForThisRunComesFirst();
    void connectOptionsKeepTheTlsModeToTheKnownOnes();

private:
    QTemporaryDir m_settings;
};

void TestTableLocation::initTestCase()
{
    QVERIFY(m_settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Arcovan"));
    QCoreApplication::setApplicationName(QStringLiteral("Arcovan"));
}

void TestTableLocation::fromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<TableLocation>("location");

    QTest::newRow("files") << "files" << true << TableLocation();
    QTest::newRow("a server with everything")
        << "postgresql://station@db.workshop:5433/arcovan?sslmode=require" << true
        << server("db.workshop", 5433, "arcovan", "station", "require");
    QTest::newRow("the port and TLS mode by default") << "postgres://office/tables" << true
                                                      << server("office", 5432, "tables", "", "prefer");
    QTest::newRow("a socket folder as the host") << "postgresql:///arcovan?host=/run/postgresql" << true
                                                 << server("/run/postgresql", 5432, "arcovan", "", "prefer");
    QTest::newRow("a password is not taken") << "postgresql://station:secret@office/arcovan" << false << TableLocation();
    QTest::newRow("an unknown TLS mode") << "postgresql://office/arcovan?sslmode=always" << false << TableLocation();
    QTest::newRow("no database") << "postgresql://office" << false << TableLocation();
    QTest::newRow("another kind of server") << "mysql://office/arcovan" << false << TableLocation();
    QTest::newRow("a plain word") << "server" << false << TableLocation();
}

void TestTableLocation::fromText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(TableLocation, location);

    const std::optional<TableLocation> read = TableLocation::fromText(text);
    QCOMPARE(read.has_value(), valid);
    if (!valid)
        return;
    QVERIFY(*read == location);
    // And back: the text names the same place.
    const std::optional<TableLocation> again = TableLocation::fromText(read->toText());
    QVERIFY(again && *again == location);
}

void TestTableLocation::storedAndReadBack_data()
{
    QTest::addColumn<TableLocation>("location");
    QTest::addColumn<QString>("kind");

    QTest::newRow("files") << TableLocation() << "sqlite";
    QTest::newRow("a server") << server("office", 5433, "arcovan", "station", "verify-full") << "postgresql";
}

void TestTableLocation::storedAndReadBack()
{
    QFETCH(TableLocation, location);
    QFETCH(QString, kind);

    location.store();
    QCOMPARE(QSettings().value(QStringLiteral("tables/kind")).toString(), kind);
    QVERIFY(TableLocation::stored() == location);
}

void TestTableLocation::givenForThisRunComesFirst()
{
    server("office", 5432, "stored", "", "prefer").store();
    QCOMPARE(TableLocation::current().database, QStringLiteral("stored"));
    TableLocation::setForThisRun(TableLocation());
    QVERIFY(!TableLocation::current().isServer());
    QCOMPARE(TableLocation::stored().database, QStringLiteral("stored"));
}

void TestTableLocation::connectOptionsKeepTheTlsModeToTheKnownOnes()
{
    TableLocation location = server("office", 5432, "arcovan", "", "require");
    QVERIFY(location.connectOptions().contains(u"sslmode=require;"));
    QVERIFY(location.connectOptions().contains(u"connect_timeout="));
    location.sslmode = QStringLiteral("disable host=evil");
    QVERIFY(!location.problem().isEmpty());
    QVERIFY(!location.connectOptions().contains(u"evil"));
}

QTEST_GUILESS_MAIN(TestTableLocation)
#include "tst_tablelocation.moc"
