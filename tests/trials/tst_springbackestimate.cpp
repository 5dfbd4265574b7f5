#include "groupadvice.h"
#include "numberformat.h"
#include "springbackestimate.h"
#include "tubemachine.h"

#include <QTest>

#include <QtMath>

#include <cmath>

Q_DECLARE_METATYPE(TrialRecord)

namespace {

constexpr double E = TubeMachine::E;
constexpr double TableYield = 235;

// S235 tube 40 x 3 as the materials table has it.
Material tube40x3()
{
    return {QStringLiteral("S235 tube 40 \u00d7 3"), E, TableYield, {Section::Kind::Tube, 40, Section::None, 3}};
}

const Springback::Combination Group{40, 500, 60, QStringLiteral("S235 tube 40 \u00d7 3")};

TrialRecord trial(double set, double achieved)
{
    TrialRecord record;
    record.material = Group.material;
    record.shaftDistance = Group.shaftDistance;
    record.rolls = Group.rolls;
    record.materialName = Group.materialName;
    record.radiusAsked = set;
    record.radiusSet = set;
    record.radiusAchieved = achieved;
    return record;
}

double offBy(double achieved, double wanted)
{
    return std::abs(achieved / wanted - 1);
}

} // namespace

// The springback estimate from the material against a simulated machine,
// the trials correcting it, and the advice's lines in the bend radius
// dialog.
class TestSpringbackEstimate : public QObject
{
    Q_OBJECT

private slots:
    void firstPieceRightOnAStrongerDelivery();
    void correctedEstimateAgainstMedianAdvice_data();
    void correctedEstimateAgainstMedianAdvice();
    void elasticLimitSpringsBackStraight_data();
    void elasticLimitSpringsBackStraight();
    void adviceSaysWhichItIs_data();
    void adviceSaysWhichItIs();
};

// The steel yields 20 % above the table's figure. Unadvised, 1000 mm comes
// out about 10 % wide; the estimate lands within 2.5 %, and after one trial
// the correction within 0.5 %.
void TestSpringbackEstimate::firstPieceRightOnAStrongerDelivery()
{
    const TubeMachine machine(1.2 * TableYield);
    const double wanted = 1000;
    const double unadvised = offBy(machine.released(wanted), wanted);
    QVERIFY2(unadvised > 0.08 && unadvised < 0.12, qPrintable(QString::number(unadvised)));

    const auto estimate = SpringbackEstimate::advise(tube40x3(), QList<TrialRecord>(), Group, wanted);
    QCOMPARE(estimate.status, SpringbackEstimate::Advice::Status::Given);
    QCOMPARE(estimate.trials, 0);
    const double first = machine.released(estimate.radiusToAsk);
    QVERIFY2(offBy(first, wanted) < 0.025, qPrintable(QString::number(first)));
    // The band of the yield strength's spread holds the piece's true radius
    // to set.
    QVERIFY(estimate.radiusSpread > 0);

    // The piece, read with the gauge to about 0.1 mm, corrects the estimate.
    const TrialRecord read = trial(estimate.radiusToAsk, std::round(first * 10) / 10);
    const auto corrected = SpringbackEstimate::advise(tube40x3(), {read}, Group, wanted);
    QCOMPARE(corrected.trials, 1);
    QVERIFY(std::abs(corrected.yieldFactor - 1.2) < 0.02);
    const double next = machine.released(corrected.radiusToAsk);
    QVERIFY2(offBy(next, wanted) < 0.005, qPrintable(QString::number(next)));
}

void TestSpringbackEstimate::correctedEstimateAgainstMedianAdvice_data()
{
    QTest::addColumn<double>("yield");     // the delivery's true yield strength
    QTest::addColumn<double>("hardening"); // N/mm² per unit strain past yield
    QTest::addColumn<QList<double>>("trialRadii");
    QTest::addColumn<QList<double>>("readingErrors"); // mm on the radius achieved
    QTest::addColumn<double>("wanted");
    QTest::newRow("stronger steel, trials at the radius wanted")
        << 280.0 << 0.0 << QList<double>{1000, 1000, 1000} << QList<double>{0.0, 2.0, -3.0} << 1000.0;
    QTest::newRow("hardening steel, trials at the radius wanted")
        << 260.0 << 2000.0 << QList<double>{800, 800, 800, 800} << QList<double>{1.0, -1.0, 0.5, 8.0} << 800.0;
    QTest::newRow("stronger steel, wider radius than the trials")
        << 280.0 << 0.0 << QList<double>{600, 700, 650} << QList<double>{0.0, 0.5, -0.5} << 2500.0;
    QTest::newRow("hardening steel, tighter radius than the trials")
        << 250.0 << 1500.0 << QList<double>{1500, 1400, 1600} << QList<double>{0.0, 1.0, -1.0} << 400.0;
}

// From three trials on, the estimate corrected by them does no worse than
// the median springback of the trials alone: the same at the trials' own
// radius, better away from it, where the physics knows how springback
// changes with the radius.
void TestSpringbackEstimate::correctedEstimateAgainstMedianAdvice()
{
    QFETCH(double, yield);
    QFETCH(double, hardening);
    QFETCH(QList<double>, trialRadii);
    QFETCH(QList<double>, readingErrors);
    QFETCH(double, wanted);
    const TubeMachine machine(yield, hardening);
    QList<TrialRecord> trials;
    for (qsizetype i = 0; i < trialRadii.size(); ++i)
        trials.append(trial(trialRadii[i], machine.released(trialRadii[i]) + readingErrors[i]));
    const auto estimate = SpringbackEstimate::advise(tube40x3(), trials, Group, wanted);
    const auto median = Springback::advise(trials, Group, wanted);
    QCOMPARE(estimate.status, SpringbackEstimate::Advice::Status::Given);
    QCOMPARE(median.status, Springback::Advice::Status::Given);
    const double byEstimate = offBy(machine.released(estimate.radiusToAsk), wanted);
    const double byMedian = offBy(machine.released(median.radiusToAsk), wanted);
    QVERIFY2(byEstimate <= byMedian + 1e-4,
             qPrintable(QStringLiteral("corrected estimate %1 off, median %2 off").arg(byEstimate).arg(byMedian)));
}

void TestSpringbackEstimate::elasticLimitSpringsBackStraight_data()
{
    QTest::addColumn<double>("centreLine"); // over E c / yield
    QTest::addColumn<bool>("straight");
    QTest::newRow("1 % wider than E c / yield") << 1.01 << true;
    QTest::newRow("twice as wide") << 2.0 << true;
    QTest::newRow("1 % tighter") << 0.99 << false;
}

// Wider than E c / yield, c half the section's height, the section stays
// elastic and the advice says the piece springs back straight.
void TestSpringbackEstimate::elasticLimitSpringsBackStraight()
{
    QFETCH(double, centreLine);
    QFETCH(bool, straight);
    const double wanted = centreLine * E * 20 / TableYield + 20;
    const auto advice = SpringbackEstimate::advise(tube40x3(), QList<TrialRecord>(), Group, wanted);
    QCOMPARE(advice.status == SpringbackEstimate::Advice::Status::Straight, straight);
    QCOMPARE(std::isfinite(advice.radiusToAsk), !straight);
    const RadiusAdvice shown
        = GroupAdvice(Group, {}, tube40x3()).adviceFor(QString::number(wanted, 'f', 1), NumberFormat{});
    QCOMPARE(shown.text.contains(QStringLiteral("springs back straight")), straight);
    QCOMPARE(shown.radiusToAsk.isEmpty(), straight);
}

void TestSpringbackEstimate::adviceSaysWhichItIs_data()
{
    QTest::addColumn<bool>("material");
    QTest::addColumn<int>("trials");
    QTest::addColumn<QString>("says");
    QTest::newRow("material, no trial") << true << 0 << QStringLiteral("estimate from S235 tube 40 \u00d7 3, \u00b1 ");
    QTest::newRow("material, one trial")
        << true << 1 << QStringLiteral("estimate from S235 tube 40 \u00d7 3, corrected by 1 trial");
    QTest::newRow("material, two trials")
        << true << 2 << QStringLiteral("estimate from S235 tube 40 \u00d7 3, corrected by 2 trials");
    QTest::newRow("material, four trials")
        << true << 4 << QStringLiteral("estimate from S235 tube 40 \u00d7 3 corrected by 4 trials, \u00b1 ");
    QTest::newRow("no material, four trials") << false << 4 << QStringLiteral("4 trials of S235 tube 40 \u00d7 3, spread \u00b1 ");
}

// The advice's second line says what it rests on; its first line and its
// button give the radius to set.
void TestSpringbackEstimate::adviceSaysWhichItIs()
{
    QFETCH(bool, material);
    QFETCH(int, trials);
    QFETCH(QString, says);
    const TubeMachine machine(1.1 * TableYield);
    QList<TrialRecord> made;
    for (int i = 0; i < trials; ++i)
        made.append(trial(900 + 50 * i, machine.released(900 + 50 * i) + i));
    const GroupAdvice advice(Group, made, material ? std::optional<Material>(tube40x3()) : std::nullopt);
    const RadiusAdvice shown = advice.adviceFor(QStringLiteral("1000"), NumberFormat{});
    QVERIFY2(shown.text.contains(says), qPrintable(shown.text));
    QVERIFY2(shown.text.startsWith(QStringLiteral("ask for %1 mm to get 1000 mm").arg(shown.radiusToAsk)),
             qPrintable(shown.text));
    QVERIFY(shown.radiusToAsk.toDouble() < 1000);
}

QTEST_MAIN(TestSpringbackEstimate)
#include "tst_springbackestimate.moc"
