#include "deliveryfit.h"
#include "groupadvice.h"
#include "grouptrial.h"
#include "numberformat.h"
#include "triallog.h"
#include "tubemachine.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

constexpr double TableYield = 235;

Material tube40x3()
{
    return {QStringLiteral("S235 tube 40 \u00d7 3"), TubeMachine::E, TableYield,
            {Section::Kind::Tube, 40, Section::None, 3}};
}

const Springback::Combination Group{40, 500, 60, QStringLiteral("S235 tube 40 \u00d7 3")};

// A piece of the delivery bent at the radius set, as the gauge reads it:
// the radius achieved on the simulated machine to 0.01 mm.
TrialRecord bent(const TubeMachine &machine, double set, const QString &delivery)
{
    return groupTrial(Group, set, std::round(machine.released(set) * 100) / 100, delivery);
}

// The radius to set on the simulated machine that gives the radius wanted:
// by bisection on the machine itself.
double setOnMachine(const TubeMachine &machine, double wanted)
{
    double low = 0.5 * wanted, high = wanted;
    for (int i = 0; i < 60; ++i) {
        const double middle = (low + high) / 2;
        (machine.released(middle) > wanted ? high : low) = middle;
    }
    return (low + high) / 2;
}

// The band the advice line states, in mm; NaN without one.
double statedBand(const QString &text)
{
    static const QRegularExpression band(QStringLiteral("\u00b1 ([0-9.]+) mm (their spread|at yield)"));
    const QRegularExpressionMatch match = band.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : NAN;
}

// The radius to set by hand from the trials alone: each trial's curvature
// lost on the centre line, 1/(R_set - T/2) - 1/(R_achieved - T/2), their
// median, and the centre line 1 / (1/(R - T/2) + median) + T/2; NaN for a
// trial without a radius achieved, which gives none.
double byHand(const QList<TrialRecord> &trials, double wanted)
{
    const double half = Group.material / 2;
    QList<double> lost;
    for (const TrialRecord &trial : trials) {
        if (trial.radiusAchieved > 0)
            lost.append(1 / (trial.radiusSet - half) - 1 / (trial.radiusAchieved - half));
    }
    std::sort(lost.begin(), lost.end());
    const qsizetype n = lost.size();
    const double median = n % 2 ? lost[n / 2] : (lost[n / 2 - 1] + lost[n / 2]) / 2;
    return 1 / (1 / (wanted - half) + median) + half;
}

} // namespace

// Which trials advise for the job's delivery, and the band of the
// deliveries, against a ring roller simulated apart from the program.
class TestDeliveryFit : public QObject
{
    Q_OBJECT

private slots:
    void trialsChosen_data();
    void trialsChosen();
    void bandOfTheDeliveries_data();
    void bandOfTheDeliveries();
    void trialsAloneSayWhose_data();
    void trialsAloneSayWhose();
    void namesStayAsTyped_data();
    void namesStayAsTyped();
    void trialsAloneLearnOnAcrossDeliveries_data();
    void trialsAloneLearnOnAcrossDeliveries();
    void trialsAloneFindOlderTrialsOfTheDelivery_data();
    void trialsAloneFindOlderTrialsOfTheDelivery();
    void firstTrialWaitingWhileTheLogIsLocked_data();
    void firstTrialWaitingWhileTheLogIsLocked();
};

void TestDeliveryFit::trialsChosen_data()
{
    // The deliveries of the group's trials, newest first; the job's; which
    // case; the trials chosen by their place; the deliveries named there.
    QTest::addColumn<QStringList>("trials");
    QTest::addColumn<QString>("job");
    QTest::addColumn<int>("which");
    QTest::addColumn<QList<int>>("chosen");
    QTest::addColumn<int>("deliveries");
    using C = DeliveryFit::Case;
    QTest::newRow("no delivery on the job: all") << QStringList{"A", "B", ""} << "" << int(C::AllTrials)
                                                 << QList<int>{0, 1, 2} << 2;
    QTest::newRow("blanks on the job are none") << QStringList{"A", "B"} << "   " << int(C::AllTrials)
                                                << QList<int>{0, 1} << 2;
    QTest::newRow("the job's own") << QStringList{"A", "B", "A"} << "A" << int(C::OwnTrials) << QList<int>{0, 2} << 1;
    QTest::newRow("case and outer blanks aside") << QStringList{"a ", "B", " A"} << "  A" << int(C::OwnTrials)
                                                 << QList<int>{0, 2} << 1;
    QTest::newRow("inner blanks count") << QStringList{"A 1", "A1"} << "A1" << int(C::OwnTrials) << QList<int>{1} << 1;
    QTest::newRow("a longer number is another delivery") << QStringList{"A1", "A"} << "A" << int(C::OwnTrials)
                                                         << QList<int>{1} << 1;
    QTest::newRow("no trial of it: every delivery's") << QStringList{"A", "B", "b"} << "C"
                                                      << int(C::OtherDeliveries) << QList<int>{0, 1, 2} << 2;
    QTest::newRow("only trials without a delivery") << QStringList{"", ""} << "C" << int(C::OtherDeliveries)
                                                    << QList<int>{0, 1} << 0;
    QTest::newRow("no trials at all") << QStringList{} << "C" << int(C::OtherDeliveries) << QList<int>{} << 0;
}

void TestDeliveryFit::trialsChosen()
{
    QFETCH(QStringList, trials);
    QFETCH(QString, job);
    QFETCH(int, which);
    QFETCH(QList<int>, chosen);
    QFETCH(int, deliveries);
    QList<TrialRecord> records;
    for (qsizetype i = 0; i < trials.size(); ++i) {
        TrialRecord record;
        record.id = i + 1;
        record.delivery = trials[i];
        records.append(record);
    }
    const DeliveryFit::Choice choice = DeliveryFit::choose(records, job);
    QCOMPARE(int(choice.which), which);
    QList<int> places;
    for (const TrialRecord &record : choice.trials)
        places << int(record.id - 1);
    QCOMPARE(places, chosen);
    QCOMPARE(choice.deliveries, deliveries);
}

void TestDeliveryFit::bandOfTheDeliveries_data()
{
    // The deliveries' yield strengths over the table's, three trials each
    // at 800, 1000 and 1400 mm; the radius wanted for a delivery without
    // trials yet.
    QTest::addColumn<QList<double>>("yields");
    QTest::addColumn<double>("wanted");
    QTest::newRow("two deliveries 20 % apart, 1000") << QList<double>{1.1, 0.9} << 1000.0;
    QTest::newRow("three deliveries, 1200") << QList<double>{1.05, 1.2, 0.95} << 1200.0;
    QTest::newRow("three deliveries, 2500") << QList<double>{1.05, 1.2, 0.95} << 2500.0;
    QTest::newRow("two close deliveries, 600") << QList<double>{1.0, 1.04} << 600.0;
    QTest::newRow("one delivery: the table's band around its fit") << QList<double>{1.15} << 1000.0;
}

// The band of a delivery without trials: the radii to set on the simulated
// machines of the weakest and the strongest delivery for the radius wanted,
// half their distance; with one delivery, those of its yield strength
// ± 15 %. The fit between them is the median trial's.
void TestDeliveryFit::bandOfTheDeliveries()
{
    QFETCH(QList<double>, yields);
    QFETCH(double, wanted);
    QList<TrialRecord> trials;
    for (qsizetype d = 0; d < yields.size(); ++d) {
        const TubeMachine machine(yields[d] * TableYield);
        for (const double set : {800.0, 1000.0, 1400.0})
            trials.prepend(bent(machine, set, QStringLiteral("H-%1").arg(d)));
    }
    const Material material = tube40x3();
    const DeliveryFit::Result result = DeliveryFit::fit(material, trials, Group, QStringLiteral("H-new"));
    QCOMPARE(result.choice.which, DeliveryFit::Case::OtherDeliveries);
    QCOMPARE(result.fit.trials, int(trials.size()));
    QCOMPARE(result.deliveriesFitted, int(yields.size()));
    const auto [weakest, strongest] = std::minmax_element(yields.cbegin(), yields.cend());
    double low = *weakest, high = *strongest;
    if (yields.size() == 1) {
        low = *weakest * 0.85;
        high = *weakest * 1.15;
    }
    // The factors the trials tell are those of the machines, to the gauge.
    QVERIFY2(std::abs(result.lowFactor / low - 1) < 0.01, qPrintable(QString::number(result.lowFactor)));
    QVERIFY2(std::abs(result.highFactor / high - 1) < 0.01, qPrintable(QString::number(result.highFactor)));

    const double expected
        = std::abs(setOnMachine(TubeMachine(low * TableYield), wanted) - setOnMachine(TubeMachine(high * TableYield), wanted))
          / 2;
    const RadiusAdvice advice = GroupAdvice(Group, trials, material, QStringLiteral("H-new"))
                                    .adviceFor(QString::number(wanted), NumberFormat::point());
    const double stated = statedBand(advice.text);
    QVERIFY2(std::abs(stated - expected) <= std::max(0.5, 0.03 * expected),
             qPrintable(QStringLiteral("%1 stated, %2 on the machines\n%3").arg(stated).arg(expected).arg(advice.text)));
    QVERIFY2(advice.text.contains(QStringLiteral("no trial of delivery H-new yet: estimate from ")), qPrintable(advice.text));
    if (yields.size() >= 2)
        QVERIFY2(advice.text.contains(QStringLiteral("corrected by %1 trials of %2 other deliveries, \u00b1 ")
                                          .arg(trials.size())
                                          .arg(yields.size())),
                 qPrintable(advice.text));
    else
        QVERIFY2(advice.text.contains(QStringLiteral("corrected by 3 earlier trials, \u00b1 ")), qPrintable(advice.text));

    // The job's delivery among them: its own trials alone, whatever the others.
    const DeliveryFit::Result own = DeliveryFit::fit(material, trials, Group, QStringLiteral(" h-0"));
    QCOMPARE(own.choice.which, DeliveryFit::Case::OwnTrials);
    QCOMPARE(own.fit.trials, 3);
    QVERIFY2(std::abs(own.fit.yieldFactor / yields[0] - 1) < 0.01, qPrintable(QString::number(own.fit.yieldFactor)));
}

void TestDeliveryFit::trialsAloneSayWhose_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<int>("trials"); // that advise
    QTest::addColumn<QString>("says");
    QTest::newRow("no delivery") << "" << 6 << "6 trials of S235 tube 40 \u00d7 3, spread";
    QTest::newRow("the job's delivery") << "h-1" << 3 << "\nfrom the trials of delivery h-1";
    QTest::newRow("a delivery without trials") << "H-9" << 6
                                               << "\nno trial of delivery H-9 yet: from the trials of every delivery";
}

// Without the material in the table the trials alone advise: from those
// of the job's delivery, else from all, and the line says whose.
void TestDeliveryFit::trialsAloneSayWhose()
{
    QFETCH(QString, job);
    QFETCH(int, trials);
    QFETCH(QString, says);
    QList<TrialRecord> made;
    for (int d = 0; d < 2; ++d) {
        const TubeMachine machine((d == 0 ? 1.15 : 0.9) * TableYield);
        for (const double set : {900.0, 1000.0, 1100.0})
            made.prepend(bent(machine, set, QStringLiteral("H-%1").arg(d)));
    }
    const RadiusAdvice advice = GroupAdvice(Group, made, std::nullopt, job).adviceFor(QStringLiteral("1000"), NumberFormat::point());
    QVERIFY2(advice.text.contains(says), qPrintable(advice.text));
    QVERIFY2(advice.text.contains(QStringLiteral("%1 trials of S235").arg(trials)), qPrintable(advice.text));
    if (job.isEmpty())
        QVERIFY2(!advice.text.contains(QStringLiteral("delivery")), qPrintable(advice.text));
    // With the job's delivery, its own machine's piece: the radius to set
    // is the one that gives 1000 there, within the gauge's reach.
    if (trials == 3) {
        const double onMachine = setOnMachine(TubeMachine(0.9 * TableYield), 1000);
        QVERIFY2(std::abs(advice.radiusToAsk.toDouble() - onMachine) < 2, qPrintable(advice.text));
    }
}

void TestDeliveryFit::namesStayAsTyped_data()
{
    QTest::addColumn<QString>("delivery");
    QTest::addColumn<int>("trials");
    QTest::newRow("per cent signs, one trial") << "B%2 %1" << 1;
    QTest::newRow("per cent signs, two trials") << "%3%2" << 2;
    QTest::newRow("per cent signs, three trials") << "L%4/%1" << 3;
}

// A delivery holding what looks like a place of the line's figures is
// shown as typed, and the figures stay in their places.
void TestDeliveryFit::namesStayAsTyped()
{
    QFETCH(QString, delivery);
    QFETCH(int, trials);
    const TubeMachine machine(1.1 * TableYield);
    QList<TrialRecord> made;
    for (int i = 0; i < trials; ++i)
        made.prepend(bent(machine, 900 + 100 * i, delivery));
    const QString text = GroupAdvice(Group, made, tube40x3(), delivery).adviceFor(QStringLiteral("1000"), NumberFormat::point()).text;
    const QString line = trials == 1 ? QStringLiteral("estimate from S235 tube 40 \u00d7 3, corrected by 1 trial of delivery %1")
                                     : QStringLiteral("estimate from S235 tube 40 \u00d7 3%1 corrected by %2 trials of delivery ")
                                           .arg(trials == 2 ? QStringLiteral(",") : QString())
                                           .arg(trials);
    QVERIFY2(text.contains(trials == 1 ? line.arg(delivery) : line + delivery), qPrintable(text));
}

void TestDeliveryFit::trialsAloneLearnOnAcrossDeliveries_data()
{
    // Three pieces of delivery A (15 % strong), then some of B (10 % weak)
    // as the log keeps them; the delivery on the job; how many of B's give
    // no curvature (no radius achieved); whether B's own advise.
    QTest::addColumn<int>("ofB");
    QTest::addColumn<QString>("job");
    QTest::addColumn<int>("unread");
    QTest::addColumn<bool>("own");
    QTest::newRow("1 of B: every delivery's") << 1 << "B" << 0 << false;
    QTest::newRow("2 of B: every delivery's") << 2 << "B" << 0 << false;
    QTest::newRow("3 of B: B's own") << 3 << "B" << 0 << true;
    QTest::newRow("4 of B: B's own") << 4 << "B" << 0 << true;
    QTest::newRow("1 of B typed in other case with blanks") << 1 << "  b " << 0 << false;
    QTest::newRow("3 of B typed in other case with blanks") << 3 << " b" << 0 << true;
    QTest::newRow("3 of B, one without a reading") << 3 << "B" << 1 << false;
    QTest::newRow("4 of B, one without a reading") << 4 << "B" << 1 << true;
}

// Without the material in the table the trials alone advise, from three
// on: a new delivery with one or two trials goes on from the group's
// newest of every delivery, and says so, until it has three of its own.
// The radius to set checked by hand from the trials that advise.
void TestDeliveryFit::trialsAloneLearnOnAcrossDeliveries()
{
    QFETCH(int, ofB);
    QFETCH(QString, job);
    QFETCH(int, unread);
    QFETCH(bool, own);
    const TubeMachine a(1.15 * TableYield);
    const TubeMachine b(0.9 * TableYield);
    QList<TrialRecord> made;
    for (const double set : {900.0, 1000.0, 1100.0})
        made.prepend(bent(a, set, QStringLiteral("A")));
    QList<TrialRecord> ofDelivery;
    for (int i = 0; i < ofB; ++i) {
        TrialRecord piece = bent(b, 850 + 100 * i, QStringLiteral("B"));
        if (i < unread)
            piece.radiusAchieved = TrialRecord::None;
        made.prepend(piece);
        ofDelivery.prepend(piece);
    }
    const RadiusAdvice advice
        = GroupAdvice(Group, made, std::nullopt, job).adviceFor(QStringLiteral("1000"), NumberFormat::point());
    const QString name = job.trimmed();
    const int usable = (own ? ofB : 3 + ofB) - unread;
    QVERIFY2(advice.text.contains(QStringLiteral("\n%1 trials of S235 tube 40 \u00d7 3, spread").arg(usable)),
             qPrintable(advice.text));
    QVERIFY2(advice.text.contains(own ? QStringLiteral("\nfrom the trials of delivery %1").arg(name)
                                      : QStringLiteral("\ntoo few trials of delivery %1 yet: from the trials of every "
                                                       "delivery")
                                            .arg(name)),
             qPrintable(advice.text));
    QVERIFY2(advice.text.contains(QStringLiteral("(records left out: %1)").arg(unread)) == (unread > 0),
             qPrintable(advice.text));
    const double expected = byHand(own ? ofDelivery : made, 1000);
    QVERIFY2(std::abs(advice.radiusToAsk.toDouble() - expected) < 0.006,
             qPrintable(QStringLiteral("%1 by hand\n%2").arg(expected).arg(advice.text)));
    // From B's own, the piece of B's machine lands at 1000 within the gauge.
    if (own)
        QVERIFY2(std::abs(advice.radiusToAsk.toDouble() - setOnMachine(b, 1000)) < 2, qPrintable(advice.text));

    // The estimate keeps to the delivery's own from its first trial.
    const QString estimate
        = GroupAdvice(Group, made, tube40x3(), job).adviceFor(QStringLiteral("1000"), NumberFormat::point()).text;
    QVERIFY2(estimate.contains(QStringLiteral("of delivery %1").arg(name)) && !estimate.contains(QStringLiteral("every")),
             qPrintable(estimate));
}

void TestDeliveryFit::trialsAloneFindOlderTrialsOfTheDelivery_data()
{
    // Pieces of delivery B, then 30 of A in the log; B on the job.
    QTest::addColumn<int>("ofB");
    QTest::addColumn<QString>("job");
    QTest::newRow("1 of B under 30 of A") << 1 << "B";
    QTest::newRow("2 of B under 30 of A, typed in lower case") << 2 << "b ";
    QTest::newRow("3 of B under 30 of A") << 3 << "B";
}

// B's pieces older than the group's newest 25 still come from the log,
// once each beside those 25: with fewer than three of B the 25 of every
// delivery advise, with three B's own.
void TestDeliveryFit::trialsAloneFindOlderTrialsOfTheDelivery()
{
    QFETCH(int, ofB);
    QFETCH(QString, job);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TrialLog log(dir.filePath(QStringLiteral("trials.sqlite")));
    const TubeMachine a(1.15 * TableYield);
    const TubeMachine b(0.9 * TableYield);
    QList<TrialRecord> ofDelivery;
    QList<TrialRecord> newestA;
    for (int i = 0; i < ofB; ++i) {
        TrialRecord piece = bent(b, 900 + 100 * i, QStringLiteral("B"));
        QVERIFY(log.append(piece));
        ofDelivery.prepend(piece);
    }
    for (int i = 0; i < 30; ++i) {
        TrialRecord piece = bent(a, 800 + 20 * i, QStringLiteral("A"));
        QVERIFY(log.append(piece));
        newestA.prepend(piece);
    }
    newestA = newestA.mid(0, GroupAdvice::TrialsRead);
    const QList<TrialRecord> read = GroupAdvice::trialsOf(log, {}, Group, job);
    QCOMPARE(read.size(), GroupAdvice::TrialsRead + ofB);
    QList<qint64> ids;
    for (const TrialRecord &trial : read) {
        QVERIFY(!ids.contains(trial.id));
        ids.append(trial.id);
    }
    for (const TrialRecord &trial : std::as_const(newestA))
        QVERIFY(ids.contains(trial.id));
    for (const TrialRecord &trial : std::as_const(ofDelivery))
        QVERIFY(ids.contains(trial.id));

    const bool own = ofB >= Springback::TrialsNeeded;
    const RadiusAdvice advice
        = GroupAdvice(Group, read, std::nullopt, job).adviceFor(QStringLiteral("1000"), NumberFormat::point());
    QVERIFY2(advice.text.contains(QStringLiteral("\n%1 trials of S235").arg(own ? ofB : GroupAdvice::TrialsRead)),
             qPrintable(advice.text));
    QVERIFY2(advice.text.contains(own ? QStringLiteral("from the trials of delivery ")
                                      : QStringLiteral("too few trials of delivery ")),
             qPrintable(advice.text));
    const double expected = byHand(own ? ofDelivery : newestA, 1000);
    QVERIFY2(std::abs(advice.radiusToAsk.toDouble() - expected) < 0.006,
             qPrintable(QStringLiteral("%1 by hand\n%2").arg(expected).arg(advice.text)));
}

void TestDeliveryFit::firstTrialWaitingWhileTheLogIsLocked_data()
{
    // Delivery A's yield strength and B's over the table's; B's first piece
    // set at; the radius wanted next.
    QTest::addColumn<double>("yieldA");
    QTest::addColumn<double>("yieldB");
    QTest::addColumn<double>("firstSet");
    QTest::addColumn<double>("wanted");
    QTest::newRow("A 15 % strong, B 10 % weak, next at 1000") << 1.15 << 0.9 << 1000.0 << 1000.0;
    QTest::newRow("next at 600") << 1.15 << 0.9 << 1000.0 << 600.0;
    QTest::newRow("next at 2500") << 1.15 << 0.9 << 1000.0 << 2500.0;
    QTest::newRow("A weak, B strong, next at 1200") << 0.95 << 1.2 << 900.0 << 1200.0;
}

// Three pieces of delivery A in the log, then another program locks the
// log and the first piece of delivery B waits in memory. The estimate
// follows B's own piece at once, and B's next piece on the simulated
// machine lands within 0.5 % of the radius wanted.
void TestDeliveryFit::firstTrialWaitingWhileTheLogIsLocked()
{
    QFETCH(double, yieldA);
    QFETCH(double, yieldB);
    QFETCH(double, firstSet);
    QFETCH(double, wanted);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("trials.sqlite"));
    TrialLog log(file);
    const TubeMachine a(yieldA * TableYield);
    const TubeMachine b(yieldB * TableYield);
    for (const double set : {800.0, 1000.0, 1200.0}) {
        TrialRecord piece = bent(a, set, QStringLiteral("A-1187"));
        QVERIFY(log.append(piece));
    }
    const QString other = QStringLiteral("the other program, %1").arg(QString::fromUtf8(QTest::currentDataTag()));
    {
        QSqlDatabase locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), other);
        locker.setDatabaseName(file);
        QVERIFY(locker.open());
        QSqlQuery lock(locker);
        QVERIFY2(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")), qPrintable(lock.lastError().text()));
        const auto release = qScopeGuard([&] {
            lock.exec(QStringLiteral("ROLLBACK"));
            locker.close();
        });
        TrialRecord first = bent(b, firstSet, QStringLiteral("B-2211"));
        QVERIFY(!log.append(first)); // the log cannot take it: it waits

        const QList<TrialRecord> read = GroupAdvice::trialsOf(log, {first}, Group, QStringLiteral(" b-2211"));
        const RadiusAdvice advice = GroupAdvice(Group, read, tube40x3(), QStringLiteral(" b-2211"))
                                        .adviceFor(QString::number(wanted), NumberFormat::point());
        QVERIFY2(advice.text.contains(QStringLiteral("corrected by 1 trial of delivery b-2211")), qPrintable(advice.text));
        QVERIFY2(!advice.text.contains(QStringLiteral("no trial of delivery")), qPrintable(advice.text));
        const double toSet = advice.radiusToAsk.toDouble();
        const double piece = b.released(toSet);
        QVERIFY2(std::abs(piece / wanted - 1) <= 0.005,
                 qPrintable(QStringLiteral("%1 set, %2 bent on B's machine for %3\n%4")
                                .arg(toSet)
                                .arg(piece)
                                .arg(wanted)
                                .arg(advice.text)));
    }
    QSqlDatabase::removeDatabase(other);
}

QTEST_MAIN(TestDeliveryFit)
#include "tst_deliveryfit.moc"
