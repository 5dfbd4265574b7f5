#include "trialbook.h"
#include "triallog.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

const QString Connection = QStringLiteral("test-look");

// Runs statements on a file through a connection of the test's own.
QStringList execute(const QString &file, const QStringList &statements)
{
    QStringList answers;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection);
        db.setDatabaseName(file);
        if (db.open()) {
            for (const QString &statement : statements) {
                QSqlQuery query(db);
                if (!query.exec(statement))
                    answers << QStringLiteral("error: ") + query.lastError().text();
                while (query.next())
                    answers << query.value(0).toString();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(Connection);
    return answers;
}

QByteArray bytes(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

TrialRecord someTrial(double reading)
{
    TrialRecord trial;
    trial.taken = QDateTime(QDate(2026, 5, 4), QTime(10, 11, 12));
    trial.order = QStringLiteral("4711'); DROP TABLE trials; --");
    trial.material = 40;
    trial.shaftDistance = 500;
    trial.rolls = 60;
    trial.bridgeLength = 200;
    trial.deduction = 10;
    trial.radiusAsked = 800;
    trial.directAdjustment = 29.9;
    trial.reading = reading;
    trial.radiusAchieved = 710.42;
    trial.correction = -3.7;
    return trial;
}

} // namespace

// The trial log on its file: made when the first record comes, every record
// kept, a file that is not a trial log of the program never changed, and
// nothing lost when a program is killed while it writes.
class TestTrialLog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstRecordMakesTheLog();
    void deliveriesOfAGroup_data();
    void deliveriesOfAGroup();
    void deliveriesFollowTheLog_data();
    void deliveriesFollowTheLog();
    void recordsComeBackNewestFirst();
    void removeDeletesOnlyThatRecord();
    void updateRewritesOnlyThatRecord();
    void updateLeavesAnotherProgramsRecordUnderTheKey();
    void updateOfALogWithOtherColumnTypes_data();
    void updateOfALogWithOtherColumnTypes();
    void olderLogGetsTheLaterFields();
    void olderLogGetsTheStationAndTheIndex();
    void valuesOtherProgramsStored_data();
    void valuesOtherProgramsStored();
    void unusableFileIsNeverChanged_data();
    void unusableFileIsNeverChanged();
    void readOnlyLogIsReadButNotWritten();
    void killDuringWritesLosesNoRecord_data();
    void killDuringWritesLosesNoRecord();

private:
    QString m_file;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestTrialLog::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_file = m_dir->filePath(TrialBook::standardFile());
}

void TestTrialLog::cleanup()
{
    QFile(m_file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    m_dir.reset();
}

void TestTrialLog::firstRecordMakesTheLog()
{
    TrialLog log(m_file);
    QVERIFY(log.records().isEmpty());
    QVERIFY(!QFile::exists(m_file)); // reading makes nothing
    QVERIFY(log.problem().isEmpty());
    TrialRecord trial = someTrial(17.5);
    QVERIFY(log.append(trial));
    QVERIFY(trial.id > 0);
    QVERIFY(QFile::exists(m_file));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{TrialBook::standardFile()});
    QCOMPARE(execute(m_file, {QStringLiteral("PRAGMA integrity_check"), QStringLiteral("PRAGMA application_id")}),
             (QStringList{QStringLiteral("ok"), QString::number(0x41526354)}));
}

void TestTrialLog::recordsComeBackNewestFirst()
{
    {
        TrialLog log(m_file);
        for (double reading : {17.5, 18.25, 19.0}) {
            TrialRecord trial = someTrial(reading);
            QVERIFY(log.append(trial));
        }
    }
    TrialLog again(m_file);
    const QList<TrialRecord> records = again.records();
    QCOMPARE(records.size(), 3);
    QCOMPARE(records[0].reading, 19.0);
    QCOMPARE(records[2].reading, 17.5);
    const TrialRecord &first = records[2];
    const TrialRecord expected = someTrial(17.5);
    QCOMPARE(first.taken, expected.taken);
    QCOMPARE(first.order, expected.order); // stored as a value, never as SQL
    for (auto [got, want] : {std::pair{first.material, expected.material}, {first.shaftDistance, expected.shaftDistance},
                            {first.rolls, expected.rolls}, {first.bridgeLength, expected.bridgeLength},
                            {first.deduction, expected.deduction}, {first.radiusAsked, expected.radiusAsked},
                            {first.directAdjustment, expected.directAdjustment},
                            {first.radiusAchieved, expected.radiusAchieved}, {first.correction, expected.correction}})
        QCOMPARE(got, want);
}

void TestTrialLog::removeDeletesOnlyThatRecord()
{
    TrialLog log(m_file);
    QList<qint64> ids;
    for (double reading : {1.0, 2.0, 3.0}) {
        TrialRecord trial = someTrial(reading);
        QVERIFY(log.append(trial));
        ids << trial.id;
    }
    QVERIFY(log.remove(ids[1]));
    QVERIFY(!log.remove(ids[1])); // gone already
    const QList<TrialRecord> records = TrialLog(m_file).records();
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[0].id, ids[2]);
    QCOMPARE(records[1].id, ids[0]);
}

void TestTrialLog::updateRewritesOnlyThatRecord()
{
    TrialLog log(m_file);
    TrialRecord first = someTrial(1.0);
    TrialRecord second = someTrial(2.0);
    QVERIFY(log.append(first));
    QVERIFY(log.append(second));
    first.reading = 1.5;
    first.radiusSet = 812.25;
    first.materialName = QStringLiteral("S235 tube 40x3");
    QCOMPARE(log.update(first), TrialLog::Update::Done);
    const QList<TrialRecord> records = TrialLog(m_file).records();
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[1].reading, 1.5);
    QCOMPARE(records[1].radiusSet, 812.25);
    QCOMPARE(records[1].materialName, QStringLiteral("S235 tube 40x3"));
    QCOMPARE(records[0].reading, 2.0);
    QVERIFY(log.remove(first.id));
    QCOMPARE(log.update(first), TrialLog::Update::Missing);
}

// The newest record deleted by another program, which then adds one of its
// own: SQLite gives it the deleted record's key. A reading of this
// station's piece again finds its record gone and leaves the other
// program's one as it was.
void TestTrialLog::updateLeavesAnotherProgramsRecordUnderTheKey()
{
    TrialLog log(m_file);
    TrialRecord older = someTrial(1.0);
    TrialRecord piece = someTrial(2.0);
    QVERIFY(log.append(older));
    QVERIFY(log.append(piece));
    const QStringList answers = execute(m_file, {QStringLiteral("DELETE FROM trials WHERE id = %1").arg(piece.id),
                                                 QStringLiteral("INSERT INTO trials (taken, order_number, station, reading) "
                                                                "VALUES ('2026-05-04T11:00:00', 'K-9', 'west', 7.5)"),
                                                 QStringLiteral("SELECT MAX(id) FROM trials")});
    QCOMPARE(answers, QStringList{QString::number(piece.id)}); // the key given again
    piece.reading = 2.5;
    QCOMPARE(log.update(piece), TrialLog::Update::Missing);
    // The same for a piece without an order number, on another station's record.
    TrialRecord plain = someTrial(3.0);
    plain.order.clear();
    QVERIFY(log.append(plain));
    execute(m_file, {QStringLiteral("UPDATE trials SET station = 'west' WHERE id = %1").arg(plain.id)});
    QCOMPARE(log.update(plain), TrialLog::Update::Missing);
    // Nor one this station added under the key for another order.
    TrialRecord mine = someTrial(5.0);
    QVERIFY(log.append(mine));
    execute(m_file, {QStringLiteral("DELETE FROM trials WHERE id = %1").arg(mine.id),
                     QStringLiteral("INSERT INTO trials (id, taken, order_number, station, reading) VALUES (%1, "
                                    "'2026-05-04T12:00:00', 'K-10', '%2', 9.5)")
                         .arg(mine.id)
                         .arg(TrialLog::thisStation())});
    mine.reading = 5.5;
    QCOMPARE(log.update(mine), TrialLog::Update::Missing);
    QCOMPARE(execute(m_file, {QStringLiteral("SELECT reading FROM trials WHERE order_number = 'K-10'")}), QStringList{QStringLiteral("9.5")});
    execute(m_file, {QStringLiteral("DELETE FROM trials WHERE order_number = 'K-10'")});
    const QList<TrialRecord> records = TrialLog(m_file).records();
    QCOMPARE(records.size(), 3);
    QCOMPARE(records[1].order, QStringLiteral("K-9"));
    QCOMPARE(records[1].reading, 7.5);
    QCOMPARE(records[0].reading, 3.0);
    // A piece of its own without an order number is read again in its record.
    TrialRecord own = someTrial(4.0);
    own.order = QString();
    QVERIFY(log.append(own));
    own.reading = 4.5;
    QCOMPARE(log.update(own), TrialLog::Update::Done);
    QCOMPARE(TrialLog(m_file).records().first().reading, 4.5);
}

void TestTrialLog::updateOfALogWithOtherColumnTypes_data()
{
    QTest::addColumn<QString>("orderType"); // of the column order_number
    QTest::addColumn<QString>("order");
    QTest::newRow("INTEGER, an order of digits") << "INTEGER" << "4711";
    QTest::newRow("NUMERIC, an order of digits") << "NUMERIC" << "4711";
    QTest::newRow("no type, an order of digits") << "" << "4711";
    QTest::newRow("INTEGER, an order with letters") << "INTEGER" << "K-12";
}

// A log another program made, whose order column keeps digits as a
// number: a piece read again still rewrites its own record.
void TestTrialLog::updateOfALogWithOtherColumnTypes()
{
    QFETCH(QString, orderType);
    QFETCH(QString, order);
    QCOMPARE(execute(m_file, {QStringLiteral("PRAGMA application_id=1095918420"),
                              QStringLiteral("CREATE TABLE trials (id INTEGER PRIMARY KEY, taken TEXT, order_number %1, "
                                             "material REAL, shaft_distance REAL, roll_radius REAL, bridge_length REAL, "
                                             "deduction REAL, radius_asked REAL, direct_adjustment REAL, reading REAL, "
                                             "radius_achieved REAL, correction REAL, radius_set REAL, material_name TEXT, "
                                             "station TEXT)")
                                  .arg(orderType)}),
             QStringList());
    TrialLog log(m_file);
    TrialRecord piece = someTrial(2.0);
    piece.order = order;
    QVERIFY(log.append(piece));
    piece.reading = 2.5;
    QCOMPARE(log.update(piece), TrialLog::Update::Done);
    const QList<TrialRecord> records = TrialLog(m_file).records();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records[0].reading, 2.5);
}

// A log an earlier version made, without the radius set and the material
// kind: read as it is, and given both fields by the first record written.
void TestTrialLog::olderLogGetsTheLaterFields()
{
    QCOMPARE(execute(m_file, {QStringLiteral("PRAGMA application_id=1095918420"),
                              QStringLiteral("CREATE TABLE trials (id INTEGER PRIMARY KEY, taken TEXT, order_number TEXT, "
                                             "material REAL, shaft_distance REAL, roll_radius REAL, bridge_length REAL, "
                                             "deduction REAL, radius_asked REAL, direct_adjustment REAL, reading REAL, "
                                             "radius_achieved REAL, correction REAL)"),
                              QStringLiteral("INSERT INTO trials (reading, radius_asked) VALUES (17.5, 800)")}),
             QStringList());
    {
        TrialLog log(m_file);
        const QList<TrialRecord> records = log.records();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].radiusAsked, 800.0);
        QVERIFY(std::isnan(records[0].radiusSet));
        QVERIFY(records[0].materialName.isEmpty());
        TrialRecord trial = someTrial(18.0);
        trial.radiusSet = 790.5;
        trial.materialName = QStringLiteral("S355");
        QVERIFY(log.append(trial));
    }
    const QList<TrialRecord> records = TrialLog(m_file).records();
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[0].radiusSet, 790.5);
    QCOMPARE(records[0].materialName, QStringLiteral("S355"));
    QCOMPARE(records[1].radiusAsked, 800.0);
    QCOMPARE(execute(m_file, {QStringLiteral("PRAGMA integrity_check")}), QStringList{QStringLiteral("ok")});
}

// A log of the version before, with the radius set and the material kind
// but without the station and the index on the figures: read as it is; the
// first record written brings both, and names this station.
void TestTrialLog::olderLogGetsTheStationAndTheIndex()
{
    QCOMPARE(execute(m_file, {QStringLiteral("PRAGMA application_id=1095918420"),
                              QStringLiteral("CREATE TABLE trials (id INTEGER PRIMARY KEY, taken TEXT, order_number TEXT, "
                                             "material REAL, shaft_distance REAL, roll_radius REAL, bridge_length REAL, "
                                             "deduction REAL, radius_asked REAL, direct_adjustment REAL, reading REAL, "
                                             "radius_achieved REAL, correction REAL, radius_set REAL, material_name TEXT)"),
                              QStringLiteral("INSERT INTO trials (reading, material, shaft_distance, roll_radius, "
                                             "material_name) VALUES (17.5, 40, 500, 60, 'S235')")}),
             QStringList());
    const QString indexes = QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'trials'");
    {
        TrialLog log(m_file);
        const QList<TrialRecord> records = log.records();
        QCOMPARE(records.size(), 1);
        QVERIFY(records[0].station.isEmpty());
        QCOMPARE(execute(m_file, {indexes}), QStringList());
        TrialRecord trial = someTrial(18.0);
        trial.materialName = QStringLiteral("S235");
        QVERIFY(log.append(trial));
        QCOMPARE(trial.station, QSysInfo::machineHostName());
    }
    // The group index, and those the trial bends window and the advice read through.
    QCOMPARE(execute(m_file, {indexes + QStringLiteral(" ORDER BY name")}),
             (QStringList{"trials_deliveries", "trials_group", "trials_kinds", "trials_pieces", "trials_stations"}));
    const QList<TrialRecord> records = TrialLog(m_file).records();
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[0].station, QSysInfo::machineHostName());
    QVERIFY(records[1].station.isEmpty());
    QCOMPARE(TrialLog(m_file).recordsOf({40, 500, 60, QStringLiteral("s235")}).size(), 2);
    QCOMPARE(execute(m_file, {QStringLiteral("PRAGMA integrity_check")}), QStringList{QStringLiteral("ok")});
}

void TestTrialLog::valuesOtherProgramsStored_data()
{
    QTest::addColumn<QString>("stored"); // SQL literal for radius_asked
    QTest::addColumn<double>("read");    // NaN: does not read
    QTest::newRow("an integer") << "800" << 800.0;
    QTest::newRow("a text with a number") << "' 812.5 '" << 812.5;
    QTest::newRow("a text that is no number") << "'abc'" << std::nan("");
    QTest::newRow("a text with a comma") << "'812,5'" << std::nan("");
    QTest::newRow("null") << "NULL" << std::nan("");
    QTest::newRow("a blob") << "x'00ff'" << std::nan("");
    QTest::newRow("infinity as text") << "'inf'" << std::nan("");
}

void TestTrialLog::valuesOtherProgramsStored()
{
    QFETCH(QString, stored);
    QFETCH(double, read);
    {
        TrialLog log(m_file);
        TrialRecord trial = someTrial(17.5);
        QVERIFY(log.append(trial));
    }
    QCOMPARE(execute(m_file, {QStringLiteral("UPDATE trials SET radius_asked = %1").arg(stored)}), QStringList());
    const QList<TrialRecord> records = TrialLog(m_file).records();
    QCOMPARE(records.size(), 1);
    if (std::isnan(read))
        QVERIFY(std::isnan(records[0].radiusAsked));
    else
        QCOMPARE(records[0].radiusAsked, read);
}

void TestTrialLog::unusableFileIsNeverChanged_data()
{
    QTest::addColumn<QStringList>("statements"); // make the file; empty: bytes below
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("garbage bytes") << QStringList() << QByteArray("not a database at all\n", 22);
    QTest::newRow("empty file") << QStringList() << QByteArray();
    QTest::newRow("another program's database")
        << QStringList{QStringLiteral("CREATE TABLE customers (name TEXT)")} << QByteArray();
    QTest::newRow("a table trials without the mark")
        << QStringList{QStringLiteral("CREATE TABLE trials (id INTEGER PRIMARY KEY, taken TEXT)")} << QByteArray();
    QTest::newRow("the mark without the table")
        << QStringList{QStringLiteral("PRAGMA application_id=1095918420"), QStringLiteral("CREATE TABLE x (y)")}
        << QByteArray();
    QTest::newRow("the mark, a field missing")
        << QStringList{QStringLiteral("PRAGMA application_id=1095918420"),
                       QStringLiteral("CREATE TABLE trials (id INTEGER PRIMARY KEY, taken TEXT, material REAL)")}
        << QByteArray();
}

void TestTrialLog::unusableFileIsNeverChanged()
{
    QFETCH(QStringList, statements);
    QFETCH(QByteArray, content);
    if (statements.isEmpty()) {
        QFile out(m_file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    } else {
        execute(m_file, statements);
    }
    const QByteArray before = bytes(m_file);
    TrialLog log(m_file);
    QVERIFY(log.records().isEmpty());
    TrialRecord trial = someTrial(17.5);
    QVERIFY(!log.append(trial));
    QVERIFY(!log.remove(1));
    QVERIFY2(log.problem().startsWith(m_file + QStringLiteral(": ")), qPrintable(log.problem()));
    QCOMPARE(bytes(m_file), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{TrialBook::standardFile()});
}

void TestTrialLog::readOnlyLogIsReadButNotWritten()
{
    {
        TrialLog log(m_file);
        TrialRecord trial = someTrial(17.5);
        QVERIFY(log.append(trial));
    }
    QVERIFY(QFile(m_file).setPermissions(QFileDevice::ReadOwner));
    const QByteArray before = bytes(m_file);
    TrialLog log(m_file);
    QCOMPARE(log.records().size(), 1);
    TrialRecord trial = someTrial(18);
    QVERIFY(!log.append(trial));
    QVERIFY(!log.remove(log.records().first().id));
    QVERIFY(log.problem().contains(QStringLiteral("read-only")));
    QCOMPARE(bytes(m_file), before);
}

void TestTrialLog::killDuringWritesLosesNoRecord_data()
{
    QTest::addColumn<int>("orderBytes");
    QTest::newRow("small records") << 10;
    QTest::newRow("records over several pages") << 20000;
}

// Programs killed with SIGKILL one after the other while they write: at the
// very start (while the log is being made), and after a random number of
// records. Every record a program had printed as taken is there afterwards.
void TestTrialLog::killDuringWritesLosesNoRecord()
{
    QFETCH(int, orderBytes);
    QRandomGenerator random(QRandomGenerator::global()->generate());
    QList<qint64> taken;
    for (int round = 0; round < 8; ++round) {
        QProcess worker;
        worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        worker.start(QStringLiteral(TRIAL_WORKER), {m_file, QString::number(orderBytes)});
        QVERIFY(worker.waitForStarted(10000));
        // The first rounds are killed after a few milliseconds, whatever they
        // are doing; the later ones after a number of records.
        const int records = round < 3 ? 0 : int(random.bounded(1, 40));
        QByteArray out;
        if (records == 0) {
            QTest::qWait(int(random.bounded(0, 15)));
        } else {
            while (out.count('\n') < records && worker.waitForReadyRead(10000))
                out += worker.readAllStandardOutput();
        }
        worker.kill();
        QVERIFY(worker.waitForFinished(10000));
        out += worker.readAllStandardOutput();
        for (const QByteArray &line : out.split('\n')) {
            QVERIFY2(!line.startsWith("fail"), line.constData());
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() == 2)
                taken << fields[1].toLongLong();
        }
        if (!QFile::exists(m_file))
            continue; // killed before the log was in place
        QCOMPARE(execute(m_file, {QStringLiteral("PRAGMA integrity_check")}), QStringList{QStringLiteral("ok")});
        TrialLog log(m_file);
        QList<qint64> found;
        for (const TrialRecord &trial : log.records())
            found << trial.id;
        QVERIFY2(log.problem().isEmpty(), qPrintable(log.problem()));
        for (qint64 id : std::as_const(taken))
            QVERIFY2(found.contains(id), qPrintable(QStringLiteral("record %1 lost in round %2").arg(id).arg(round)));
    }
    QVERIFY(taken.size() >= 5);
}

void TestTrialLog::deliveriesOfAGroup_data()
{
    // The trials in the order they were bent, each "delivery" or
    // "delivery@kind" for one of another material kind; what the log offers
    // for S235, the most recent first; and the newest of one delivery.
    QTest::addColumn<QStringList>("bent");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<int>("found");
    QTest::newRow("each once, the most recent first")
        << QStringList{"A", "B", "A", "C"} << QStringList{"C", "A", "B"} << "A" << 2;
    QTest::newRow("none and blanks name none")
        << QStringList{"", "A", "   ", ""} << QStringList{"A"} << "A" << 1;
    QTest::newRow("texts as stored: the caller folds their case")
        << QStringList{"b-7", "B-7", "b-7"} << QStringList{"b-7", "B-7"} << "B-7" << 1;
    QTest::newRow("another kind's deliveries left out")
        << QStringList{"A", "X@S355", "B", "Y@S355"} << QStringList{"B", "A"} << "X" << 0;
    QTest::newRow("no delivery at all") << QStringList{"", ""} << QStringList{} << "A" << 0;
}

void TestTrialLog::deliveriesOfAGroup()
{
    QFETCH(QStringList, bent);
    QFETCH(QStringList, offered);
    QFETCH(QString, asked);
    QFETCH(int, found);
    TrialLog log(m_file);
    for (int i = 0; i < bent.size(); ++i) {
        TrialRecord trial = someTrial(17 + i);
        trial.delivery = bent[i].section(u'@', 0, 0);
        trial.materialName = bent[i].contains(u'@') ? bent[i].section(u'@', 1) : QStringLiteral("S235");
        QVERIFY(log.append(trial));
    }
    const Springback::Combination group{40, 500, 60, QStringLiteral(" s235")};
    QStringList names;
    qint64 newer = std::numeric_limits<qint64>::max();
    for (const TrialLog::Delivery &delivery : log.deliveriesOf(group)) {
        names << delivery.name;
        QVERIFY(delivery.newest < newer);
        newer = delivery.newest;
    }
    QCOMPARE(names, offered);
    const QList<TrialRecord> trials = log.newestOf(group, {asked}, 10);
    QCOMPARE(trials.size(), found);
    for (qsizetype i = 0; i < trials.size(); ++i) {
        QCOMPARE(trials[i].delivery, asked);
        if (i > 0)
            QVERIFY(trials[i].id < trials[i - 1].id);
    }
    // At most as many as asked for, the newest.
    if (found > 1) {
        const QList<TrialRecord> newest = log.newestOf(group, {asked}, 1);
        QCOMPARE(newest.size(), 1);
        QCOMPARE(newest[0].id, trials[0].id);
    }
}

// The deliveries are kept between two looks while only records were added;
// whatever this or another program changes shows at the next look.
void TestTrialLog::deliveriesFollowTheLog_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("nothing") << "" << QStringList{"B", "A"};
    QTest::newRow("added here") << "add C" << QStringList{"C", "B", "A"};
    QTest::newRow("A again here") << "add A" << QStringList{"A", "B"};
    QTest::newRow("added by another program")
        << "INSERT INTO trials (taken, material, shaft_distance, roll_radius, radius_asked, material_name, delivery) "
           "SELECT taken, material, shaft_distance, roll_radius, radius_asked, material_name, 'D' FROM trials LIMIT 1"
        << QStringList{"D", "B", "A"};
    QTest::newRow("renamed by another program") << "UPDATE trials SET delivery = 'Z' WHERE delivery = 'B'"
                                                << QStringList{"Z", "A"};
    QTest::newRow("deleted by another program") << "DELETE FROM trials WHERE delivery = 'B'" << QStringList{"A"};
    QTest::newRow("deleted here, not the newest") << "remove A" << QStringList{"B"};
    QTest::newRow("deleted by another program, not the newest") << "DELETE FROM trials WHERE delivery = 'A'"
                                                                << QStringList{"B"};
}

void TestTrialLog::deliveriesFollowTheLog()
{
    QFETCH(QString, change);
    QFETCH(QStringList, offered);
    TrialLog log(m_file);
    qint64 ofA = 0;
    for (const QString &delivery : {QStringLiteral("A"), QStringLiteral("B")}) {
        TrialRecord trial = someTrial(17);
        trial.materialName = QStringLiteral("S235");
        trial.delivery = delivery;
        QVERIFY(log.append(trial));
        if (delivery == u"A")
            ofA = trial.id;
    }
    const Springback::Combination group{40, 500, 60, QStringLiteral("S235")};
    const auto names = [&] {
        QStringList found;
        for (const TrialLog::Delivery &delivery : log.deliveriesOf(group))
            found << delivery.name;
        return found;
    };
    QCOMPARE(names(), (QStringList{"B", "A"}));
    if (change.startsWith(u"add ")) {
        TrialRecord trial = someTrial(18);
        trial.materialName = QStringLiteral("S235");
        trial.delivery = change.mid(4);
        QVERIFY(log.append(trial));
    } else if (change == u"remove A") {
        QVERIFY(log.remove(ofA));
    } else if (!change.isEmpty()) {
        execute(m_file, {change});
    }
    QCOMPARE(names(), offered);
}

QTEST_GUILESS_MAIN(TestTrialLog)
#include "tst_triallog.moc"
