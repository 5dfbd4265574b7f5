// The trial log at a workshop's scale: the trial bends window reads the
// rows it shows a page at a time, the material kinds come from one grouped
// query, the advice learns from its group's newest pieces only, and the
// window and its CSV show the material kind, the station and the radius
// set. In the file and on the server of scripts/pgtest.sh (the server rows
// skip without it).

#include "fieldtext.h"
#include "frmversuche.h"
#include "groupadvice.h"
#include "guitest.h"
#include "memoryjobsheet.h"
#include "refdatatesting.h"
#include "serverconnection.h"
#include "tablelocation.h"
#include "trialbends.h"
#include "trialbook.h"
#include "trialcolumns.h"
#include "trialcsv.h"
#include "triallistmodel.h"
#include "triallog.h"

#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>

#include <cmath>

namespace {

const QString Sql = QStringLiteral("test-sql");
constexpr int Bulk = 100000;

TrialRecord trial(double material, const QString &name, double asked, double achieved)
{
    TrialRecord trial;
    trial.taken = QDateTime(QDate(2026, 5, 4), QTime(10, 11, 12));
    trial.material = material;
    trial.shaftDistance = 500;
    trial.rolls = 60;
    trial.radiusAsked = asked;
    trial.radiusAchieved = achieved;
    trial.materialName = name;
    trial.station = QStringLiteral("east");
    return trial;
}

// The sheet radius a piece of material 40 set to this radius comes out at
// when its centre line, 20 mm inside, loses this curvature.
double achievedFor(double set, double curvatureLost)
{
    return 1 / (1 / (set - 20) - curvatureLost) + 20;
}

QList<qint64> ids(const QList<TrialRecord> &trials)
{
    QList<qint64> ids;
    for (const TrialRecord &trial : trials)
        ids << trial.id;
    return ids;
}

} // namespace

class TestTrialPages : public GuiTestCase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void windowReadsPages_data();
    void windowReadsPages();
    void materialKindsFromOneQuery_data();
    void materialKindsFromOneQuery();
    void adviceLearnsFromTheNewest25_data();
    void adviceLearnsFromTheNewest25();
    void kindStationAndRadiusSetShown_data();
    void kindStationAndRadiusSetShown();
    void waitingReadingStandsForItsRecord();
    void adviceOfOneDeliveryAmong100000_data();
    void adviceOfOneDeliveryAmong100000();

private:
    void places();
    // False where the place is the server and there is none; the test
    // then skips (QSKIP must stand in the test function itself).
    bool placeReady(const QString &place);
    std::unique_ptr<TrialLog> logAt(const QString &place) const;
    void sql(const QString &place, const QStringList &statements) const;
    QString file() const { return workDir() + u'/' + TrialBook::standardFile(); }

    bool m_haveServer = false;
    TableLocation m_location;
};

void TestTrialPages::initTestCase()
{
    m_haveServer = RefdataTesting::useServerTables(QStringLiteral("arcovan_trialpages"));
    if (m_haveServer)
        m_location = TableLocation::current();
}

void TestTrialPages::init()
{
    enterTemporaryDir();
    if (m_haveServer) {
        TableLocation::setForThisRun(m_location);
        RefdataTesting::clearServerTables();
    }
    TableLocation::setForThisRun(TableLocation());
}

void TestTrialPages::cleanup()
{
    ServerConnection::closeKept();
    leaveTemporaryDir();
}

void TestTrialPages::places()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("file") << "file";
    QTest::newRow("server") << "server";
}

bool TestTrialPages::placeReady(const QString &place)
{
    if (place != u"server")
        return true;
    if (!m_haveServer)
        return false;
    TableLocation::setForThisRun(m_location);
    return true;
}

std::unique_ptr<TrialLog> TestTrialPages::logAt(const QString &place) const
{
    return place == u"server" ? std::make_unique<TrialLog>(m_location) : std::make_unique<TrialLog>(file());
}

void TestTrialPages::sql(const QString &place, const QStringList &statements) const
{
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
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(Sql);
}

void TestTrialPages::windowReadsPages_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("groups"); // 1: every trial is the job's
    QTest::addColumn<bool>("all");   // "all trial bends" chosen
    for (const char *place : {"file", "server"}) {
        QTest::addRow("%s: one group, this group shown", place) << place << 1 << false;
        QTest::addRow("%s: one group, all shown", place) << place << 1 << true;
        QTest::addRow("%s: 200 groups, this group shown", place) << place << 200 << false;
        QTest::addRow("%s: 200 groups, all shown", place) << place << 200 << true;
    }
}

// 100,000 trials and one made by the program: the list counts them all,
// shows the newest first and the oldest at its end, and reads a few pages
// for that, not the log.
void TestTrialPages::windowReadsPages()
{
    QFETCH(QString, place);
    QFETCH(int, groups);
    QFETCH(bool, all);
    if (!placeReady(place))
        QSKIP(qPrintable(RefdataTesting::serverMissing()));
    {
        TrialRecord first = trial(40, QStringLiteral("S235"), 800, 840);
        first.order = QStringLiteral("first");
        QVERIFY(logAt(place)->append(first));
    }
    // Trial i is the job's for every groups-th; its order number is its i.
    const QString rows = QStringLiteral("SELECT '2026-01-01T00:00:00.000', 'K-' || i, CASE WHEN i % %1 = 0 THEN 40 ELSE 20 + (i % %1) * 0.1 END, "
                                        "500, 60, 800, 840, 'S235', 'bulk'").arg(groups);
    const QString insert = QStringLiteral("INSERT INTO %1 (taken, order_number, material, shaft_distance, roll_radius, "
                                          "radius_asked, radius_achieved, material_name, station) ");
    if (place == u"server")
        sql(place, {insert.arg(QStringLiteral("trialbends")) + rows + QStringLiteral(" FROM generate_series(1, %1) AS i").arg(Bulk),
                    QStringLiteral("ANALYZE trialbends")});
    else
        sql(place, {QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(Bulk)
                    + insert.arg(QStringLiteral("trials")) + rows + QStringLiteral(" FROM n")});
    const int expected = all ? Bulk + 1 : Bulk / groups + 1;
    const int lastBulk = groups == 1 || all ? Bulk : Bulk / groups * groups; // the newest trial shown

    MemoryJobSheet sheet;
    sheet.setText(QStringLiteral("txtmat"), QStringLiteral("40"));
    sheet.setText(QStringLiteral("txtmas"), QStringLiteral("500"));
    sheet.setText(QStringLiteral("txtrolle"), QStringLiteral("60"));
    sheet.setText(QStringLiteral("txtwerkstoff"), QStringLiteral("s235"));
    TrialBends bends(sheet, {}, file());
    QWidget main;
    auto *window = qobject_cast<FrmVersuche *>(bends.makeWindow(&main));
    QVERIFY(window);
    auto closed = qScopeGuard([&] { delete window; });
    if (all)
        window->findChild<QRadioButton *>(QStringLiteral("alle"))->setChecked(true);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *list = window->findChild<QTableView *>(QStringLiteral("liste"));
    QVERIFY(list);
    auto *model = qobject_cast<TrialListModel *>(list->model());
    QVERIFY(model);
    QCOMPARE(model->rowCount(), expected);
    const int order = 1; // the order number's column
    QCOMPARE(model->index(0, order).data().toString(), QStringLiteral("K-%1").arg(lastBulk));
    QCOMPARE(model->index(1, order).data().toString(), QStringLiteral("K-%1").arg(lastBulk - (all ? 1 : groups)));
    // The oldest, the program's own, at the end.
    list->scrollToBottom();
    QCOMPARE(model->index(expected - 1, order).data().toString(), QStringLiteral("first"));
    QCOMPARE(model->index(expected - 2, order).data().toString(), QStringLiteral("K-%1").arg(all ? 1 : groups));
    QVERIFY2(model->recordsRead() <= 4 * TrialListModel::PageSize, qPrintable(QString::number(model->recordsRead())));
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("status"))->text().startsWith(
        QStringLiteral("trial bends shown: %1").arg(expected)));
}

void TestTrialPages::materialKindsFromOneQuery_data()
{
    places();
}

// A small log made by hand: each kind once with its size, names the same
// but for case and outer blanks once, the most recent first, a record
// without a size kept with none, records without a name left out.
void TestTrialPages::materialKindsFromOneQuery()
{
    QFETCH(QString, place);
    if (!placeReady(place))
        QSKIP(qPrintable(RefdataTesting::serverMissing()));
    const std::unique_ptr<TrialLog> log = logAt(place);
    const QList<std::pair<QString, double>> records = {
        {"S235 tube", 40}, {" s235 TUBE ", 40}, {"S235 tube", 42}, {"S355", 40}, {"", 40},
        {"Alu 6060", TrialRecord::None}, {"  ", 30}, {"S235 tube", 40}, {"S355", 40.00001}};
    for (const auto &[name, size] : records) {
        TrialRecord record = trial(size, name, 800, 840);
        QVERIFY2(log->append(record), qPrintable(log->problem()));
    }
    const QList<TrialLog::Kind> kinds = log->materialKinds();
    QStringList found;
    for (const TrialLog::Kind &kind : kinds)
        found << kind.name + u'/' + (std::isnan(kind.size) ? QStringLiteral("none") : QString::number(kind.size, 'g', 10));
    QCOMPARE(found, (QStringList{"S355/40.00001", "S235 tube/40", "Alu 6060/none", "S355/40", "S235 tube/42"}));
    QCOMPARE(kinds[1].newest, log->records()[1].id);
    // The window's box offers them so.
    MemoryJobSheet sheet;
    TrialBends bends(sheet, {}, file());
    QCOMPARE(bends.knownMaterials().size(), 5);
    QCOMPARE(bends.knownMaterials()[2].name, QStringLiteral("Alu 6060"));
}

void TestTrialPages::adviceLearnsFromTheNewest25_data()
{
    places();
}

// 26 older pieces of one delivery that lost 9e-5 of their curvature, then
// 25 of today's that lost 4e-5: all 51 would take the median of the older
// ones; the advice takes today's. The radius to set for 1000 worked out by
// hand: the centre line 980 mm, 1 / (1/980 + 4e-5) = 942.999..., plus 20.
void TestTrialPages::adviceLearnsFromTheNewest25()
{
    QFETCH(QString, place);
    if (!placeReady(place))
        QSKIP(qPrintable(RefdataTesting::serverMissing()));
    const std::unique_ptr<TrialLog> log = logAt(place);
    for (int i = 0; i < 51; ++i) {
        const double set = 900 + (i % 5) * 50;
        TrialRecord record = trial(40, QStringLiteral("S235"), set, achievedFor(set, i < 26 ? 9e-5 : 4e-5));
        QVERIFY(log->append(record));
        TrialRecord other = trial(41, QStringLiteral("S235"), set, achievedFor(set, 2e-4)); // another group
        QVERIFY(log->append(other));
    }
    const Springback::Combination group{40, 500, 60, QStringLiteral("s235")};
    const QList<TrialRecord> newest = GroupAdvice::trialsOf(*log, {}, group);
    QList<TrialRecord> expected = log->records();
    expected.removeIf([&](const TrialRecord &record) { return !group.matches(record); });
    QCOMPARE(expected.size(), 51);
    QCOMPARE(ids(newest), ids(expected.mid(0, GroupAdvice::TrialsRead)));

    MemoryJobSheet sheet;
    sheet.setText(QStringLiteral("txtmat"), QStringLiteral("40"));
    sheet.setText(QStringLiteral("txtmas"), QStringLiteral("500"));
    sheet.setText(QStringLiteral("txtrolle"), QStringLiteral("60"));
    sheet.setText(QStringLiteral("txtwerkstoff"), QStringLiteral("S235"));
    TrialBends bends(sheet, {}, file());
    bends.beginAdvice();
    const RadiusAdvice advice = bends.adviceFor(QStringLiteral("1000"));
    const double byHand = 1 / (1 / 980.0 + 4e-5) + 20;
    QVERIFY2(std::abs(advice.radiusToAsk.toDouble() - byHand) < 0.006, qPrintable(advice.radiusToAsk));
    QVERIFY2(advice.text.contains(QStringLiteral("25 trials")), qPrintable(advice.text));
}

void TestTrialPages::adviceOfOneDeliveryAmong100000_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("delivery"); // on the job sheet
    for (const char *place : {"file", "server"}) {
        QTest::addRow("%s: the oldest delivery, typed in another case", place) << place << " b-7";
        QTest::addRow("%s: a delivery without trials", place) << place << "H-NEW";
    }
}

// Three pieces of delivery B-7 that lost 4e-5 of their curvature, then
// 100,000 of 500 other deliveries that lost 1/780 - 1/820 = 6.2539e-5
// (bent at 800, 840 achieved). With B-7 on the sheet the advice finds its
// three through the index, beside the group's newest 25, and advises from
// them; with a delivery without trials, from the group's newest 25. The
// radius to set for 1000 by hand: the centre line 980 mm,
// 1 / (1/980 + loss) + 20.
void TestTrialPages::adviceOfOneDeliveryAmong100000()
{
    QFETCH(QString, place);
    QFETCH(QString, delivery);
    if (!placeReady(place))
        QSKIP(qPrintable(RefdataTesting::serverMissing()));
    for (const double set : {900.0, 950.0, 1000.0}) {
        TrialRecord record = trial(40, QStringLiteral("S235"), set, achievedFor(set, 4e-5));
        record.delivery = QStringLiteral("B-7");
        QVERIFY(logAt(place)->append(record));
    }
    const QString rows = QStringLiteral("SELECT '2026-01-01T00:00:00.000', 'K-' || i, 40, 500, 60, 800, 840, 'S235', "
                                        "'bulk', 'H-' || (i % 500)");
    const QString insert = QStringLiteral("INSERT INTO %1 (taken, order_number, material, shaft_distance, roll_radius, "
                                          "radius_asked, radius_achieved, material_name, station, delivery) ");
    if (place == u"server")
        sql(place, {insert.arg(QStringLiteral("trialbends")) + rows + QStringLiteral(" FROM generate_series(1, %1) AS i").arg(Bulk),
                    QStringLiteral("ANALYZE trialbends")});
    else
        sql(place, {QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(Bulk)
                    + insert.arg(QStringLiteral("trials")) + rows + QStringLiteral(" FROM n")});

    MemoryJobSheet sheet;
    sheet.setText(QStringLiteral("txtmat"), QStringLiteral("40"));
    sheet.setText(QStringLiteral("txtmas"), QStringLiteral("500"));
    sheet.setText(QStringLiteral("txtrolle"), QStringLiteral("60"));
    sheet.setText(QStringLiteral("txtwerkstoff"), QStringLiteral("S235"));
    sheet.setText(QStringLiteral("txtcharge"), delivery);
    TrialBends bends(sheet, {}, file());
    const QStringList offered = bends.knownDeliveries();
    QCOMPARE(offered.size(), 501);
    QCOMPARE(offered.last(), QStringLiteral("B-7")); // the oldest last
    QCOMPARE(offered.first(), QStringLiteral("H-%1").arg(Bulk % 500));

    const bool own = delivery != u"H-NEW";
    const QList<TrialRecord> used = GroupAdvice::trialsOf(bends.log(), {}, bends.currentCombination(), delivery);
    // The group's newest 25 of every delivery, and B-7's three besides:
    // the trials alone need three of a delivery before it advises alone.
    QCOMPARE(used.size(), own ? GroupAdvice::TrialsRead + 3 : GroupAdvice::TrialsRead);
    for (qsizetype i = 0; i < used.size(); ++i)
        QCOMPARE(used[i].delivery,
                 i >= GroupAdvice::TrialsRead ? QStringLiteral("B-7") : QStringLiteral("H-%1").arg(used[i].order.mid(2).toInt() % 500));
    bends.beginAdvice();
    const RadiusAdvice advice = bends.adviceFor(QStringLiteral("1000"));
    const double loss = own ? 4e-5 : 1 / 780.0 - 1 / 820.0;
    const double byHand = 1 / (1 / 980.0 + loss) + 20;
    QVERIFY2(std::abs(advice.radiusToAsk.toDouble() - byHand) < 0.006, qPrintable(advice.text));
    QVERIFY2(advice.text.contains(own ? QStringLiteral("\nfrom the trials of delivery b-7")
                                      : QStringLiteral("\nno trial of delivery H-NEW yet: from the trials of every delivery")),
             qPrintable(advice.text));
}

void TestTrialPages::kindStationAndRadiusSetShown_data()
{
    places();
}

// The rows of all stations told apart, and the springback checked from
// its row: the kind, the station and the radius set in the window and in
// the CSV it writes, read back.
void TestTrialPages::kindStationAndRadiusSetShown()
{
    QFETCH(QString, place);
    if (!placeReady(place))
        QSKIP(qPrintable(RefdataTesting::serverMissing()));
    {
        const std::unique_ptr<TrialLog> log = logAt(place);
        TrialRecord record = trial(40, QStringLiteral("S235 tube 40x3"), 1000, 1062.5);
        record.radiusSet = 1012.5;
        record.station = QStringLiteral("north");
        QVERIFY(log->append(record));
        TrialRecord other = trial(40, QStringLiteral("S355"), 900, 950);
        other.station = QStringLiteral("south");
        QVERIFY(log->append(other));
    }
    MemoryJobSheet sheet;
    TrialBends bends(sheet, {}, file());
    QWidget main;
    auto *window = qobject_cast<FrmVersuche *>(bends.makeWindow(&main));
    QVERIFY(window);
    auto closed = qScopeGuard([&] { delete window; });
    window->findChild<QRadioButton *>(QStringLiteral("alle"))->setChecked(true);
    QAbstractItemModel *model = window->findChild<QTableView *>(QStringLiteral("liste"))->model();
    QCOMPARE(model->rowCount(), 2);
    QStringList headings;
    for (int column = 0; column < model->columnCount(); ++column)
        headings << model->headerData(column, Qt::Horizontal).toString();
    const qsizetype kind = headings.indexOf(QStringLiteral("material\nkind"));
    const qsizetype station = headings.indexOf(QStringLiteral("station"));
    const qsizetype set = headings.indexOf(QStringLiteral("radius\nset\nmm"));
    QVERIFY(kind >= 0 && station >= 0 && set >= 0);
    const auto cell = [&](int row, qsizetype column) { return model->index(row, int(column)).data().toString(); };
    QCOMPARE(cell(1, kind), QStringLiteral("S235 tube 40x3"));
    QCOMPARE(cell(1, station), QStringLiteral("north"));
    QCOMPARE(cell(1, set), writeDouble(1012.5, NumberFormat::fromLocale(QLocale())));
    QCOMPARE(cell(0, station), QStringLiteral("south"));
    QVERIFY(cell(0, set).isEmpty()); // a record that kept none

    const QString csv = workDir() + QStringLiteral("/trials.csv");
    QVERIFY(window->exportTo(csv));
    QFile in(csv);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QChar separator = TrialCsv::separator(NumberFormat::fromLocale(QLocale()));
    const QStringList lines = QString::fromUtf8(in.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    const QStringList titles = lines[0].split(separator);
    const QStringList north = lines[2].split(separator);
    QCOMPARE(north.value(titles.indexOf(QStringLiteral("material kind"))), QStringLiteral("S235 tube 40x3"));
    QCOMPARE(north.value(titles.indexOf(QStringLiteral("station"))), QStringLiteral("north"));
    QCOMPARE(north.value(titles.indexOf(QStringLiteral("radius set mm"))), writeDouble(1012.5, NumberFormat::fromLocale(QLocale())));
    QCOMPARE(north.value(titles.indexOf(QStringLiteral("radius asked mm"))), QStringLiteral("1000"));
    QCOMPARE(lines[1].split(separator).value(titles.indexOf(QStringLiteral("station"))), QStringLiteral("south"));
}

// A stored piece read again while the log is locked: its new reading
// waits under the record's id; the list shows it in the record's row, once,
// and the advice takes it for the record.
void TestTrialPages::waitingReadingStandsForItsRecord()
{
    TrialLog log(file());
    QList<TrialRecord> stored;
    for (double reading : {17.0, 18.0, 19.0}) {
        TrialRecord record = trial(40, QStringLiteral("S235"), 1000, 1040 + reading);
        record.reading = reading;
        QVERIFY(log.append(record));
        stored.prepend(record);
    }
    TrialRecord again = stored[1]; // the middle one, read again
    again.reading = 18.5;
    TrialRecord fresh = trial(40, QStringLiteral("S235"), 1000, 1070);
    fresh.reading = 30;
    const Springback::Combination group{40, 500, 60, QStringLiteral("S235")};

    TrialListModel model;
    model.show([&]() -> TrialLog & { return log; }, {fresh, again}, {group, {}});
    QCOMPARE(model.rowCount(), 4);
    QList<double> readings;
    for (int row = 0; row < model.rowCount(); ++row)
        readings << model.record(row)->reading;
    QCOMPARE(readings, (QList<double>{30, 19, 18.5, 17}));
    QCOMPARE(model.all().size(), 4);

    const QList<TrialRecord> pieces = GroupAdvice::trialsOf(log, {again, fresh}, group);
    readings.clear();
    for (const TrialRecord &piece : pieces)
        readings << piece.reading;
    QCOMPARE(readings, (QList<double>{30, 18.5, 19, 17}));
}

ARCOVAN_GUI_TEST_MAIN(TestTrialPages)
#include "tst_trialpages.moc"
