// The server's count of the changes to its trial log that the ids do not
// show, which lets a refresh of the trial bends window go on counting from
// its last count: which statements move it, a station's additions that end
// out of their ids' order, a station that may write the log but not make
// or write the counter, an older log that gets it at its opening, and a
// trigger an administrator disabled. The counts of the log checked against
// what SQL finds. Only on the server of scripts/pgtest.sh (skipped without).

#include "guitest.h"
#include "refdatatesting.h"
#include "serverconnection.h"
#include "tablelocation.h"
#include "triallog.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <memory>

namespace {

const QString Sql = QStringLiteral("changes-sql");
// A station's user that may read and write the log's records, nothing more.
const QString StationRole = QStringLiteral("arcovan_trialwriter");

TrialRecord trial(const QString &order, const QString &kind = QStringLiteral("S235"))
{
    TrialRecord trial;
    trial.taken = QDateTime(QDate(2026, 5, 4), QTime(10, 11, 12));
    trial.order = order;
    trial.material = 40;
    trial.shaftDistance = 500;
    trial.rolls = 60;
    trial.radiusAsked = 800;
    trial.radiusAchieved = 840;
    trial.materialName = kind;
    trial.station = QStringLiteral("east");
    return trial;
}

TrialLog::Filter groupFilter()
{
    TrialLog::Filter filter;
    filter.group = Springback::Combination{40, 500, 60, QStringLiteral("S235")};
    return filter;
}

// A connection of its own to the test's database, as another program has.
QSqlDatabase connectAs(const QString &name, const TableLocation &location)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    db.setHostName(location.host);
    db.setPort(location.port);
    db.setDatabaseName(location.database);
    db.setUserName(location.user);
    if (!db.open())
        qWarning("%s", qPrintable(db.lastError().text()));
    return db;
}

// Another program's connection, open while the case runs: closed and
// removed when it ends, after the queries made on it.
class OtherProgram
{
public:
    OtherProgram(const QString &name, const TableLocation &location) : m_name(name), m_db(connectAs(name, location)) {}
    ~OtherProgram()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;
    QSqlDatabase &db() { return m_db; }

private:
    QString m_name;
    QSqlDatabase m_db;
};

} // namespace

class TestTrialChanges : public GuiTestCase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void counterMoves_data();
    void counterMoves();
    void changesCounted_data();
    void changesCounted();
    void additionsEndingOutOfOrderCounted();
    void uncommittedDeleteHoldsNoTrial();
    void olderLogGetsTheCounter();
    void disabledTriggerCountedWithout();
    void droppedCounterStopsNoTrial();
    void additionWithReservedKeyCounted_data();
    void additionWithReservedKeyCounted();
    void schemaNameStaysAName();
    void kindsReadAgainAfterChange();

private:
    QStringList sql(const QStringList &statements, const QString &user = QString()) const;
    qint64 counter() const;
    void fill(int trials);
    void dropCounter();
    TableLocation station() const;
    // The count of the view and its ids newest first, as the log reads
    // them and as SQL does.
    void checkAgainstSql(TrialLog &log);

    bool m_haveServer = false;
    TrialLog::Filter m_view; // the job's group, or all trials
    TableLocation m_location;
};

void TestTrialChanges::initTestCase()
{
    m_haveServer = RefdataTesting::useServerTables(QStringLiteral("arcovan_trialchanges"));
    if (!m_haveServer)
        return;
    m_location = TableLocation::current();
    TableLocation::setForThisRun(TableLocation());
    sql({QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = '%1') THEN"
                        " CREATE ROLE %1 LOGIN; END IF; END $$")
             .arg(StationRole)});
}

void TestTrialChanges::cleanupTestCase()
{
    if (m_haveServer)
        sql({QStringLiteral("DROP OWNED BY %1").arg(StationRole), QStringLiteral("DROP ROLE %1").arg(StationRole)});
}

void TestTrialChanges::init()
{
    if (!m_haveServer)
        QSKIP(qPrintable(RefdataTesting::serverMissing()));
    enterTemporaryDir();
    m_view = groupFilter();
    TableLocation::setForThisRun(m_location);
    RefdataTesting::clearServerTables();
    TableLocation::setForThisRun(TableLocation());
}

void TestTrialChanges::cleanup()
{
    ServerConnection::closeKept();
    leaveTemporaryDir();
}

// Runs the statements through a connection of the test's own, as the
// owner or as user; the first column of the last one's rows, as text.
QStringList TestTrialChanges::sql(const QStringList &statements, const QString &user) const
{
    QStringList rows;
    {
        TableLocation location = m_location;
        if (!user.isEmpty())
            location.user = user;
        QSqlDatabase db = connectAs(Sql, location);
        for (const QString &statement : statements) {
            QSqlQuery query(db);
            if (!query.exec(statement))
                qFatal("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
            rows.clear();
            while (query.isSelect() && query.next())
                rows << query.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(Sql);
    return rows;
}

qint64 TestTrialChanges::counter() const
{
    const QStringList rows = sql({QStringLiteral("SELECT sum(n) FROM trialbends_changes")});
    return rows.size() == 1 && !rows.first().isEmpty() ? rows.first().toLongLong() : -1;
}

// The log made by the program as the owner, then trials by SQL, every
// third of the group, and the station's user let in to read and write.
void TestTrialChanges::fill(int trials)
{
    {
        TrialLog log(m_location);
        TrialRecord first = trial(QStringLiteral("first"));
        QVERIFY2(log.append(first), qPrintable(log.problem()));
    }
    sql({QStringLiteral("INSERT INTO trialbends (taken, order_number, material, shaft_distance, roll_radius, radius_asked, "
                        "radius_achieved, material_name, station) SELECT '2026-01-01T00:00:00.000', 'K-' || i, 40, 500, 60, "
                        "800, 840, CASE WHEN i % 3 = 0 THEN 'S235' ELSE 'S355' END, 'west' FROM generate_series(1, %1) AS i")
             .arg(trials),
         QStringLiteral("GRANT USAGE ON SCHEMA public TO %1").arg(StationRole),
         QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON trialbends TO %1").arg(StationRole),
         QStringLiteral("GRANT USAGE ON SEQUENCE trialbends_id_seq TO %1").arg(StationRole)});
}

// The log as an earlier version left it: no counter, no triggers.
void TestTrialChanges::dropCounter()
{
    sql({QStringLiteral("DROP TABLE trialbends_changes"),
         QStringLiteral("DROP FUNCTION trialbends_note_added() CASCADE"),
         QStringLiteral("DROP FUNCTION trialbends_note_changed() CASCADE")});
}

TableLocation TestTrialChanges::station() const
{
    TableLocation location = m_location;
    location.user = StationRole;
    return location;
}

void TestTrialChanges::checkAgainstSql(TrialLog &log)
{
    // One filter all through a test: a count of another filter counts afresh.
    const QStringList ids = sql({QStringLiteral("SELECT id FROM trialbends%1 ORDER BY id DESC")
                                     .arg(m_view.group ? QStringLiteral(" WHERE material_name = 'S235'") : QString())});
    QCOMPARE(log.count(m_view), int(ids.size()));
    QStringList read;
    for (const TrialRecord &record : log.page(m_view, 0, -1))
        read << QString::number(record.id);
    QCOMPARE(read, ids);
}

void TestTrialChanges::counterMoves_data()
{
    QTest::addColumn<QString>("setup"); // before the counter is read
    QTest::addColumn<QString>("statement");
    QTest::addColumn<bool>("moves");
    const QString copy = QStringLiteral("INSERT INTO trialbends (id, taken, material, shaft_distance, roll_radius, material_name) "
                                        "SELECT %1, taken, material, shaft_distance, roll_radius, material_name FROM trialbends "
                                        "WHERE id = 1");
    QTest::newRow("one added after the newest") << QString() << copy.arg(QStringLiteral("(SELECT MAX(id) + 1 FROM trialbends)")) << false;
    QTest::newRow("one added by the key's default") << QString()
        << QStringLiteral("INSERT INTO trialbends (taken, material) VALUES ('2026-02-02', 40)") << false;
    QTest::newRow("many added after the newest") << QString()
        << QStringLiteral("INSERT INTO trialbends (taken, material) SELECT '2026-02-02', i FROM generate_series(1, 50) AS i") << false;
    QTest::newRow("none added") << QString() << QStringLiteral("INSERT INTO trialbends (taken) SELECT taken FROM trialbends WHERE id < 0")
                                << false;
    QTest::newRow("one added below the others") << QString() << copy.arg(-5) << true;
    QTest::newRow("one added between two") << "DELETE FROM trialbends WHERE id = 20" << copy.arg(20) << true;
    QTest::newRow("one added just below the newest") << "DELETE FROM trialbends WHERE id = (SELECT MAX(id) - 1 FROM trialbends)"
                                                     << copy.arg(QStringLiteral("(SELECT MAX(id) - 1 FROM trialbends)")) << true;
    QTest::newRow("many added, one of them below") << QString()
        << QStringLiteral("INSERT INTO trialbends (id, taken) SELECT CASE WHEN i = 3 THEN -3 ELSE 1000 + i END, '2026-02-02' "
                          "FROM generate_series(1, 5) AS i")
        << true;
    QTest::newRow("one rewritten") << QString() << QStringLiteral("UPDATE trialbends SET reading = 1.5 WHERE id = 7") << true;
    QTest::newRow("one deleted") << QString() << QStringLiteral("DELETE FROM trialbends WHERE id = 7") << true;
    QTest::newRow("the newest deleted") << QString()
        << QStringLiteral("DELETE FROM trialbends WHERE id = (SELECT MAX(id) FROM trialbends)") << true;
    QTest::newRow("emptied") << QString() << QStringLiteral("TRUNCATE trialbends") << true;
}

// Which statements of another program move the counter: every change but
// the addition after the newest, the one a refresh counts on from.
void TestTrialChanges::counterMoves()
{
    QFETCH(QString, setup);
    QFETCH(QString, statement);
    QFETCH(bool, moves);
    fill(100);
    if (!setup.isEmpty())
        sql({setup});
    const qint64 before = counter();
    QVERIFY(before >= 0);
    sql({statement});
    QCOMPARE(counter() != before, moves);
}

void TestTrialChanges::changesCounted_data()
{
    QTest::addColumn<QString>("who");
    QTest::addColumn<bool>("all"); // all trials shown, else the group's
    QTest::addColumn<QString>("change");
    const QStringList changes = {
        QStringLiteral("DELETE FROM trialbends WHERE id = (SELECT MAX(id) FROM trialbends WHERE material_name = 'S235')"),
        QStringLiteral("DELETE FROM trialbends WHERE id = 31"),
        QStringLiteral("UPDATE trialbends SET material_name = 'S355' WHERE id = 64"),
        QStringLiteral("UPDATE trialbends SET material_name = 'S235' WHERE id = 65"),
        QStringLiteral("INSERT INTO trialbends (id, taken, material, shaft_distance, roll_radius, material_name) "
                       "SELECT -7, taken, material, shaft_distance, roll_radius, material_name FROM trialbends WHERE id = 1"),
        QStringLiteral("TRUNCATE trialbends"),
    };
    const QStringList names = {"the group's newest deleted", "one in the middle deleted", "one renamed out of the group",
                               "one renamed into the group", "one added below the others", "emptied"};
    for (const char *who : {"owner", "station", "station on an older log"}) {
        for (bool all : {false, true}) {
            for (int i = 0; i < changes.size(); ++i)
                QTest::addRow("%s, %s: %s", who, all ? "all" : "group", qPrintable(names[i])) << who << all << changes[i];
        }
    }
}

// Another station changes the log between two counts of this station's
// log: the second count is what SQL finds. As the owner (the counter
// kept), as a station's user on a log with the counter (it reads the
// counter it may not write), and as one on an older log, which it may not
// give the counter (it counts instead, and the rename is its known limit).
void TestTrialChanges::changesCounted()
{
    QFETCH(QString, who);
    QFETCH(bool, all);
    QFETCH(QString, change);
    if (all)
        m_view = {};
    fill(300);
    if (who == u"station on an older log")
        dropCounter();
    TrialLog log(who == u"owner" ? m_location : station());
    checkAgainstSql(log);
    if (who == u"station on an older log") {
        QCOMPARE(sql({QStringLiteral("SELECT count(*) FROM pg_class WHERE relname = 'trialbends_changes'")}),
                 QStringList{QStringLiteral("0")});
        if (!all && change.startsWith(QStringLiteral("UPDATE")))
            QSKIP("without the counter a rename counts as it was until the log is opened again");
    }
    sql({change});
    checkAgainstSql(log);
    // The station's own trial, its rewriting and its delete, through the
    // triggers of the owner's functions.
    TrialRecord own = trial(QStringLiteral("own"));
    QVERIFY2(log.append(own), qPrintable(log.problem()));
    checkAgainstSql(log);
    own.reading = 2.5;
    QCOMPARE(log.update(own), TrialLog::Update::Done);
    QVERIFY(log.remove(own.id));
    checkAgainstSql(log);
}

// Two stations add a trial each at the same moment: the first to take an id
// ends its transaction last. The log that counted in between, when only
// the later id was there (without the lock of the additions) or neither
// (with it), counts the earlier one once it is there.
void TestTrialChanges::additionsEndingOutOfOrderCounted()
{
    fill(30);
    TrialLog log(m_location);
    checkAgainstSql(log);
    OtherProgram slowProgram(QStringLiteral("changes-slow"), m_location);
    QSqlDatabase &slow = slowProgram.db();
    QSqlQuery slowInsert(slow);
    QVERIFY(slow.transaction());
    QVERIFY2(slowInsert.exec(QStringLiteral("INSERT INTO trialbends (taken, material, shaft_distance, roll_radius, "
                                            "material_name) VALUES ('2026-03-03', 40, 500, 60, 'S235')")),
             qPrintable(slowInsert.lastError().text()));
    // The quick station in a thread of its own: it may have to wait for the slow one.
    std::unique_ptr<QThread> quick(QThread::create([location = m_location] {
        {
            QSqlDatabase db = connectAs(QStringLiteral("changes-quick"), location);
            QSqlQuery(db).exec(QStringLiteral("INSERT INTO trialbends (taken, material, shaft_distance, roll_radius, "
                                              "material_name) VALUES ('2026-03-04', 40, 500, 60, 'S235')"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("changes-quick"));
    }));
    quick->start();
    quick->wait(1500);
    checkAgainstSql(log); // the quick one's trial, where it did not wait
    QVERIFY(slow.commit());
    QVERIFY(quick->wait(10000));
    checkAgainstSql(log);
}

// Another program deletes a record and leaves its transaction open (a
// console with autocommit off): this station's trial, its rewrite and a
// delete go through at once all the same, and the other's delete is
// counted once it is committed.
void TestTrialChanges::uncommittedDeleteHoldsNoTrial()
{
    fill(30);
    TrialLog log(m_location);
    checkAgainstSql(log);
    OtherProgram otherProgram(QStringLiteral("changes-other"), m_location);
    QSqlDatabase &other = otherProgram.db();
    QSqlQuery deleting(other);
    QVERIFY(other.transaction());
    QVERIFY2(deleting.exec(QStringLiteral("DELETE FROM trialbends WHERE id = 5")), qPrintable(deleting.lastError().text()));
    QElapsedTimer timer;
    timer.start();
    TrialRecord own = trial(QStringLiteral("during"));
    QVERIFY2(log.append(own), qPrintable(log.problem()));
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QStringLiteral("stored after %1 ms").arg(timer.elapsed())));
    checkAgainstSql(log);
    // Nor does it hold this station's own rewrite and delete, which the
    // counter counts as well.
    timer.restart();
    own.reading = 3.5;
    QCOMPARE(log.update(own), TrialLog::Update::Done);
    TrialRecord second = trial(QStringLiteral("second"));
    QVERIFY2(log.append(second), qPrintable(log.problem()));
    QVERIFY(log.remove(second.id));
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QStringLiteral("rewritten and deleted after %1 ms").arg(timer.elapsed())));
    QVERIFY(other.commit());
    checkAgainstSql(log);
}

// A log an earlier version made gets the counter when the owner's station
// opens it, and another station's rename is counted from then on.
void TestTrialChanges::olderLogGetsTheCounter()
{
    fill(100);
    dropCounter();
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    TrialLog log(m_location);
    checkAgainstSql(log);
    QCOMPARE(sql({QStringLiteral("SELECT count(*) FROM pg_trigger WHERE tgrelid = 'trialbends'::regclass "
                                 "AND tgname IN ('trialbends_added', 'trialbends_changed') AND tgenabled = 'O'")}),
             QStringList{QStringLiteral("2")});
    // Started at the moment: a counter made again repeats no earlier count.
    QVERIFY2(counter() >= before - 1000 && counter() <= QDateTime::currentMSecsSinceEpoch() + 1000,
             qPrintable(QString::number(counter())));
    sql({QStringLiteral("UPDATE trialbends SET material_name = 'S355' WHERE id = 4")});
    checkAgainstSql(log);
}

// A trigger disabled while the window is open: the counter no longer says
// every change, and the log counts instead, from then on.
void TestTrialChanges::disabledTriggerCountedWithout()
{
    fill(100);
    TrialLog log(m_location);
    checkAgainstSql(log);
    sql({QStringLiteral("ALTER TABLE trialbends DISABLE TRIGGER trialbends_changed"),
         QStringLiteral("DELETE FROM trialbends WHERE id = 7")});
    checkAgainstSql(log);
    sql({QStringLiteral("DELETE FROM trialbends WHERE id = 10")});
    checkAgainstSql(log);
    // Opened again by the owner's station, the trigger stays as the
    // administrator left it, and the log goes on counting without it.
    TrialLog again(m_location);
    checkAgainstSql(again);
    QCOMPARE(sql({QStringLiteral("SELECT tgenabled FROM pg_trigger WHERE tgname = 'trialbends_changed'")}),
             QStringList{QStringLiteral("D")});
    sql({QStringLiteral("DELETE FROM trialbends WHERE id = 13")});
    checkAgainstSql(again);
}

// The counter's table dropped by hand, its triggers left: every station
// still records, rewrites and deletes its trials, and counts without the
// counter; the owner's next opening makes it again.
void TestTrialChanges::droppedCounterStopsNoTrial()
{
    fill(100);
    TrialLog log(station());
    checkAgainstSql(log);
    sql({QStringLiteral("DROP TABLE trialbends_changes")});
    TrialRecord own = trial(QStringLiteral("own"));
    QVERIFY2(log.append(own), qPrintable(log.problem()));
    own.reading = 1.25;
    QCOMPARE(log.update(own), TrialLog::Update::Done);
    sql({QStringLiteral("DELETE FROM trialbends WHERE id = 7"),
         QStringLiteral("INSERT INTO trialbends (taken, material, shaft_distance, roll_radius, material_name) "
                        "VALUES ('2026-03-03', 40, 500, 60, 'S235')"),
         // below the newest: an addition the counter would count
         QStringLiteral("INSERT INTO trialbends (id, taken, material, shaft_distance, roll_radius, material_name) "
                        "VALUES (-3, '2026-03-03', 40, 500, 60, 'S235')")});
    checkAgainstSql(log);
    QVERIFY(log.remove(own.id));
    checkAgainstSql(log);
    TrialLog owners(m_location);
    checkAgainstSql(owners);
    QVERIFY(counter() > 0);
    // Spoilt by hand, its key dropped: the writes go on all the same.
    sql({QStringLiteral("ALTER TABLE trialbends_changes DROP CONSTRAINT trialbends_changes_pkey")});
    TrialRecord later = trial(QStringLiteral("later"));
    QVERIFY2(log.append(later), qPrintable(log.problem()));
    later.reading = 1.75;
    QCOMPARE(log.update(later), TrialLog::Update::Done);
    QVERIFY(log.remove(later.id));
    sql({QStringLiteral("ALTER TABLE trialbends_changes ADD PRIMARY KEY (slot)")});
    sql({QStringLiteral("UPDATE trialbends SET material_name = 'S355' WHERE id = 10")});
    checkAgainstSql(owners);
}

void TestTrialChanges::additionWithReservedKeyCounted_data()
{
    QTest::addColumn<QString>("isolation");
    QTest::newRow("read committed") << "READ COMMITTED";
    QTest::newRow("repeatable read") << "REPEATABLE READ";
}

// Another program takes a key from the log's sequence first and adds its
// record under it later, after a station added one with a higher key: its
// transaction may not even see that one (repeatable read). The log that
// counted in between counts it all the same.
void TestTrialChanges::additionWithReservedKeyCounted()
{
    QFETCH(QString, isolation);
    fill(30);
    TrialLog log(m_location);
    checkAgainstSql(log);
    OtherProgram otherProgram(QStringLiteral("changes-other"), m_location);
    QSqlDatabase &other = otherProgram.db();
    QSqlQuery query(other);
    QVERIFY(query.exec(QStringLiteral("BEGIN ISOLATION LEVEL %1").arg(isolation)));
    QVERIFY(query.exec(QStringLiteral("SELECT nextval(pg_get_serial_sequence('trialbends', 'id'))")) && query.next());
    const qint64 reserved = query.value(0).toLongLong();
    TrialRecord own = trial(QStringLiteral("own"));
    QVERIFY2(log.append(own), qPrintable(log.problem()));
    QVERIFY(own.id > reserved);
    checkAgainstSql(log);
    QVERIFY2(query.exec(QStringLiteral("INSERT INTO trialbends (id, taken, material, shaft_distance, roll_radius, material_name) "
                                       "VALUES (%1, '2026-03-03', 40, 500, 60, 'S235')")
                            .arg(reserved)),
             qPrintable(query.lastError().text()));
    QVERIFY(query.exec(QStringLiteral("COMMIT")));
    checkAgainstSql(log);
}

// A log in a schema whose name holds what would end a function's body and
// start statements of its own: the counter is made in that schema, with
// nothing else run, and counts.
void TestTrialChanges::schemaNameStaysAName()
{
    const QString role = QStringLiteral("arcovan_trialshop");
    const QString schema = QStringLiteral("a$body$; CREATE TABLE public.pwned (); SELECT $body$ \"x\"'y");
    const QString quotedSchema = u'"' + QString(schema).replace(u'"', QStringLiteral("\"\"")) + u'"';
    sql({QStringLiteral("DROP ROLE IF EXISTS %1").arg(role), QStringLiteral("CREATE ROLE %1 LOGIN").arg(role),
         QStringLiteral("CREATE SCHEMA %1 AUTHORIZATION %2").arg(quotedSchema, role),
         QStringLiteral("ALTER ROLE %1 SET search_path = %2").arg(role, quotedSchema)});
    auto dropped = qScopeGuard([&] {
        ServerConnection::closeKept();
        sql({QStringLiteral("DROP SCHEMA %1 CASCADE").arg(quotedSchema), QStringLiteral("DROP ROLE %1").arg(role)});
    });
    TableLocation shop = m_location;
    shop.user = role;
    {
        TrialLog log(shop);
        TrialRecord first = trial(QStringLiteral("first"));
        QVERIFY2(log.append(first), qPrintable(log.problem()));
        for (int i = 0; i < 5; ++i) {
            TrialRecord more = trial(QStringLiteral("K-%1").arg(i));
            QVERIFY2(log.append(more), qPrintable(log.problem()));
        }
    }
    QCOMPARE(sql({QStringLiteral("SELECT count(*) FROM pg_class WHERE relname = 'pwned'")}), QStringList{QStringLiteral("0")});
    QCOMPARE(sql({QStringLiteral("SELECT n.nspname FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid "
                                 "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE t.tgname = 'trialbends_changed'")}),
             QStringList{schema});
    TrialLog log(shop);
    const int before = log.count(m_view);
    QCOMPARE(before, 6);
    sql({QStringLiteral("UPDATE %1.trialbends SET material_name = 'S355' WHERE id = 3").arg(quotedSchema)});
    QCOMPARE(log.count(m_view), before - 1);
}

// The material kinds of the window's box follow another station's rename:
// a kind no record names any longer is gone at the next reading.
void TestTrialChanges::kindsReadAgainAfterChange()
{
    fill(30);
    TrialLog log(m_location);
    const auto names = [&] {
        QStringList names;
        for (const TrialLog::Kind &kind : log.materialKinds())
            names << kind.name;
        names.sort();
        return names;
    };
    QCOMPARE(names(), (QStringList{QStringLiteral("S235"), QStringLiteral("S355")}));
    sql({QStringLiteral("UPDATE trialbends SET material_name = 'S235' WHERE material_name = 'S355'")});
    QCOMPARE(names(), QStringList{QStringLiteral("S235")});
    sql({QStringLiteral("UPDATE trialbends SET material_name = '1.4301' WHERE id = 2")});
    QCOMPARE(names(), (QStringList{QStringLiteral("1.4301"), QStringLiteral("S235")}));
}

QTEST_MAIN(TestTrialChanges)
#include "tst_trialchanges.moc"
