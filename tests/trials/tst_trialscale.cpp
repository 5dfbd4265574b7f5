// The trial bends window on logs the program did not make as it makes
// them now, and with other stations at work: an older log without the read
// indexes (writable, read-only), a record another station deleted on the
// server, a lock taken while the window is open. In the file and on the
// server of scripts/pgtest.sh (the server rows skip without it).

#include "correctionobserver.h"
#include "frmversuche.h"
#include "groupadvice.h"
#include "guitest.h"
#include "memoryjobsheet.h"
#include "refdatatesting.h"
#include "serverconnection.h"
#include "tablelocation.h"
#include "trialbends.h"
#include "trialbook.h"
#include "triallistmodel.h"
#include "triallog.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QThread>

#include <cmath>
#include <memory>

namespace {

const QString Sql = QStringLiteral("scale-sql");
const QString Locker = QStringLiteral("scale-locker");

TrialRecord trial(const QString &order)
{
    TrialRecord trial;
    trial.taken = QDateTime(QDate(2026, 5, 4), QTime(10, 11, 12));
    trial.order = order;
    trial.material = 40;
    trial.shaftDistance = 500;
    trial.rolls = 60;
    trial.radiusAsked = 800;
    trial.radiusAchieved = 840;
    trial.materialName = QStringLiteral("S235");
    trial.station = QStringLiteral("east");
    return trial;
}

} // namespace

class TestTrialScale : public GuiTestCase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void oldLogOpensQuickly_data();
    void oldLogOpensQuickly();
    void otherStationsDeleteCounted_data();
    void otherStationsDeleteCounted();
    void lockedPageReadAgain();
    void rowsAsSqlReadsThem();
    void readingAgainStandsForItsRecord();
    void countsHoldWhileAnotherStationAdds_data();
    void countsHoldWhileAnotherStationAdds();

private:
    bool placeReady(const QString &place);
    QStringList sql(const QString &place, const QStringList &statements) const;
    void fill(const QString &place, int trials, int kinds);
    FrmVersuche *openWindow(TrialBends &bends, QWidget &main);
    void checkGroupRows(TrialBends &bends, TrialListModel &list);
    QString file() const { return workDir() + u'/' + TrialBook::standardFile(); }

    bool m_haveServer = false;
    TableLocation m_location;
};

void TestTrialScale::initTestCase()
{
    m_haveServer = RefdataTesting::useServerTables(QStringLiteral("arcovan_trialscale"));
    if (m_haveServer)
        m_location = TableLocation::current();
}

void TestTrialScale::init()
{
    enterTemporaryDir();
    if (m_haveServer) {
        TableLocation::setForThisRun(m_location);
        RefdataTesting::clearServerTables();
    }
    TableLocation::setForThisRun(TableLocation());
}

void TestTrialScale::cleanup()
{
    ServerConnection::closeKept();
    leaveTemporaryDir();
}

// Whether the place can be used; the server's tables set for the run.
bool TestTrialScale::placeReady(const QString &place)
{
    if (place != u"server")
        return true;
    if (m_haveServer)
        TableLocation::setForThisRun(m_location);
    return m_haveServer;
}

// Runs the statements through a connection of the test's own, as another
// program would; the first column of the last one's rows, as text.
QStringList TestTrialScale::sql(const QString &place, const QStringList &statements) const
{
    QStringList rows;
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
            rows.clear();
            while (query.isSelect() && query.next())
                rows << query.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(Sql);
    return rows;
}

// One record by the program (the log made as it makes it), then trials
// in kinds "grade 0" ... by SQL; every kinds-th the job's group ("S235").
void TestTrialScale::fill(const QString &place, int trials, int kinds)
{
    {
        TrialRecord first = trial(QStringLiteral("first"));
        const std::unique_ptr<TrialLog> log =
            place == u"server" ? std::make_unique<TrialLog>(m_location) : std::make_unique<TrialLog>(file());
        QVERIFY2(log->append(first), qPrintable(log->problem()));
    }
    const QString table = place == u"server" ? QStringLiteral("trialbends") : QStringLiteral("trials");
    const QString rows = QStringLiteral("SELECT '2026-01-01T00:00:00.000', 'K-' || i, 40 + (i % %1) * 0.5, 500, 60, 800, 840, "
                                        "CASE WHEN i % %1 = 0 THEN 'S235' ELSE 'grade ' || (i % %1) END, 'station ' || (i % 3)")
                             .arg(kinds);
    const QString insert = QStringLiteral("INSERT INTO %1 (taken, order_number, material, shaft_distance, roll_radius, "
                                          "radius_asked, radius_achieved, material_name, station) ")
                               .arg(table);
    if (place == u"server")
        sql(place, {insert + rows + QStringLiteral(" FROM generate_series(1, %1) AS i").arg(trials),
                    QStringLiteral("ANALYZE trialbends")});
    else
        sql(place, {QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(trials)
                    + insert + rows + QStringLiteral(" FROM n")});
}

FrmVersuche *TestTrialScale::openWindow(TrialBends &bends, QWidget &main)
{
    auto *window = qobject_cast<FrmVersuche *>(bends.makeWindow(&main));
    if (window) {
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            qWarning("the trial bends window is not shown");
    }
    return window;
}

void TestTrialScale::oldLogOpensQuickly_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("file, writable") << "file" << false;
    QTest::newRow("file, read-only") << "file" << true;
    QTest::newRow("server") << "server" << false;
}

// A log of an earlier version, without the indexes the window steps
// through: 20,000 trials in 200 kinds open in a moment with every kind
// once (as SQL finds them) and the stations; one opened writable gets the
// indexes at the opening, before any write.
void TestTrialScale::oldLogOpensQuickly()
{
    QFETCH(QString, place);
    QFETCH(bool, readOnly);
    if (!placeReady(place))
        QSKIP(qPrintable(RefdataTesting::serverMissing()));
    fill(place, 20000, 200);
    const QString table = place == u"server" ? QStringLiteral("trialbends") : QStringLiteral("trials");
    for (const char *index : {"pieces", "stations", "kinds"})
        sql(place, {QStringLiteral("DROP INDEX %1_%2").arg(table, QLatin1String(index))});
    if (readOnly)
        QVERIFY(QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    auto restore = qScopeGuard([&] { QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner); });
    QStringList expectedKinds = sql(place, {QStringLiteral("SELECT DISTINCT material_name FROM %1").arg(table)});
    expectedKinds.sort();

    MemoryJobSheet sheet;
    sheet.setText(QStringLiteral("txtmat"), QStringLiteral("40"));
    sheet.setText(QStringLiteral("txtmas"), QStringLiteral("500"));
    sheet.setText(QStringLiteral("txtrolle"), QStringLiteral("60"));
    sheet.setText(QStringLiteral("txtwerkstoff"), QStringLiteral("S235"));
    TrialBends bends(sheet, {}, file());
    QWidget main;
    QElapsedTimer timer;
    timer.start();
    FrmVersuche *window = openWindow(bends, main);
    QVERIFY(window);
    auto closed = qScopeGuard([&] { delete window; });
    const qint64 opening = timer.elapsed();
    QVERIFY2(opening < 2000, qPrintable(QStringLiteral("opened in %1 ms").arg(opening)));
    QStringList kinds;
    for (const TrialBends::MaterialKind &kind : bends.knownMaterials())
        kinds << kind.name;
    kinds.sort();
    QCOMPARE(kinds, expectedKinds);
    auto *stations = window->findChild<QComboBox *>(QStringLiteral("station"));
    QVERIFY(stations);
    QStringList shown;
    for (int i = 0; i < stations->count(); ++i) {
        if (!stations->itemData(i).toString().isEmpty())
            shown << stations->itemData(i).toString();
    }
    QStringList expectedStations = sql(place, {QStringLiteral("SELECT DISTINCT station FROM %1 ORDER BY station").arg(table)});
    QCOMPARE(shown, expectedStations);
    if (!readOnly) {
        const QStringList indexes = sql(place, {place == u"server"
                                                     ? QStringLiteral("SELECT indexname FROM pg_indexes WHERE tablename = 'trialbends'")
                                                     : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'")});
        for (const char *index : {"pieces", "stations", "kinds"})
            QVERIFY2(indexes.contains(table + u'_' + QLatin1String(index)), qPrintable(indexes.join(u',')));
    }
}

void TestTrialScale::otherStationsDeleteCounted_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("all"); // "all trial bends" chosen
    QTest::addColumn<QString>("change");
    for (const char *place : {"file", "server"}) {
        for (bool all : {false, true}) {
            const char *view = all ? "all" : "group";
            QTest::addRow("%s, %s: the newest deleted", place, view) << place << all << "DELETE FROM %1 WHERE id = (SELECT MAX(id) FROM %1)";
            QTest::addRow("%s, %s: one in the middle deleted", place, view)
                << place << all << "DELETE FROM %1 WHERE id = (SELECT MIN(id) + 250 FROM %1)";
            QTest::addRow("%s, %s: one renamed out of the group", place, view)
                << place << all << "UPDATE %1 SET material_name = 'S355' WHERE id = (SELECT MIN(id) + 100 FROM %1)";
            QTest::addRow("%s, %s: one added below the others", place, view)
                << place << all
                << "INSERT INTO %1 (id, taken, material, shaft_distance, roll_radius, material_name) SELECT -4, taken, "
                   "material, shaft_distance, roll_radius, material_name FROM %1 WHERE id = (SELECT MIN(id) FROM %1)";
        }
    }
}

// Another station deletes, renames or adds a record below the others while
// the window is open; the refresh shows the list as SQL reads it: the
// count, the last row.
void TestTrialScale::otherStationsDeleteCounted()
{
    QFETCH(QString, place);
    QFETCH(bool, all);
    QFETCH(QString, change);
    if (!placeReady(place))
        QSKIP(qPrintable(RefdataTesting::serverMissing()));
    fill(place, 500, 1);
    const QString table = place == u"server" ? QStringLiteral("trialbends") : QStringLiteral("trials");
    MemoryJobSheet sheet;
    sheet.setText(QStringLiteral("txtmat"), QStringLiteral("40"));
    sheet.setText(QStringLiteral("txtmas"), QStringLiteral("500"));
    sheet.setText(QStringLiteral("txtrolle"), QStringLiteral("60"));
    sheet.setText(QStringLiteral("txtwerkstoff"), QStringLiteral("S235"));
    TrialBends bends(sheet, {}, file());
    QWidget main;
    FrmVersuche *window = openWindow(bends, main);
    QVERIFY(window);
    auto closed = qScopeGuard([&] { delete window; });
    if (all)
        window->findChild<QRadioButton *>(QStringLiteral("alle"))->setChecked(true);
    auto *list = window->findChild<QTableView *>(QStringLiteral("liste"));
    auto *model = qobject_cast<TrialListModel *>(list->model());
    QCOMPARE(model->rowCount(), 501);
    sql(place, {change.arg(table)});
    window->refresh();
    const QStringList expected = sql(place, {QStringLiteral("SELECT id FROM %1%2 ORDER BY id DESC")
                                                 .arg(table, all ? QString() : QStringLiteral(" WHERE material_name = 'S235'"))});
    QCOMPARE(model->rowCount(), int(expected.size()));
    for (int row : {0, 1, 250, model->rowCount() - 2, model->rowCount() - 1}) {
        const TrialRecord *record = model->record(row);
        QVERIFY2(record, qPrintable(QStringLiteral("row %1 blank").arg(row)));
        QCOMPARE(QString::number(record->id), expected[row]);
    }
}

// A lock taken after the window opened: the rows of a page not yet read
// stay blank while it lasts, the status says the log is locked, and once
// it is gone the page is read, without a refresh.
void TestTrialScale::lockedPageReadAgain()
{
    fill(QStringLiteral("file"), 1000, 1);
    MemoryJobSheet sheet;
    sheet.setText(QStringLiteral("txtmat"), QStringLiteral("40"));
    sheet.setText(QStringLiteral("txtmas"), QStringLiteral("500"));
    sheet.setText(QStringLiteral("txtrolle"), QStringLiteral("60"));
    sheet.setText(QStringLiteral("txtwerkstoff"), QStringLiteral("S235"));
    TrialBends bends(sheet, {}, file());
    QWidget main;
    FrmVersuche *window = openWindow(bends, main);
    QVERIFY(window);
    auto closed = qScopeGuard([&] { delete window; });
    auto *list = window->findChild<QTableView *>(QStringLiteral("liste"));
    auto *model = qobject_cast<TrialListModel *>(list->model());
    auto *status = window->findChild<QLabel *>(QStringLiteral("status"));
    QCOMPARE(model->rowCount(), 1001);
    const QStringList expected = sql(QStringLiteral("file"), {QStringLiteral("SELECT id FROM trials ORDER BY id DESC")});
    const int last = model->rowCount() - 1;
    {
        QSqlDatabase locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Locker);
        locker.setDatabaseName(file());
        QVERIFY(locker.open());
        QSqlQuery lock(locker);
        QVERIFY2(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")), qPrintable(lock.lastError().text()));
        QVERIFY(!model->record(last));
        QCoreApplication::processEvents();
        QVERIFY2(!bends.log().problem().isEmpty() && status->text().contains(bends.log().problem()),
                 qPrintable(status->text()));
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        locker.close();
    }
    QSqlDatabase::removeDatabase(Locker);
    QTest::qWait(1100); // the time a page that failed waits before it is read again
    const TrialRecord *record = model->record(last);
    QVERIFY2(record, "the last row still blank after the lock went");
    QCOMPARE(QString::number(record->id), expected.last());
}

// The trials of the job taken while the log was locked, and the log's
// three pages and more of the group beside another kind of the same
// figures: the window shows the waiting ones first, newest first, then
// every record of the group as SQL reads them, each row; the box of kinds
// has the kind once whatever its case; a trial the program adds while
// "all trial bends" is shown is counted at the refresh.
void TestTrialScale::rowsAsSqlReadsThem()
{
    constexpr int Logged = 3 * TrialListModel::PageSize + 5;
    fill(QStringLiteral("file"), Logged, 1);
    // The same figures, another kind: not the group's; the group's kind
    // in another case.
    sql(QStringLiteral("file"), {QStringLiteral("UPDATE trials SET material_name = 's235' WHERE id % 7 = 0"),
                                 QStringLiteral("UPDATE trials SET material_name = 'S355' WHERE id % 5 = 0"),
                                 QStringLiteral("UPDATE trials SET material_name = 's235' WHERE id = (SELECT MAX(id) FROM trials)")});
    MemoryJobSheet sheet;
    sheet.setText(QStringLiteral("txtmat"), QStringLiteral("40"));
    sheet.setText(QStringLiteral("txtmas"), QStringLiteral("500"));
    sheet.setText(QStringLiteral("txtrolle"), QStringLiteral("60"));
    sheet.setText(QStringLiteral("txtwerkstoff"), QStringLiteral("S235"));
    TrialBends bends(sheet, {}, file());
    QWidget main;
    FrmVersuche *window = nullptr;
    auto closed = qScopeGuard([&] { delete window; });
    TrialListModel *model = nullptr;
    {
        // Another program writing: the log can be read, not written.
        QSqlDatabase locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Locker);
        locker.setDatabaseName(file());
        QVERIFY(locker.open());
        QSqlQuery lock(locker);
        QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
        for (double reading : {17.5, 18.5, 19.5}) {
            CorrectionFigures figures;
            figures.material = 40;
            figures.shaftDistance = 500;
            figures.rolls = 60;
            figures.bridgeLength = 500;
            figures.deduction = 10;
            figures.directAdjustment = 29.9 + reading / 100; // each a piece of its own
            figures.radiusSet = 800;
            figures.reading = reading;
            figures.radiusAchieved = 840 + reading;
            figures.correction = -3.7;
            bends.corrected(figures);
        }
        QCOMPARE(bends.waiting(), 3);
        window = openWindow(bends, main);
        QVERIFY(window);
        model = qobject_cast<TrialListModel *>(window->findChild<QTableView *>(QStringLiteral("liste"))->model());
        checkGroupRows(bends, *model);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        locker.close();
    }
    QSqlDatabase::removeDatabase(Locker);
    // All trials shown, then one more by the program.
    window->findChild<QRadioButton *>(QStringLiteral("alle"))->setChecked(true);
    QCOMPARE(bends.waiting(), 0);
    TrialRecord added = trial(QStringLiteral("added"));
    QVERIFY(bends.log().append(added));
    window->refresh();
    const QStringList everyId = sql(QStringLiteral("file"), {QStringLiteral("SELECT id FROM trials ORDER BY id DESC")});
    QCOMPARE(model->rowCount(), int(everyId.size()));
    QCOMPARE(model->record(0)->id, added.id);
    QCOMPARE(QString::number(model->record(model->rowCount() - 1)->id), everyId.last());
}

// A stored piece among the group's newest read again while the log is
// locked, 30 records in the group: the advice's pieces are the newest
// GroupAdvice::TrialsRead, the new reading first in its record's stead,
// then the others newest first as SQL reads them.
void TestTrialScale::readingAgainStandsForItsRecord()
{
    fill(QStringLiteral("file"), 29, 1);
    const QStringList newest = sql(QStringLiteral("file"), {QStringLiteral("SELECT id FROM trials ORDER BY id DESC")});
    QCOMPARE(newest.size(), 30);
    TrialLog log(file());
    TrialRecord again = trial(QStringLiteral("again"));
    again.id = newest[2].toLongLong(); // the third newest
    again.reading = 18.5;
    const Springback::Combination group{40, 500, 60, QStringLiteral("S235")};
    const QList<TrialRecord> pieces = GroupAdvice::trialsOf(log, {again}, group);
    QStringList expected{newest[2]};
    for (const QString &id : newest) {
        if (id != newest[2] && expected.size() < GroupAdvice::TrialsRead)
            expected << id;
    }
    QStringList found;
    for (const TrialRecord &piece : pieces)
        found << QString::number(piece.id);
    QCOMPARE(found, expected);
    QCOMPARE(pieces.first().reading, 18.5);
}

void TestTrialScale::checkGroupRows(TrialBends &bends, TrialListModel &list)
{
    TrialListModel *model = &list;
    const QStringList expected = sql(QStringLiteral("file"), {QStringLiteral(
        "SELECT id FROM trials WHERE lower(trim(material_name)) = 's235' ORDER BY id DESC")});
    QCOMPARE(model->rowCount(), 3 + int(expected.size()));
    for (int row = 0; row < 3; ++row) {
        const TrialRecord *waiting = model->record(row);
        QVERIFY(waiting);
        QCOMPARE(waiting->id, 0);
        QCOMPARE(waiting->reading, 19.5 - row); // the newest first
    }
    for (int row = 3; row < model->rowCount(); ++row) {
        const TrialRecord *record = model->record(row);
        QVERIFY2(record, qPrintable(QStringLiteral("row %1 blank").arg(row)));
        QCOMPARE(QString::number(record->id), expected[row - 3]);
    }
    int named = 0;
    for (const TrialBends::MaterialKind &kind : bends.knownMaterials())
        named += kind.name.compare(QStringLiteral("S235"), Qt::CaseInsensitive) == 0 ? 1 : 0;
    QCOMPARE(named, 1);
}

void TestTrialScale::countsHoldWhileAnotherStationAdds_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("file") << "file";
    QTest::newRow("server") << "server";
}

// Another station stores trial after trial while this one counts the log
// again and again, as the window's refreshes do: each count takes the
// records up to the newest id it read, so that a record committed between
// its two statements is counted once, at the next count. Both views end
// with the counts SQL finds.
void TestTrialScale::countsHoldWhileAnotherStationAdds()
{
    QFETCH(QString, place);
    if (!placeReady(place))
        QSKIP(qPrintable(RefdataTesting::serverMissing()));
    fill(place, 300, 2);
    const bool onServer = place == u"server";
    const auto logOf = [&] { return onServer ? std::make_unique<TrialLog>(m_location) : std::make_unique<TrialLog>(file()); };
    const std::unique_ptr<TrialLog> all = logOf();
    const std::unique_ptr<TrialLog> group = logOf();
    TrialLog::Filter groupFilter;
    groupFilter.group = Springback::Combination{40, 500, 60, QStringLiteral("S235")};
    all->count({});
    group->count(groupFilter);
    const QString table = onServer ? QStringLiteral("trialbends") : QStringLiteral("trials");
    std::unique_ptr<QThread> station(QThread::create([&, location = m_location, path = file()] {
        const QString name = QStringLiteral("scale-station");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(onServer ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), name);
            if (onServer) {
                db.setHostName(location.host);
                db.setPort(location.port);
                db.setDatabaseName(location.database);
                db.setUserName(location.user);
            } else {
                db.setDatabaseName(path);
                db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
            }
            if (db.open()) {
                for (int i = 0; i < 1500; ++i)
                    QSqlQuery(db).exec(QStringLiteral("INSERT INTO %1 (taken, material, shaft_distance, roll_radius, material_name) "
                                                      "VALUES ('2026-03-03', 40, 500, 60, '%2')")
                                           .arg(table, i % 2 ? QStringLiteral("S355") : QStringLiteral("S235")));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }));
    station->start();
    int counts = 0;
    while (!station->isFinished()) {
        all->count({});
        group->count(groupFilter);
        ++counts;
    }
    station->wait();
    const QStringList total = sql(place, {QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)});
    const QStringList ofGroup = sql(place, {QStringLiteral("SELECT COUNT(*) FROM %1 WHERE material_name = 'S235'").arg(table)});
    QCOMPARE(QString::number(all->count({})), total.value(0));
    QCOMPARE(QString::number(group->count(groupFilter)), ofGroup.value(0));
    QVERIFY2(counts >= 2, qPrintable(QStringLiteral("counted %1 times while the other station wrote").arg(counts)));
}

ARCOVAN_GUI_TEST_MAIN(TestTrialScale)
#include "tst_trialscale.moc"
