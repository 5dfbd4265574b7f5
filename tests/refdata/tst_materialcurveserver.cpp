// The materials table of the older version on the PostgreSQL server: its
// owner's station adds Rm, n and the curve on first use; a user who may
// change the records but not the table uses it without them, and the
// server's log holds no refusal for it. And the round trip of a table with
// the curve's fields: file, server, file. Runs on the throwaway server of
// scripts/pgtest.sh and skips without it.
#include "guitest.h"
#include "materialtable.h"
#include "refdatatesting.h"
#include "referencetable.h"
#include "tablecopy.h"
#include "tabledefinitions.h"
#include "tablelocation.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

using namespace RefdataTesting;

namespace {

const QString Database = QStringLiteral("arcovan_materialcurveserver");
const QString Clerk = QStringLiteral("arcovan_curve_clerk");
const QString Table = QStringLiteral("werkstoff");
const QVariant None = QVariant();

// The columns of the server's table, by a connection of the test's own.
QStringList serverColumns(const TableLocation &location)
{
    return columnsOf(QStringLiteral("QPSQL"), [&location](QSqlDatabase &db) {
        db.setHostName(location.host);
        db.setPort(location.port);
        db.setUserName(qEnvironmentVariable("ARCOVAN_PG_USER"));
        db.setDatabaseName(location.database);
    }, Table);
}

QByteArray serverLog()
{
    QFile log(qEnvironmentVariable("ARCOVAN_PG_HOST") + QStringLiteral("/server.log"));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

} // namespace

class TestMaterialCurveServer : public GuiTestCase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void olderTableOnTheServer_data();
    void olderTableOnTheServer();
    void fileToServerToFile_data();
    void fileToServerToFile();

private:
    TableLocation m_owner;
};

void TestMaterialCurveServer::initTestCase()
{
    if (!useServerTables(Database))
        QSKIP(qPrintable(serverMissing()));
    m_owner = TableLocation::current();
    execute(Database, QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = '%1') "
                                     "THEN CREATE ROLE %1 LOGIN; END IF; END $$")
                          .arg(Clerk));
}

void TestMaterialCurveServer::init()
{
    enterTemporaryDir();
    TableLocation::setForThisRun(m_owner);
    clearServerTables();
}

void TestMaterialCurveServer::cleanup()
{
    TableLocation::setForThisRun(m_owner);
    leaveTemporaryDir();
}

// The table's owner, and a user with every right on the records but none
// on the table itself.
void TestMaterialCurveServer::olderTableOnTheServer_data()
{
    QTest::addColumn<bool>("owner");
    QTest::newRow("the owner: the fields are added") << true;
    QTest::newRow("a user who may not alter the table: used without them") << false;
}

void TestMaterialCurveServer::olderTableOnTheServer()
{
    QFETCH(bool, owner);
    createTable(Werkstoff, Table, OldMaterialFields, oldMaterialRecords());
    execute(Database, QStringLiteral("GRANT USAGE ON SCHEMA public TO %1").arg(Clerk));
    execute(Database, QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON %1 TO %2").arg(Table, Clerk));
    execute(Database, QStringLiteral("GRANT USAGE ON ALL SEQUENCES IN SCHEMA public TO %1").arg(Clerk));
    TableLocation user = m_owner;
    if (!owner)
        user.user = Clerk;
    TableLocation::setForThisRun(user);
    const qsizetype logBefore = serverLog().size();

    {
        ReferenceTable table(TableDefinitions::materials());
        QVERIFY2(table.model(), qPrintable(table.problem()));
        QCOMPARE(table.problem(), QString());
        QCOMPARE(plainNulls(table.records()), withEmptyCurves(oldMaterialRecords()));
        const QVariantList curve{QStringLiteral("1.4404 tube 33.7 × 2"), 200000.0, 240.0, QStringLiteral("tube"), 33.7, None,
                                 2.0, 530.0, 7.0, QStringLiteral("rounded")};
        const StoreOutcome withCurve = table.addRecords({curve}, {});
        QCOMPARE(withCurve.stored, owner);
        if (!owner) {
            QVERIFY2(withCurve.problem.contains(QStringLiteral("no field \"tensile strength\"")), qPrintable(withCurve.problem));
            // A record without a curve is stored: the user may add records.
            QVariantList plain = curve.first(7);
            plain << None << None << None;
            const StoreOutcome without = table.addRecords({plain}, {});
            QVERIFY2(without.stored, qPrintable(without.problem));
        }
    }
    const QStringList columns = serverColumns(m_owner);
    for (const QString &field : CurveFields)
        QCOMPARE(columns.contains(field), owner);
    // The old records as they were, and the one added after them.
    QCOMPARE(plainNulls(records(Werkstoff, Table, OldMaterialFields)).size(), oldMaterialRecords().size() + 1);
    QCOMPARE(plainNulls(records(Werkstoff, Table, OldMaterialFields)).first(oldMaterialRecords().size()), oldMaterialRecords());

    const std::optional<Material> found = MaterialTable(user).find(QStringLiteral("1.4404 tube 33.7 × 2"), 33.7);
    QVERIFY(found);
    QCOMPARE(found->yield, 240.0);
    QCOMPARE(found->curve == Material::Curve::Rounded, owner);
    QVERIFY(owner ? found->tensile == 530.0 : std::isnan(found->tensile));

    // No refusal in the server's log: the right was asked before, not tried.
    const QByteArray added = serverLog().mid(logBefore);
    QVERIFY2(!added.contains("ERROR"), added.constData());
    QVERIFY2(!added.contains("must be owner"), added.constData());
}

// A file with the curve's fields, and one of the older version, copied to
// the server and read back into a new file: the same records, the older
// one's curves empty.
void TestMaterialCurveServer::fileToServerToFile_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<Records>("stored");
    QTest::addColumn<Records>("back");

    const Records curves{
        {QStringLiteral("1.4301 tube 42.4 × 2"), 200000.0, 230.0, QStringLiteral("tube"), 42.4, None, 2.0, 540.0, 7.0,
         QStringLiteral("rounded")},
        {QStringLiteral("EN AW-6060 T66 tube 40 × 2"), 70000.0, 150.0, QStringLiteral("tube"), 40.0, None, 2.0, 195.5, 16.25,
         QStringLiteral("rounded")},
        {QStringLiteral("S235 tube 40 × 3, own stock"), 210000.0, 235.0, QStringLiteral("tube"), 40.0, None, 3.0, None, None,
         QStringLiteral("plateau")}};
    QTest::newRow("with the curve's fields") << OldMaterialFields + CurveFields << curves << curves;
    QTest::newRow("of the older version") << OldMaterialFields << oldMaterialRecords() << withEmptyCurves(oldMaterialRecords());
}

void TestMaterialCurveServer::fileToServerToFile()
{
    QFETCH(QStringList, fields);
    QFETCH(Records, stored);
    QFETCH(Records, back);

    // The file, written while the tables live in files.
    TableLocation files;
    TableLocation::setForThisRun(files);
    {
        // The helpers write to the server while the test uses it: a file
        // of its own, by hand.
        const QString name = QStringLiteral("curve-file");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(Werkstoff);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QStringList columns{QStringLiteral("\"ID\" INTEGER PRIMARY KEY")};
            QStringList marks;
            for (const QString &field : fields) {
                columns << u'"' + field + u'"' + (field == u"name" || field == u"section" || field == u"curve" ? QStringLiteral(" TEXT") : QStringLiteral(" REAL"));
                marks << QStringLiteral("?");
            }
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE werkstoff (%1)").arg(columns.join(u", "))));
            QStringList quoted;
            for (const QString &field : fields)
                quoted << u'"' + field + u'"';
            for (const QVariantList &record : stored) {
                QVERIFY(query.prepare(QStringLiteral("INSERT INTO werkstoff (%1) VALUES (%2)").arg(quoted.join(u", "), marks.join(u", "))));
                for (const QVariant &value : record)
                    query.addBindValue(value);
                QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    const TableCopy::Outcome copy = TableCopy::toServer({TableDefinitions::materials()}, m_owner);
    QVERIFY2(copy.copied, qPrintable(copy.message));
    QVERIFY(QFile::rename(Werkstoff, Werkstoff + QStringLiteral(".before")));

    TableLocation::setForThisRun(m_owner);
    Records onServer;
    {
        ReferenceTable table(TableDefinitions::materials());
        QVERIFY2(table.model(), qPrintable(table.problem()));
        onServer = plainNulls(table.records());
    }
    QCOMPARE(onServer, plainNulls(back));

    TableLocation::setForThisRun(files);
    {
        ReferenceTable table(TableDefinitions::materials());
        QVERIFY2(table.model(), qPrintable(table.problem()));
        const qsizetype first = table.records().size();
        const StoreOutcome outcome = table.addRecords(onServer, {});
        QVERIFY2(outcome.stored, qPrintable(outcome.problem));
        QCOMPARE(plainNulls(table.records()).sliced(first), plainNulls(back));
    }
}

ARCOVAN_GUI_TEST_MAIN(TestMaterialCurveServer)
#include "tst_materialcurveserver.moc"
