// The trial log the stations of a workshop share on the tables' server, and
// what it shares with the file log: the station of each record, the query
// for one group's trials through the index, the station box of the trials
// window. The server cases run on the throwaway server of scripts/pgtest.sh
// and skip without it.

#include "frmversuche.h"
#include "guitest.h"
#include "materialtable.h"
#include "memoryjobsheet.h"
#include "referencetable.h"
#include "tabledefinitions.h"
#include "refdatatesting.h"
#include "serverconnection.h"
#include "tablelocation.h"
#include "trialbends.h"
#include "trialbook.h"
#include "triallog.h"
#include "trialschema.h"
#include "triallogcopy.h"
#include "tubemachine.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSysInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>

#include <algorithm>
#include <cmath>

namespace {

const QString Sql = QStringLiteral("test-sql");
constexpr int Bulk = 100000;

bool runScript(const char *variable)
{
    return QProcess::execute(qEnvironmentVariable(variable), {}) == 0;
}

void setStation(const QString &name)
{
    QSettings().setValue(QStringLiteral("trials/station"), name);
}

CorrectionFigures figures(double reading)
{
    CorrectionFigures figures;
    figures.material = 40;
    figures.shaftDistance = 500;
    figures.rolls = 60;
    figures.bridgeLength = 500;
    figures.deduction = 10;
    figures.directAdjustment = 29.9 + reading / 100; // each reading a piece of its own
    figures.radiusSet = 800;
    figures.reading = reading;
    figures.radiusAchieved = 840 + reading;
    figures.correction = -3.7;
    return figures;
}

TrialRecord trial(double material, double shaft, const QString &name, const QString &station)
{
    TrialRecord trial;
    trial.taken = QDateTime(QDate(2026, 5, 4), QTime(10, 11, 12, 345));
    trial.material = material;
    trial.shaftDistance = shaft;
    trial.rolls = 60;
    trial.radiusAsked = 800;
    trial.reading = 17.5;
    trial.radiusAchieved = 840;
    trial.materialName = name;
    trial.station = station;
    return trial;
}

QList<qint64> ids(const QList<TrialRecord> &trials)
{
    QList<qint64> ids;
    for (const TrialRecord &trial : trials)
        ids << trial.id;
    return ids;
}

} // namespace

class TestSharedTrialLog : public GuiTestCase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void groupQueryFindsWhatTheFilterFinds_data();
    void groupQueryFindsWhatTheFilterFinds();
    void groupQueryUsesTheIndex_data();
    void groupQueryUsesTheIndex();
    void trialAtOneStationSeenAtTheOther();
    void adviceAtOneStationLearnsFromTheOther();
    void serverStoppedWhileATrialIsRecorded();
    void copyMovesTheFileLogOnce_data();
    void copyMovesTheFileLogOnce();
    void windowFiltersByStation();
    void readingWaitingWhenTheLogMoves();
    void readAgainWhileOthersWrite();
    void readingAgainKeepsItsStation_data();
    void readingAgainKeepsItsStation();
    void olderLogGetsTheDelivery_data();
    void olderLogGetsTheDelivery();

private:
    void needServer(const QString &place);
    std::unique_ptr<TrialLog> logAt(const QString &place) const;
    QStringList sql(const QString &place, const QStringList &statements) const;
    QString file() const { return workDir() + u'/' + TrialBook::standardFile(); }
    void useServer() { TableLocation::setForThisRun(m_location); }
    qint64 scans(const QString &view, const QString &field, const QString &name) const;

    bool m_haveServer = false;
    TableLocation m_location;
};

void TestSharedTrialLog::initTestCase()
{
    m_haveServer = RefdataTesting::useServerTables(QStringLiteral("arcovan_sharedtrials"));
    if (m_haveServer)
        m_location = TableLocation::current();
}

void TestSharedTrialLog::init()
{
    enterTemporaryDir();
    if (m_haveServer) {
        useServer();
        RefdataTesting::clearServerTables();
    }
    TableLocation::setForThisRun(TableLocation()); // the files, unless a case says otherwise
    setStation(QStringLiteral("east"));
}

void TestSharedTrialLog::cleanup()
{
    ServerConnection::closeKept();
    leaveTemporaryDir();
}

void TestSharedTrialLog::needServer(const QString &place)
{
    if (place == u"server" && !m_haveServer)
        QSKIP(qPrintable(RefdataTesting::serverMissing()));
}

std::unique_ptr<TrialLog> TestSharedTrialLog::logAt(const QString &place) const
{
    return place == u"server" ? std::make_unique<TrialLog>(m_location) : std::make_unique<TrialLog>(file());
}

// The statements on a connection of the test's own; the values of each
// answer's first column.
QStringList TestSharedTrialLog::sql(const QString &place, const QStringList &statements) const
{
    QStringList answers;
    {
        QSqlDatabase db;
        if (place == u"server") {
            const QString why = ServerConnection::open(Sql, m_location);
            if (!why.isEmpty())
                qFatal("%s", qPrintable(why));
            db = QSqlDatabase::database(Sql, false);
        } else {
            db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Sql);
            db.setDatabaseName(file());
            db.open();
        }
        for (const QString &statement : statements) {
            QSqlQuery query(db);
            if (!query.exec(statement))
                qFatal("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
            while (query.next())
                answers << query.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(Sql);
    return answers;
}

void TestSharedTrialLog::groupQueryFindsWhatTheFilterFinds_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<double>("material");
    QTest::addColumn<double>("shaft");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found"); // the group has trials
    for (const char *place : {"file", "server"}) {
        const auto row = [&](const char *what) -> QTestData & { return QTest::addRow("%s: %s", place, what); };
        row("unnamed") << place << 40.0 << 500.0 << "" << true;
        row("a name in another case with blanks") << place << 40.0 << 500.0 << "  s235 " << true;
        row("half a ten-thousandth above") << place << 40.00005 << 500.0 << "S235" << true;
        row("half a ten-thousandth below") << place << 39.99995 << 500.0 << "" << true;
        row("the shaft distance half a ten-thousandth above") << place << 40.0 << 500.00005 << "" << true;
        row("a ten-thousandth above") << place << 40.0001 << 500.0 << "S235" << true;
        row("a material nobody bent") << place << 41.0 << 500.0 << "" << false;
        row("another kind") << place << 40.0 << 500.0 << "S355" << false;
    }
}

// The group's trials from the log's query are those that the group's own
// test picks from all records, in the same order.
void TestSharedTrialLog::groupQueryFindsWhatTheFilterFinds()
{
    QFETCH(QString, place);
    QFETCH(double, material);
    QFETCH(double, shaft);
    QFETCH(QString, name);
    QFETCH(bool, found);
    needServer(place);
    const std::unique_ptr<TrialLog> log = logAt(place);
    for (double size : {40.0, 39.99995, 40.00005, 40.000049999999, 40.0000500000001, 39.9999499999, 40.0001, TrialRecord::None}) {
        for (double distance : {500.0, 500.00005}) {
            for (const char *kind : {"", "S235", " s235 "}) {
                TrialRecord record = trial(size, distance, QString::fromLatin1(kind), QStringLiteral("east"));
                QVERIFY2(log->append(record), qPrintable(log->problem()));
            }
        }
    }
    const Springback::Combination group{material, shaft, 60, name};
    QList<TrialRecord> expected = log->records();
    expected.removeIf([&](const TrialRecord &record) { return !group.matches(record); });
    QCOMPARE(ids(log->recordsOf(group)), ids(expected));
    QCOMPARE(!expected.isEmpty(), found);
}

void TestSharedTrialLog::groupQueryUsesTheIndex_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("file") << "file";
    QTest::newRow("server") << "server";
}

// The server's count of the scans of the table or of its index.
qint64 TestSharedTrialLog::scans(const QString &view, const QString &field, const QString &name) const
{
    const QString column = view == u"pg_stat_user_tables" ? QStringLiteral("relname") : QStringLiteral("indexrelname");
    return sql(QStringLiteral("server"), {QStringLiteral("SELECT %1 FROM %2 WHERE %3 = '%4'").arg(field, view, column, name)})
        .value(0)
        .toLongLong();
}

// With 100,000 trials in the log, the trials of a group come through the
// index, not a scan of the table, and in a fraction of the time all
// records take.
void TestSharedTrialLog::groupQueryUsesTheIndex()
{
    QFETCH(QString, place);
    needServer(place);
    const bool onServer = place == u"server";
    {
        TrialRecord first = trial(40, 500, QString(), QStringLiteral("east"));
        QVERIFY(logAt(place)->append(first));
    }
    const QString rows = QStringLiteral("SELECT '2026-01-01T00:00:00.000', 20 + i % 100, 400 + (i / 100) % 20 * 50, "
                                        "60 + (i / 2000) % 5 * 10, 800, 840, '', 'bulk'");
    const QString insert = QStringLiteral("INSERT INTO %1 (taken, material, shaft_distance, roll_radius, radius_asked, "
                                          "radius_achieved, material_name, station) ");
    if (onServer)
        sql(place, {insert.arg(QStringLiteral("trialbends")) + rows + QStringLiteral(" FROM generate_series(1, %1) AS i").arg(Bulk),
                    QStringLiteral("ANALYZE trialbends")});
    else
        sql(place, {QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(Bulk)
                    + insert.arg(QStringLiteral("trials")) + rows + QStringLiteral(" FROM n")});
    const Springback::Combination group{42, 450, 70, {}};

    const qint64 tableScans = onServer ? scans(QStringLiteral("pg_stat_user_tables"), QStringLiteral("seq_scan"), QStringLiteral("trialbends")) : 0;
    const qint64 indexScans = onServer ? scans(QStringLiteral("pg_stat_user_indexes"), QStringLiteral("idx_scan"), QStringLiteral("trialbends_group")) : 0;
    QElapsedTimer timer;
    qint64 groupTime = 0;
    QList<TrialRecord> ofGroup;
    {
        const std::unique_ptr<TrialLog> log = logAt(place);
        QVERIFY(log->recordsOf({1, 1, 1, {}}).isEmpty()); // connected
        timer.start();
        ofGroup = log->recordsOf(group);
        groupTime = timer.nsecsElapsed();
        if (!onServer) {
            const QStringList plan = log->groupQueryPlan(group);
            QVERIFY2(plan.filter(QRegularExpression(QStringLiteral("USING (COVERING )?INDEX trials_group\\b"))).size() == 1, qPrintable(plan.join(u'\n')));
            QVERIFY2(plan.filter(QRegularExpression(QStringLiteral("^SCAN trials\\b"))).isEmpty(), qPrintable(plan.join(u'\n')));
        }
    }
    if (onServer) {
        // A connection's counts reach the server's view when it ends.
        QTRY_VERIFY_WITH_TIMEOUT(scans(QStringLiteral("pg_stat_user_indexes"), QStringLiteral("idx_scan"), QStringLiteral("trialbends_group")) > indexScans, 15000);
        QCOMPARE(scans(QStringLiteral("pg_stat_user_tables"), QStringLiteral("seq_scan"), QStringLiteral("trialbends")), tableScans);
    }
    const std::unique_ptr<TrialLog> log = logAt(place);
    timer.start();
    QList<TrialRecord> expected = log->records();
    const qint64 allTime = timer.nsecsElapsed();
    QCOMPARE(expected.size(), Bulk + 1);
    expected.removeIf([&](const TrialRecord &record) { return !group.matches(record); });
    QCOMPARE(ids(ofGroup), ids(expected));
    QCOMPARE(ofGroup.size(), Bulk / 10000);
    qInfo("%s: the group's %d trials in %.2f ms, all %d in %.2f ms", qPrintable(place), int(ofGroup.size()),
          groupTime / 1e6, Bulk + 1, allTime / 1e6);
    QVERIFY(groupTime * 10 < allTime);
}

// Two programs at two stations, each with its connection: a trial bent at
// one counts at the other.
void TestSharedTrialLog::trialAtOneStationSeenAtTheOther()
{
    needServer(QStringLiteral("server"));
    useServer();
    MemoryJobSheet northSheet;
    MemoryJobSheet southSheet;
    TrialBends north(northSheet, {}, file());
    TrialBends south(southSheet, {}, file());
    setStation(QStringLiteral("north"));
    north.corrected(figures(17.5));
    setStation(QStringLiteral("south"));
    south.corrected(figures(18.5));
    QCOMPARE(north.waiting() + south.waiting(), 0);
    QVERIFY(north.log().isOnServer());
    QVERIFY(!QFile::exists(file()));

    const Springback::Combination group{40, 500, 60, {}};
    for (TrialBends *station : {&north, &south}) {
        const QList<TrialRecord> seen = station->recordsOf(group);
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].station, QStringLiteral("south"));
        QCOMPARE(seen[0].reading, 18.5);
        QCOMPARE(seen[1].station, QStringLiteral("north"));
        QCOMPARE(seen[1].reading, 17.5);
        QVERIFY(std::isnan(seen[0].radiusAsked)); // missing on the sheet, missing in the log
    }
    QVERIFY(north.recordsOf({41, 500, 60, {}}).isEmpty());
}

// Two stations bending the same delivery of S235 tube 40 x 3, which yields
// 20 % above the materials table's figure, each a program of its own with
// its connection to the server: the piece the other station bent with the
// estimate corrects the advice this one gives at its next opening of the
// bend radius dialog, and this station's next piece comes out right.
void TestSharedTrialLog::adviceAtOneStationLearnsFromTheOther()
{
    needServer(QStringLiteral("server"));
    useServer();
    { const ReferenceTable made(TableDefinitions::materials()); } // with its common grades
    const TubeMachine machine(1.2 * 235);
    MemoryJobSheet sheet;
    sheet.setText(QStringLiteral("txtmat"), QStringLiteral("40"));
    sheet.setText(QStringLiteral("txtmas"), QStringLiteral("500"));
    sheet.setText(QStringLiteral("txtrolle"), QStringLiteral("60"));
    sheet.setText(QStringLiteral("txtwerkstoff"), QStringLiteral("S235 tube 40 \u00d7 3"));
    TrialBends south(sheet, {}, file());
    south.setMaterialLookup([](const QString &name, double size) { return MaterialTable().find(name, size); });
    south.beginAdvice();
    const RadiusAdvice before = south.adviceFor(QStringLiteral("1000"));
    QVERIFY2(before.text.contains(QStringLiteral("estimate from S235 tube 40 \u00d7 3, \u00b1")), qPrintable(before.text));

    // North, another program, takes the same estimate, bends and reads the
    // piece.
    const double set = before.radiusToAsk.toDouble();
    QProcess north;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), workDir()); // its own settings
    north.setProcessEnvironment(environment);
    north.start(QStringLiteral(TRIAL_STATION), {m_location.toText(), QStringLiteral("north"), QStringLiteral("1000"),
                                                QString::number(machine.released(set), 'f', 2)});
    QVERIFY(north.waitForFinished(30000));
    QCOMPARE(north.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(north.readAllStandardOutput()).trimmed(), before.radiusToAsk);

    // South's dialog open meanwhile keeps what it read; opened again, it
    // learns from north's piece.
    QCOMPARE(south.adviceFor(QStringLiteral("1000")).text, before.text);
    south.beginAdvice();
    const QList<TrialRecord> seen = south.recordsOf(south.currentCombination());
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().station, QStringLiteral("north"));
    const RadiusAdvice after = south.adviceFor(QStringLiteral("1000"));
    QVERIFY2(after.text.contains(QStringLiteral("corrected by 1 trial")), qPrintable(after.text));
    const double next = machine.released(after.radiusToAsk.toDouble());
    QVERIFY2(std::abs(next / 1000 - 1) < 0.005, qPrintable(QString::number(next)));
}

// The server stops between two trials: the second waits in memory, the log
// says why, and it is stored when the server answers again.
void TestSharedTrialLog::serverStoppedWhileATrialIsRecorded()
{
    needServer(QStringLiteral("server"));
    useServer();
    MemoryJobSheet sheet;
    TrialBends bends(sheet, {}, file());
    bends.corrected(figures(17.5));
    QCOMPARE(bends.waiting(), 0);

    QVERIFY(runScript("ARCOVAN_PG_STOP"));
    auto started = qScopeGuard([] { runScript("ARCOVAN_PG_START"); });
    QElapsedTimer timer;
    timer.start();
    bends.corrected(figures(18.5));
    QVERIFY(timer.elapsed() < 10000);
    QCOMPARE(bends.waiting(), 1);
    QCOMPARE(sheet.notices.size(), 1);
    QVERIFY(sheet.notices.last().startsWith(u"The trial bend could not be recorded yet"));
    const QString problem = bends.log().problem();
    QVERIFY2(problem.startsWith(QStringLiteral("trial log on %1: ").arg(m_location.describe())), qPrintable(problem));
    QVERIFY(!problem.contains(qEnvironmentVariable("ARCOVAN_PG_PASSWORD")));
    QCOMPARE(bends.recordsOf({40, 500, 60, {}}).size(), 1); // the one waiting

    started.dismiss();
    QVERIFY(runScript("ARCOVAN_PG_START"));
    bends.corrected(figures(19.5));
    QCOMPARE(bends.waiting(), 0);
    QCOMPARE(sheet.notices.last(), QStringLiteral("The trial bends that were kept are now recorded."));
    QCOMPARE(bends.log().problem(), QString());
    QList<double> readings;
    for (const TrialRecord &record : TrialLog(m_location).records())
        readings << record.reading;
    QCOMPARE(readings, (QList<double>{19.5, 18.5, 17.5}));
}

void TestSharedTrialLog::copyMovesTheFileLogOnce_data()
{
    QTest::addColumn<bool>("byCommandLine");
    QTest::newRow("from the copy's code") << false;
    QTest::newRow("arcovan --tables ... --copy-tables-to-server") << true;
}

// A station's file log goes to the server once: records of an older file
// without a station become this station's, and a second copy adds nothing.
// The file stays as it was.
void TestSharedTrialLog::copyMovesTheFileLogOnce()
{
    QFETCH(bool, byCommandLine);
    needServer(QStringLiteral("server"));
    sql(QStringLiteral("file"),
        {QStringLiteral("PRAGMA application_id=1095918420"),
         QStringLiteral("CREATE TABLE trials (id INTEGER PRIMARY KEY, taken TEXT, order_number TEXT, material REAL, "
                        "shaft_distance REAL, roll_radius REAL, bridge_length REAL, deduction REAL, radius_asked REAL, "
                        "direct_adjustment REAL, reading REAL, radius_achieved REAL, correction REAL)"),
         QStringLiteral("INSERT INTO trials (taken, material, shaft_distance, roll_radius, reading) VALUES "
                        "('2025-11-03T08:00:00.000', 40, 500, 60, 17.5), ('2025-11-03T09:00:00.000', 40, 500, 60, 18.5)")});
    TrialRecord another = trial(40, 500, QStringLiteral("S235"), QStringLiteral("north"));
    QVERIFY(TrialLog(file()).append(another));
    const QByteArray before = RefdataTesting::bytes(file());
    // The program has settings of its own, without a station: the host's name.
    const QString station = byCommandLine ? QSysInfo::machineHostName() : QStringLiteral("east");

    for (int run = 0; run < 2; ++run) {
        const QString moved = QStringLiteral("Trial bends moved to the server: %1, there already: %2; trialbends.db is "
                                             "kept as it was.")
                                  .arg(run == 0 ? 3 : 0)
                                  .arg(run == 0 ? 0 : 3);
        if (byCommandLine) {
            QProcess program;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("XDG_CONFIG_HOME"), workDir() + QStringLiteral("/program-settings"));
            program.setProcessEnvironment(environment);
            program.setProcessChannelMode(QProcess::MergedChannels);
            program.start(QStringLiteral(ARCOVAN_PROGRAM),
                          {QStringLiteral("--tables"), m_location.toText(), QStringLiteral("--copy-tables-to-server")});
            QVERIFY(program.waitForFinished(60000));
            const QString output = QString::fromLocal8Bit(program.readAll());
            QVERIFY2(output.contains(moved), qPrintable(output));
        } else {
            const TrialLogCopy::Outcome outcome = TrialLogCopy::toServer(file(), m_location);
            QVERIFY2(outcome.copied, qPrintable(outcome.message));
            QCOMPARE(outcome.message, moved);
        }
        QStringList stations;
        for (const TrialRecord &record : TrialLog(m_location).records())
            stations << record.station + u' ' + QString::number(record.reading);
        QCOMPARE(stations, (QStringList{"north 17.5", station + " 18.5", station + " 17.5"}));
        QCOMPARE(RefdataTesting::bytes(file()), before);
    }
}

void TestSharedTrialLog::windowFiltersByStation()
{
    {
        TrialLog log(file());
        for (const char *station : {"north", "south", "north"}) {
            TrialRecord record = trial(40, 500, {}, QString::fromLatin1(station));
            QVERIFY(log.append(record));
        }
    }
    MemoryJobSheet sheet;
    TrialBends bends(sheet, {}, file());
    QWidget main;
    auto *window = qobject_cast<FrmVersuche *>(bends.makeWindow(&main));
    QVERIFY(window);
    auto closed = qScopeGuard([&] { delete window; });
    window->findChild<QRadioButton *>(QStringLiteral("alle"))->setChecked(true);
    auto *box = window->findChild<QComboBox *>(QStringLiteral("station"));
    auto *list = window->findChild<QTableView *>(QStringLiteral("liste"));
    QVERIFY(box && list);
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    QCOMPARE(items, (QStringList{"all stations", "north", "south"}));
    QCOMPARE(list->model()->rowCount(), 3);
    for (const auto &[index, rows] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{0, 3}}) {
        box->setCurrentIndex(index);
        emit box->activated(index);
        QCOMPARE(list->model()->rowCount(), rows);
    }
    // The station chosen stays chosen when the list is read again.
    box->setCurrentIndex(2);
    emit box->activated(2);
    window->refresh();
    QCOMPARE(box->currentText(), QStringLiteral("south"));
    QCOMPARE(list->model()->rowCount(), 1);
}

// A piece read again waits for its file log, locked by another program,
// when the tables move to the server: its record's id is the file's, and on
// the server that id is another station's record. The piece goes to the
// server as a new record; the other station's stays as it was.
void TestSharedTrialLog::readingWaitingWhenTheLogMoves()
{
    needServer(QStringLiteral("server"));
    TrialRecord north = trial(40, 500, {}, QStringLiteral("north"));
    QVERIFY(TrialLog(m_location).append(north));
    // The piece's record in the file takes the id of north's on the server:
    // the file's next id follows its highest.
    if (north.id > 1) {
        TrialRecord older = trial(41, 500, {}, QStringLiteral("east"));
        QVERIFY(TrialLog(file()).append(older));
        sql(QStringLiteral("file"), {QStringLiteral("UPDATE trials SET id = %1").arg(north.id - 1)});
    }
    MemoryJobSheet sheet;
    TrialBends bends(sheet, {}, file());
    CorrectionFigures piece = figures(17.5);
    bends.corrected(piece);
    QCOMPARE(bends.waiting(), 0);
    QCOMPARE(ids(bends.recordsOf({40, 500, 60, {}})), QList<qint64>{north.id});
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Sql);
        other.setDatabaseName(file());
        QVERIFY(other.open() && QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE")));
        piece.reading = 18.25; // the same piece, read again
        piece.radiusAchieved = 858.25;
        bends.corrected(piece);
        QCOMPARE(bends.waiting(), 1);
        QSqlQuery(other).exec(QStringLiteral("COMMIT"));
        other.close();
    }
    QSqlDatabase::removeDatabase(Sql);

    useServer();
    QVERIFY(bends.storeWaiting());
    QStringList records;
    for (const TrialRecord &record : TrialLog(m_location).records())
        records << QStringLiteral("%1 %2 %3").arg(record.station).arg(record.reading).arg(record.id == north.id);
    QCOMPARE(records, (QStringList{"east 18.25 0", "north 17.5 1"})); // 1: north's id
}

// Another program writes the file log and still lets it be read: the
// piece read again waits, and the trials list it once, with its new reading.
void TestSharedTrialLog::readAgainWhileOthersWrite()
{
    MemoryJobSheet sheet;
    TrialBends bends(sheet, {}, file());
    CorrectionFigures piece = figures(17.5);
    bends.corrected(piece);
    QCOMPARE(bends.waiting(), 0);
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Sql);
        other.setDatabaseName(file());
        QVERIFY(other.open() && QSqlQuery(other).exec(QStringLiteral("BEGIN IMMEDIATE")));
        piece.reading = 18.25; // the same piece, read again
        piece.radiusAchieved = 858.25;
        bends.corrected(piece);
        QCOMPARE(bends.waiting(), 1);
        for (const QList<TrialRecord> &listed : {bends.records(), bends.recordsOf({40, 500, 60, {}})}) {
            QCOMPARE(listed.size(), 1);
            QCOMPARE(listed.first().reading, 18.25);
        }
        QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
        other.close();
    }
    QSqlDatabase::removeDatabase(Sql);
}

void TestSharedTrialLog::readingAgainKeepsItsStation_data()
{
    QTest::addColumn<bool>("onServer");
    QTest::newRow("file") << false;
    QTest::newRow("server") << true;
}

// The station's name set anew in the settings between two readings of one
// piece: the piece keeps its record and the station it was taken at.
void TestSharedTrialLog::readingAgainKeepsItsStation()
{
    QFETCH(bool, onServer);
    if (onServer) {
        if (!m_haveServer)
            QSKIP(qPrintable(RefdataTesting::serverMissing()));
        useServer();
    }
    MemoryJobSheet sheet;
    TrialBends bends(sheet, {}, file());
    CorrectionFigures piece = figures(17.5);
    bends.corrected(piece);
    setStation(QStringLiteral("bay 2"));
    piece.reading = 18.25; // the same piece, read again
    piece.radiusAchieved = 858.25;
    bends.corrected(piece);
    QCOMPARE(bends.waiting(), 0);
    QStringList records;
    for (const TrialRecord &record : (onServer ? TrialLog(m_location) : TrialLog(file())).records())
        records << QStringLiteral("%1 %2").arg(record.station).arg(record.reading);
    QCOMPARE(records, QStringList{QStringLiteral("east 18.25")});
}


void TestSharedTrialLog::olderLogGetsTheDelivery_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("file") << QStringLiteral("file");
    QTest::newRow("server") << QStringLiteral("server");
}

// A log of the version before the delivery, in the file and on the server:
// read with the deliveries empty and none offered; the first trial written
// brings the column and its index. A program of that version reads the log
// afterwards by its own fields, the delivery left aside.
void TestSharedTrialLog::olderLogGetsTheDelivery()
{
    QFETCH(QString, place);
    needServer(place);
    if (place == u"server")
        useServer();
    const QString table = place == u"server" ? QStringLiteral("trialbends") : QStringLiteral("trials");
    const Springback::Combination group{40, 500, 60, QStringLiteral("S235")};
    {
        TrialRecord first = trial(40, 500, QStringLiteral("S235"), QStringLiteral("east"));
        first.delivery = QStringLiteral("A-1");
        QVERIFY(logAt(place)->append(first));
    }
    // Back to the version before: without the column and its index.
    sql(place, {QStringLiteral("DROP INDEX %1_deliveries").arg(table),
                QStringLiteral("ALTER TABLE %1 DROP COLUMN delivery").arg(table)});
    {
        const std::unique_ptr<TrialLog> log = logAt(place);
        const QList<TrialRecord> records = log->records();
        QCOMPARE(records.size(), 1);
        QVERIFY(records[0].delivery.isEmpty());
        QVERIFY(log->deliveriesOf(group).isEmpty());
        QVERIFY(log->newestOf(group, {QStringLiteral("A-1")}, 5).isEmpty());
        QCOMPARE(log->newestOf(group, 5).size(), 1);
        TrialRecord second = trial(40, 500, QStringLiteral("s235 "), QStringLiteral("east"));
        second.delivery = QStringLiteral("B-2");
        QVERIFY(log->append(second));
    }
    QCOMPARE(sql(place, {QStringLiteral("SELECT COUNT(*) FROM %1 WHERE delivery = 'B-2'").arg(table)}),
             QStringList{QStringLiteral("1")});
    const QString index = place == u"server"
                              ? QStringLiteral("SELECT indexname FROM pg_indexes WHERE indexname = 'trialbends_deliveries'")
                              : QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'trials_deliveries'");
    QCOMPARE(sql(place, {index}).size(), 1);
    const std::unique_ptr<TrialLog> log = logAt(place);
    const QList<TrialLog::Delivery> deliveries = log->deliveriesOf(group);
    QCOMPARE(deliveries.size(), 1);
    QCOMPARE(deliveries[0].name, QStringLiteral("B-2"));
    const QList<TrialRecord> ofB = log->newestOf(group, {QStringLiteral("B-2")}, 5);
    QCOMPARE(ofB.size(), 1);
    QCOMPARE(ofB[0].delivery, QStringLiteral("B-2"));
    QCOMPARE(log->records().size(), 2);
    QVERIFY(log->records()[1].delivery.isEmpty());

    // The select of the version before: every field it knows, by name.
    QStringList before = TrialSchema::allFields();
    before.removeAll(QStringLiteral("delivery"));
    QCOMPARE(sql(place, {QStringLiteral("SELECT id, %1 FROM %2 ORDER BY id DESC").arg(before.join(QStringLiteral(", ")), table)})
                 .size(),
             2);
}

ARCOVAN_GUI_TEST_MAIN(TestSharedTrialLog)
#include "tst_sharedtriallog.moc"
