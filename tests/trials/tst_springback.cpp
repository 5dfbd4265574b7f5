#include "csvreader.h"
#include "springback.h"
#include "trialcsv.h"

#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(TrialRecord)
Q_DECLARE_METATYPE(NumberFormat)

namespace {

TrialRecord trial(double asked, double achieved, double material = 40, double shaft = 500, double rolls = 60)
{
    TrialRecord record;
    record.material = material;
    record.shaftDistance = shaft;
    record.rolls = rolls;
    record.radiusAsked = asked;
    record.radiusAchieved = achieved;
    return record;
}

// A piece of the material size 40 bent at this radius whose centre line,
// 20 mm inside it, springs back by this curvature.
double achievedFor(double asked, double curvatureLost)
{
    return 1 / (1 / (asked - 20) - curvatureLost) + 20;
}

const Springback::Combination Job{40, 500, 60, {}};

} // namespace

// The springback advice as formulas: what trials of a constant curvature
// lost advise, how the median holds against an outlier, which records the
// advice leaves out, and the CSV export.
class TestSpringback : public QObject
{
    Q_OBJECT

private slots:
    void adviceReproducesTheWantedRadius_data();
    void adviceReproducesTheWantedRadius();
    void medianHoldsAgainstOneOutlier_data();
    void medianHoldsAgainstOneOutlier();
    void badRecordsAreLeftOut_data();
    void badRecordsAreLeftOut();
    void whenThereIsNoAdvice_data();
    void whenThereIsNoAdvice();
    void combinationMatchesToTheTenThousandth_data();
    void combinationMatchesToTheTenThousandth();
    void csvFollowsTheNumberFormat_data();
    void csvFollowsTheNumberFormat();
    void evenCountTakesTheMeanOfTheMiddleTwo();
    void materialKindsFormGroups_data();
    void materialKindsFormGroups();
    void radiusReallySetBeatsTheRadiusAsked();
    void radiusSetOfARecord_data();
    void radiusSetOfARecord();
    void csvOrderNumbersStayText_data();
    void csvOrderNumbersStayText();
};

void TestSpringback::adviceReproducesTheWantedRadius_data()
{
    QTest::addColumn<double>("curvatureLost"); // 1/mm
    QTest::addColumn<double>("shaft");
    // Radii from twice the shaft distance to 50 m, at each springback a
    // bar can have that is still bent at 50 m (1/50000 = 2e-5 per mm).
    for (double lost : {0.0, 1e-7, 2e-6, 1.5e-5, 1.99e-5}) {
        for (double shaft : {250.0, 500.0, 1250.0})
            QTest::addRow("dk %g/mm, shaft distance %g", lost, shaft) << lost << shaft;
    }
}

void TestSpringback::adviceReproducesTheWantedRadius()
{
    QFETCH(double, curvatureLost);
    QFETCH(double, shaft);
    // Trials anywhere in the range, the advice everywhere in it.
    QList<TrialRecord> trials;
    for (double asked : {2 * shaft, 3000.0, 20000.0})
        trials << trial(asked, achievedFor(asked, curvatureLost), 40, shaft, 60);
    const Springback::Combination job{40, shaft, 60, {}};
    for (double wanted = 2 * shaft; wanted <= 50000; wanted *= 1.07) {
        const Springback::Advice advice = Springback::advise(trials, job, wanted);
        QCOMPARE(advice.status, Springback::Advice::Status::Given);
        QCOMPARE(advice.trials, 3);
        QVERIFY(advice.radiusToAsk <= wanted * (1 + 1e-12));
        const double comesOut = achievedFor(advice.radiusToAsk, curvatureLost);
        QVERIFY2(std::abs(comesOut - wanted) < 1e-6 * wanted, qPrintable(QString::number(wanted)));
        QVERIFY(std::abs(advice.radiusSpread) < 1e-6 * wanted);
    }
    // 50 m itself.
    const Springback::Advice last = Springback::advise(trials, job, 50000);
    QVERIFY(std::abs(achievedFor(last.radiusToAsk, curvatureLost) - 50000) < 0.05);
}

void TestSpringback::medianHoldsAgainstOneOutlier_data()
{
    QTest::addColumn<double>("outlier"); // the wrong trial's radius achieved
    QTest::newRow("a reading much too small: 5 m") << 5000.0;
    QTest::newRow("a reading much too large: 300 mm") << 300.0;
    QTest::newRow("a piece that did not spring back: 1500 mm") << 1500.0;
}

void TestSpringback::medianHoldsAgainstOneOutlier()
{
    QFETCH(double, outlier);
    const double lost = 4e-5;
    QList<TrialRecord> trials;
    for (double asked : {900.0, 1100.0, 1300.0, 2000.0})
        trials << trial(asked, achievedFor(asked, lost));
    trials.insert(2, trial(1500, outlier));
    const Springback::Advice advice = Springback::advise(trials, Job, 1000);
    QCOMPARE(advice.status, Springback::Advice::Status::Given);
    QCOMPARE(advice.trials, 5);
    // The median is one of the four good trials, whatever the fifth says.
    QVERIFY(std::abs(advice.curvature - lost) < 1e-12);
    QVERIFY(std::abs(achievedFor(advice.radiusToAsk, lost) - 1000) < 1e-6);
    // An outlier leaves the median deviation alone too.
    QVERIFY(advice.spread < 1e-12);
}

void TestSpringback::badRecordsAreLeftOut_data()
{
    QTest::addColumn<TrialRecord>("bad");
    const double nan = TrialRecord::None;
    QTest::newRow("radius asked does not read") << trial(nan, 1000);
    QTest::newRow("radius achieved does not read") << trial(1000, nan);
    QTest::newRow("radius asked zero") << trial(0, 1000);
    QTest::newRow("radius achieved zero") << trial(1000, 0);
    QTest::newRow("radius asked negative") << trial(-1000, 1000);
    QTest::newRow("radius achieved negative") << trial(1000, -1961.25);
    QTest::newRow("radius asked infinite") << trial(qInf(), 1000);
    QTest::newRow("radius asked subnormal: dk not finite") << trial(1e-310, 1000);
}

void TestSpringback::badRecordsAreLeftOut()
{
    QFETCH(TrialRecord, bad);
    QVERIFY(std::isnan(Springback::curvatureLost(bad)));
    QList<TrialRecord> trials{bad, bad};
    for (double asked : {900.0, 1100.0, 1300.0})
        trials << trial(asked, achievedFor(asked, 4e-5));
    const Springback::Advice advice = Springback::advise(trials, Job, 1000);
    QCOMPARE(advice.status, Springback::Advice::Status::Given);
    QCOMPARE(advice.trials, 3);
    QCOMPARE(advice.leftOut, 2);
    QVERIFY(std::abs(achievedFor(advice.radiusToAsk, 4e-5) - 1000) < 1e-6);
    // Two good trials and the bad ones are not enough.
    trials.removeLast();
    const Springback::Advice fewer = Springback::advise(trials, Job, 1000);
    QCOMPARE(fewer.status, Springback::Advice::Status::TooFewTrials);
    QCOMPARE(fewer.trials, 2);
    QCOMPARE(fewer.leftOut, 2);
}

void TestSpringback::whenThereIsNoAdvice_data()
{
    QTest::addColumn<QList<double>>("achieved"); // for radii asked 900, 1100, 1300 ...
    QTest::addColumn<double>("wanted");
    QTest::addColumn<int>("status");
    using Status = Springback::Advice::Status;
    const auto good = [](double asked) { return achievedFor(asked, 4e-5); };
    QTest::newRow("no trial") << QList<double>{} << 1000.0 << int(Status::TooFewTrials);
    QTest::newRow("two trials") << QList<double>{good(900), good(1100)} << 1000.0 << int(Status::TooFewTrials);
    QTest::newRow("three trials that disagree in sign")
        << QList<double>{achievedFor(900, 4e-5), achievedFor(1100, -6e-5), achievedFor(1300, 1e-6)} << 1000.0
        << int(Status::TooWideSpread);
    QTest::newRow("wanted radius zero") << QList<double>{good(900), good(1100), good(1300)} << 0.0
                                        << int(Status::NoRadius);
    QTest::newRow("wanted radius does not read") << QList<double>{good(900), good(1100), good(1300)}
                                                 << TrialRecord::None << int(Status::NoRadius);
    // Pieces that came out tighter than asked: asking wider is limited by
    // nothing, but a wanted radius that needs a curvature of 0 or less is.
    QTest::newRow("springing in: wanted 20 m needs no curvature at all")
        << QList<double>{achievedFor(900, -6e-5), achievedFor(1100, -6e-5), achievedFor(1300, -6e-5)} << 20000.0
        << int(Status::OutOfReach);
    // The centre line 171 asks for 1 / (1/171 + 4e-5) = 169.84, the sheet's
    // radius 189.84, and 189.84 + 60 does not reach 500 / 2.
    QTest::newRow("advised radius too tight for the rolls to reach")
        << QList<double>{good(900), good(1100), good(1300)} << 191.0 << int(Status::OutOfReach);
    QTest::newRow("wanted radius that the rolls just reach once asked")
        << QList<double>{good(900), good(1100), good(1300)} << 195.0 << int(Status::Given);
    QTest::newRow("three good trials") << QList<double>{good(900), good(1100), good(1300)} << 1000.0
                                       << int(Status::Given);
}

void TestSpringback::whenThereIsNoAdvice()
{
    QFETCH(QList<double>, achieved);
    QFETCH(double, wanted);
    QFETCH(int, status);
    QList<TrialRecord> trials;
    double asked = 900;
    for (double radius : achieved) {
        trials << trial(asked, radius);
        asked += 200;
    }
    const Springback::Advice advice = Springback::advise(trials, Job, wanted);
    QCOMPARE(int(advice.status), status);
    QCOMPARE(std::isfinite(advice.radiusToAsk), status == int(Springback::Advice::Status::Given));
}

void TestSpringback::combinationMatchesToTheTenThousandth_data()
{
    QTest::addColumn<double>("material");
    QTest::addColumn<double>("shaft");
    QTest::addColumn<double>("rolls");
    QTest::addColumn<bool>("matches");
    QTest::newRow("the same") << 40.0 << 500.0 << 60.0 << true;
    QTest::newRow("shaft distance 500.00004") << 40.0 << 500.00004 << 60.0 << true;
    QTest::newRow("shaft distance 500.0001") << 40.0 << 500.0001 << 60.0 << false;
    QTest::newRow("other material") << 30.0 << 500.0 << 60.0 << false;
    QTest::newRow("other rolls") << 40.0 << 500.0 << 80.0 << false;
    QTest::newRow("material missing") << TrialRecord::None << 500.0 << 60.0 << false;
}

void TestSpringback::combinationMatchesToTheTenThousandth()
{
    QFETCH(double, material);
    QFETCH(double, shaft);
    QFETCH(double, rolls);
    QFETCH(bool, matches);
    QCOMPARE(Job.matches(trial(1000, 1040, material, shaft, rolls)), matches);
    const Springback::Combination incomplete{40, TrialRecord::None, 60, {}};
    QVERIFY(!incomplete.matches(trial(1000, 1040, material, shaft, rolls)));
}

void TestSpringback::csvFollowsTheNumberFormat_data()
{
    QTest::addColumn<NumberFormat>("format");
    QTest::addColumn<QString>("row");
    // The springback in 1/m of the centre line, 20 mm inside the radii:
    // 1000 / 980 - 1000 / 1021.67 = 0.0416.
    QTest::newRow("decimal point") << NumberFormat::point()
                                   << "2026-03-02 07:05:09,\"A-17, \"\"left\"\"\",40,500,60,200,10,1000,29.9,17.5,"
                                      "1041.67,-3.7,0.0416,S235 tube 40x3,east,1000,\"H 4711;B\"";
    QTest::newRow("decimal comma") << NumberFormat::comma()
                                   << "2026-03-02 07:05:09;\"A-17, \"\"left\"\"\";40;500;60;200;10;1000;29,9;17,5;"
                                      "1041,67;-3,7;0,0416;S235 tube 40x3;east;1000;\"H 4711;B\"";
}

void TestSpringback::csvFollowsTheNumberFormat()
{
    QFETCH(NumberFormat, format);
    QFETCH(QString, row);
    TrialRecord record = trial(1000, 1041.67);
    record.taken = QDateTime(QDate(2026, 3, 2), QTime(7, 5, 9));
    record.order = QStringLiteral("A-17, \"left\"");
    record.bridgeLength = 200;
    record.deduction = 10;
    record.directAdjustment = 29.9;
    record.reading = 17.5;
    record.correction = -3.7;
    record.materialName = QStringLiteral("S235 tube 40x3");
    record.station = QStringLiteral("east");
    record.radiusSet = 1000;
    // A delivery holding a separator is quoted, whichever the format.
    record.delivery = QStringLiteral("H 4711;B");
    TrialRecord bad = trial(TrialRecord::None, 1000);
    const QStringList lines = TrialCsv::write({record, bad}, format).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 4); // title, two records, the empty end
    QCOMPARE(lines[0].count(TrialCsv::separator(format)), 16);
    QCOMPARE(lines[1], row);
    QVERIFY(lines[2].contains(TrialCsv::separator(format) + QStringLiteral("left out") + TrialCsv::separator(format)));
}

void TestSpringback::evenCountTakesTheMeanOfTheMiddleTwo()
{
    QCOMPARE(Springback::median({4, 1, 3, 2}), 2.5);
    QCOMPARE(Springback::median({1e-5, 9e-5}), 5e-5);
    // Four trials with four springbacks: the advice takes the mean of the
    // middle two, 3e-5 and 5e-5, not either of them.
    QList<TrialRecord> trials;
    double asked = 900;
    for (double lost : {1e-5, 3e-5, 5e-5, 7e-5}) {
        trials << trial(asked, achievedFor(asked, lost));
        asked += 200;
    }
    const Springback::Advice advice = Springback::advise(trials, Job, 1000);
    QCOMPARE(int(advice.status), int(Springback::Advice::Status::Given));
    QVERIFY(std::abs(advice.curvature - 4e-5) < 1e-12);
    QVERIFY(std::abs(achievedFor(advice.radiusToAsk, 4e-5) - 1000) < 1e-6);
}

void TestSpringback::radiusReallySetBeatsTheRadiusAsked()
{
    // The sheet still shows 800, but the operator typed a deeper descent
    // that set the machine to 700: the piece sprang back from 700.
    TrialRecord typed = trial(800, achievedFor(700, 5e-5));
    typed.radiusSet = 700;
    QVERIFY(std::abs(Springback::curvatureLost(typed) - 5e-5) < 1e-12);
    // A record of an older log knows only the radius asked.
    const TrialRecord older = trial(800, achievedFor(800, 5e-5));
    QVERIFY(std::abs(Springback::curvatureLost(older) - 5e-5) < 1e-12);
}

void TestSpringback::radiusSetOfARecord_data()
{
    QTest::addColumn<double>("radiusSet");  // as the record keeps it
    QTest::addColumn<double>("descent");    // txtdz on shaft distance 500 and rolls 60
    QTest::addColumn<double>("expected");   // NaN: none, the record is left out
    const double none = TrialRecord::None;
    QTest::newRow("kept: the radius set") << 700.0 << 29.9 << 700.0;
    QTest::newRow("an older log's record: the radius asked") << none << 29.9 << 800.0;
    QTest::newRow("an older log's record without a descent: the radius asked") << none << none << 800.0;
    QTest::newRow("descent 0 typed by hand: none") << none << 0.0 << none;
    QTest::newRow("descent below 0 typed by hand: none") << none << -2.0 << none;
    // On these rolls the arc touches both lower rolls down to S = a = 250,
    // a descent Z = S * a / (a + Rr) = 201.6.
    QTest::newRow("descent deeper than the rolls hold: none") << none << 250.0 << none;
}

// The radius a trial was bent at: never the radius asked where the descent
// on record sets no radius.
void TestSpringback::radiusSetOfARecord()
{
    QFETCH(double, radiusSet);
    QFETCH(double, descent);
    QFETCH(double, expected);
    TrialRecord record = trial(800, achievedFor(800, 5e-5));
    record.radiusSet = radiusSet;
    record.directAdjustment = descent;
    const double set = Springback::radiusSet(record);
    if (std::isnan(expected)) {
        QVERIFY2(std::isnan(set), qPrintable(QString::number(set)));
        QVERIFY(std::isnan(Springback::curvatureLost(record)));
        QCOMPARE(Springback::advise({record, record, record}, Job, 1000).leftOut, 3);
    } else {
        QCOMPARE(set, expected);
        QVERIFY(std::isfinite(Springback::curvatureLost(record)));
    }
}

void TestSpringback::materialKindsFormGroups_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("trial");
    QTest::addColumn<bool>("matches");
    QTest::newRow("both without a name") << "" << "" << true;
    QTest::newRow("the same name") << "S235 tube 42.4x2.6" << "S235 tube 42.4x2.6" << true;
    QTest::newRow("case and outer blanks do not count") << "s235 TUBE 42.4x2.6" << " S235 tube 42.4x2.6 " << true;
    QTest::newRow("another steel of the same size") << "S235 tube 40x3" << "S355 tube 40x3" << false;
    QTest::newRow("a named job does not take unnamed trials") << "S235 tube 40x3" << "" << false;
    QTest::newRow("an unnamed job does not take named trials") << "" << "S235 tube 40x3" << false;
}

void TestSpringback::materialKindsFormGroups()
{
    QFETCH(QString, job);
    QFETCH(QString, trial);
    QFETCH(bool, matches);
    TrialRecord record = ::trial(1000, 1040);
    record.materialName = trial;
    const Springback::Combination combination{40, 500, 60, job};
    QCOMPARE(combination.matches(record), matches);
}

void TestSpringback::csvOrderNumbersStayText_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("cell"); // as written
    QTest::newRow("a formula") << "=HYPERLINK(\"http://x\")" << "\"'=HYPERLINK(\"\"http://x\"\")\"";
    QTest::newRow("a sum") << "+1+1" << "\"'+1+1\"";
    QTest::newRow("a minus") << "-12" << "\"'-12\"";
    QTest::newRow("an at") << "@A1" << "\"'@A1\"";
    QTest::newRow("a tab") << "\tA1" << "\"'\tA1\"";
    QTest::newRow("an apostrophe") << "'A1" << "\"''A1\"";
    QTest::newRow("plain") << "A-17" << "A-17";
}

void TestSpringback::csvOrderNumbersStayText()
{
    QFETCH(QString, order);
    QFETCH(QString, cell);
    TrialRecord record = trial(1000, 1041.67);
    record.order = order;
    record.correction = -3.7;
    const QString csv = TrialCsv::write({record}, NumberFormat::point());
    const QStringList cells = csv.split(QStringLiteral("\r\n")).value(1).split(u',');
    QCOMPARE(cells.value(1), cell);
    QCOMPARE(cells.value(11), "-3.7"); // a number stays a number
    CsvReader reader(csv.toUtf8(), NumberFormat::point());
    while (reader.readRows(10)) { }
    QCOMPARE(reader.table().rows.value(0).value(1), order);
}

QTEST_GUILESS_MAIN(TestSpringback)
#include "tst_springback.moc"
