#include "descent.h"
#include "groupadvice.h"
#include "grouptrial.h"
#include "numberformat.h"
#include "ringroller.h"
#include "rollconstruction.h"
#include "springbackestimate.h"
#include "springbackmodel.h"
#include "tubemachine.h"

#include <QRegularExpression>
#include <QTest>

#include <QtMath>

#include <cmath>

Q_DECLARE_METATYPE(TrialRecord)
Q_DECLARE_METATYPE(Material)

namespace {

constexpr double E = TubeMachine::E;
constexpr double TableYield = 235;

// S235 tube 40 x 3 as the materials table has it.
Material tube40x3()
{
    return {QStringLiteral("S235 tube 40 \u00d7 3"), E, TableYield, {Section::Kind::Tube, 40, Section::None, 3}};
}

const Springback::Combination Group{40, 500, 60, QStringLiteral("S235 tube 40 \u00d7 3")};

// S235 flat bar 50 x 8 as the materials table has it: 8 high in the plane
// of the bend.
Material flatBar50x8()
{
    return {QStringLiteral("S235 flat bar 50 \u00d7 8"), E, TableYield,
            {Section::Kind::FlatBar, 8, Section::None, Section::None}};
}

RingRoller::Piece pieceOf(const Material &material, double yield)
{
    const double wall = std::isfinite(material.section.wall) ? material.section.wall : 0;
    return {material.section.height, wall, material.modulus, yield};
}

Springback::Combination groupOf(const Material &material)
{
    return {material.section.height, Group.shaftDistance, Group.rolls, material.name};
}

// The direct adjustment that the job sheet shows for a radius, to its 0.1 mm.
double descentFor(double radius, const Springback::Combination &group)
{
    const DescentResult result = computeDescent(QString::number(group.rolls), QString::number(radius, 'f', 2),
                                                QString::number(group.shaftDistance), NumberFormat{});
    return result.geometryHolds ? result.q.Z.toDouble() : NAN;
}

// The descent of a radius on the simulated machine before the sheet
// rounds it: S = R + Rr - sqrt((R + Rr)² - M²), Z = S M / (M + Rr).
double exactDescent(double radius, const Springback::Combination &group)
{
    const double half = group.shaftDistance / 2;
    const double d = radius + group.rolls;
    return (d - std::sqrt(d * d - half * half)) * half / (half + group.rolls);
}

// How far the line of the advice says the piece moves per 0.1 mm of descent,
// in mm; NaN without such a line.
double statedMove(const QString &text)
{
    static const QRegularExpression line(QStringLiteral("\u00b1 ([0-9.]+) (m|mm) per 0.1 mm of descent"));
    const QRegularExpressionMatch match = line.match(text);
    if (!match.hasMatch())
        return NAN;
    return match.captured(1).toDouble() * (match.captured(2) == u"m" ? 1000 : 1);
}

TrialRecord trial(double set, double achieved)
{
    return groupTrial(Group, set, achieved);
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
    void wideRadiiGetARadiusToSet_data();
    void wideRadiiGetARadiusToSet();
    void wideRadiiOnASimulatedMachine_data();
    void wideRadiiOnASimulatedMachine();
    void lineOfTheDescent_data();
    void lineOfTheDescent();
    void noEstimateSaysWhy_data();
    void noEstimateSaysWhy();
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

void TestSpringbackEstimate::wideRadiiGetARadiusToSet_data()
{
    QTest::addColumn<double>("centreLine"); // over E c / yield
    QTest::newRow("1 % wider than E c / yield") << 1.01;
    QTest::newRow("twice as wide") << 2.0;
    QTest::newRow("1 % tighter") << 0.99;
}

// Wider than E c / yield, c half the section's height, the piece is still
// reached by bending it a little past that limit: the advice gives the
// radius to set, tighter than the limit, and the simulated machine's piece
// bent to it comes out at the radius wanted.
void TestSpringbackEstimate::wideRadiiGetARadiusToSet()
{
    QFETCH(double, centreLine);
    const double limit = E * 20 / TableYield + 20;
    const double wanted = centreLine * E * 20 / TableYield + 20;
    const auto advice = SpringbackEstimate::advise(tube40x3(), QList<TrialRecord>(), Group, wanted);
    QCOMPARE(advice.status, SpringbackEstimate::Advice::Status::Given);
    QVERIFY2(advice.radiusToAsk < limit, qPrintable(QString::number(advice.radiusToAsk)));
    const double released = TubeMachine(TableYield).released(advice.radiusToAsk);
    QVERIFY2(offBy(released, wanted) < 0.002, qPrintable(QString::number(released)));
    const RadiusAdvice shown
        = GroupAdvice(Group, {}, tube40x3()).adviceFor(QString::number(wanted, 'f', 1), NumberFormat{});
    QVERIFY2(!shown.text.contains(QStringLiteral("springs back straight")), qPrintable(shown.text));
    QVERIFY(!shown.radiusToAsk.isEmpty());
}

void TestSpringbackEstimate::wideRadiiOnASimulatedMachine_data()
{
    QTest::addColumn<Material>("material");
    QTest::addColumn<double>("wanted");
    QTest::addColumn<double>("yield");             // the delivery's true yield strength
    QTest::addColumn<QList<double>>("trialRadii"); // asked for, bent and read on the machine
    QTest::addColumn<double>("toSet");             // the model's radius to set, worked out apart; NaN: none
    const QList<double> none;
    const double stronger = 1.2 * TableYield;
    QTest::newRow("flat bar 50 x 8, 3600") << flatBar50x8() << 3600.0 << TableYield << none << 1488.6;
    QTest::newRow("flat bar 50 x 8, 5000") << flatBar50x8() << 5000.0 << TableYield << none << double(NAN);
    QTest::newRow("flat bar 50 x 8, 18000") << flatBar50x8() << 18000.0 << TableYield << none << double(NAN);
    QTest::newRow("tube 40 x 3, 3600") << tube40x3() << 3600.0 << TableYield << none << double(NAN);
    QTest::newRow("tube 40 x 3, 5000") << tube40x3() << 5000.0 << TableYield << none << double(NAN);
    QTest::newRow("tube 40 x 3, 18000") << tube40x3() << 18000.0 << TableYield << none << 7747.0;
    // Trials near the elastic limit of a stronger delivery: the advice and
    // its line follow the trials' fitted yield strength, not the table's.
    QTest::newRow("flat bar, a stronger delivery's trials, 5000")
        << flatBar50x8() << 5000.0 << stronger << QList<double>{1400, 1600, 1800} << double(NAN);
    QTest::newRow("flat bar, one trial of a stronger delivery, 18000")
        << flatBar50x8() << 18000.0 << stronger << QList<double>{1800} << double(NAN);
    QTest::newRow("tube, a stronger delivery's trials, 18000")
        << tube40x3() << 18000.0 << stronger << QList<double>{5000, 6000, 7000} << double(NAN);
    QTest::newRow("tube, a stronger delivery's trials, 3600")
        << tube40x3() << 3600.0 << stronger << QList<double>{5000, 6000, 7000} << double(NAN);
}

// However wide the radius wanted, the advice gives the model's radius to
// set (with the trials' own fit where there are trials) and says how far
// the piece moves per 0.1 mm of descent. On a simulated machine, the piece
// bent to that radius keeps the radius wanted, the piece bent at the
// descent the sheet shows lands within the band the line states, and the
// line's figure is the machine's own move for 0.1 mm.
void TestSpringbackEstimate::wideRadiiOnASimulatedMachine()
{
    QFETCH(Material, material);
    QFETCH(double, wanted);
    QFETCH(double, yield);
    QFETCH(QList<double>, trialRadii);
    QFETCH(double, toSet);
    const Springback::Combination group = groupOf(material);
    const RingRoller machine(group.shaftDistance, group.rolls, pieceOf(material, yield));
    QList<TrialRecord> trials;
    for (double asked : std::as_const(trialRadii)) {
        const double descent = descentFor(asked, group);
        TrialRecord record = trial(asked, std::round(machine.released(descent) * 10) / 10);
        record.material = group.material;
        record.materialName = group.materialName;
        record.radiusSet = *radiusForDirectAdjustment(descent, group.rolls, group.shaftDistance);
        trials.append(record);
    }

    const SpringbackEstimate::Fit fit = SpringbackEstimate::fit(material, trials, group);
    QCOMPARE(fit.trials, int(trials.size()));
    const auto advice = SpringbackEstimate::advise(material, fit, group, wanted);
    QCOMPARE(advice.status, SpringbackEstimate::Advice::Status::Given);
    const Material fitted = SpringbackModel::withYieldFactor(material, fit.yieldFactor);
    const double half = material.section.height / 2;
    const double model = 1 / SpringbackModel::curvatureToBend(fitted, 1 / (wanted - half)) + half;
    QCOMPARE(advice.radiusToAsk, model);
    if (std::isfinite(toSet))
        QVERIFY2(std::abs(advice.radiusToAsk - toSet) < 0.5, qPrintable(QString::number(advice.radiusToAsk)));

    // Bent to the radius to set itself, the piece keeps the radius wanted.
    const double exact = machine.released(exactDescent(advice.radiusToAsk, group));
    QVERIFY2(offBy(exact, wanted) < 1e-4, qPrintable(QString::number(exact)));

    const RadiusAdvice shown = GroupAdvice(group, trials, material).adviceFor(QString::number(wanted), NumberFormat{});
    QCOMPARE(shown.radiusToAsk.toDouble(), std::round(advice.radiusToAsk * 100) / 100);
    const double band = statedMove(shown.text);
    QVERIFY2(band > 0, qPrintable(shown.text));
    const double descent = descentFor(advice.radiusToAsk, group);
    const double piece = machine.released(descent);
    QVERIFY2(std::abs(piece - wanted) <= band,
             qPrintable(QStringLiteral("%1 at %2 mm of descent, band %3").arg(piece).arg(descent).arg(band)));
    // The line's figure against the machine's move at the descent on the
    // sheet and 0.1 mm either way of it, to the figure's last digit.
    const double moves = std::max({std::abs(piece - wanted), std::abs(machine.released(descent - 0.1) - wanted),
                                   std::abs(machine.released(descent + 0.1) - wanted)});
    const double digit = band >= 1000 ? 50 : 0.5;
    QVERIFY2(std::abs(band - moves) <= digit + 0.01 * moves,
             qPrintable(QStringLiteral("stated %1, the machine moves %2").arg(band).arg(moves)));
    if (trials.isEmpty())
        return;
    // The case tells a fit ignored: the table's estimate misses the band.
    const auto table = SpringbackEstimate::advise(material, SpringbackEstimate::Fit{}, group, wanted);
    const double unfitted = machine.released(descentFor(table.radiusToAsk, group));
    QVERIFY2(std::abs(unfitted - wanted) > band, qPrintable(QString::number(unfitted)));
}

void TestSpringbackEstimate::lineOfTheDescent_data()
{
    QTest::addColumn<double>("shaftDistance");
    QTest::addColumn<double>("rolls");
    QTest::addColumn<double>("wanted");
    QTest::addColumn<QString>("line"); // "none", "move", "straight", "too wide"
    QTest::newRow("an ordinary radius, 1200 on 500 / 60: no line") << 500.0 << 60.0 << 1200.0 << "none";
    QTest::newRow("small machine 100 / 20, 20 m: 0.1 mm less bends nothing")
        << 100.0 << 20.0 << 20000.0 << "straight";
    QTest::newRow("small machine 100 / 20, 200 m: a descent under 0.1 mm")
        << 100.0 << 20.0 << 200000.0 << "straight";
    QTest::newRow("small machine 100 / 20, 5 m") << 100.0 << 20.0 << 5000.0 << "move";
    QTest::newRow("1 km on 500 / 60, from the written descent") << 500.0 << 60.0 << 1e6 << "move";
    QTest::newRow("rolls wider than their distance: 0.1 mm deeper than they hold")
        << 100.0 << 500.0 << 70.0 << "move";
    QTest::newRow("1e12 mm on 500 / 60") << 500.0 << 60.0 << 1e12 << "too wide";
}

// The advice's line of the descent, S235 tube 40 x 3 at the table's yield
// strength, against a ring roller simulated apart from the program at the
// descent the sheet writes for the radius to set and 0.1 mm either way:
// no line where 0.1 mm moves the piece less than a hundredth of the radius,
// "springs back straight" where 0.1 mm less bends nothing or leaves it
// straight, the machine's move otherwise (a descent deeper than the rolls
// hold left out), and a plain "too wide" where the machine bends no piece
// at any descent in steps of 0.1 mm as wide as the radius wanted.
void TestSpringbackEstimate::lineOfTheDescent()
{
    QFETCH(double, shaftDistance);
    QFETCH(double, rolls);
    QFETCH(double, wanted);
    QFETCH(QString, line);
    const Material material = tube40x3();
    const Springback::Combination group{40, shaftDistance, rolls, material.name};
    const RingRoller machine(shaftDistance, rolls, pieceOf(material, TableYield));
    const RadiusAdvice shown
        = GroupAdvice(group, {}, material).adviceFor(QString::number(wanted, 'f', 0), NumberFormat{});
    QVERIFY2(!shown.text.contains(u'E') || shown.text.contains(QStringLiteral("estimate")), qPrintable(shown.text));
    QVERIFY2(!shown.text.contains(QStringLiteral("nan"), Qt::CaseInsensitive), qPrintable(shown.text));
    const bool straightLine = shown.text.contains(
        QStringLiteral("0.1 mm less descent and the piece springs back straight: bend once and correct"));
    const double band = statedMove(shown.text);
    if (line == u"too wide") {
        // The widest piece the machine keeps at any descent in steps of 0.1 mm.
        double widest = INFINITY;
        for (int step = 1; !std::isfinite(widest) && step < 10000; ++step)
            widest = machine.released(step / 10.0);
        QVERIFY2(widest < wanted, qPrintable(QString::number(widest)));
        QVERIFY2(shown.text.contains(QStringLiteral("too wide for this machine and rolls")), qPrintable(shown.text));
        QVERIFY(shown.radiusToAsk.isEmpty());
        return;
    }
    QVERIFY2(!shown.radiusToAsk.isEmpty(), qPrintable(shown.text));
    const double descent = descentFor(shown.radiusToAsk.toDouble(), group);
    const double piece = machine.released(descent);
    // The rolls hold a descent while its arc reaches both of them: steps
    // less than half the shaft distance, and a radius greater than 0.
    const auto holds = [&](double z) {
        const double half = shaftDistance / 2;
        return z > 0 && z * (half + rolls) / half < half && machine.loadedRadius(z) > 0;
    };
    QVERIFY(holds(descent));
    double moves = std::abs(piece - wanted);
    bool straight = false;
    for (double z : {descent - 0.1, descent + 0.1}) {
        if (!holds(z)) {
            straight = straight || z < descent;
            continue;
        }
        straight = straight || !std::isfinite(machine.released(z));
        moves = std::max(moves, std::abs(machine.released(z) - wanted));
    }
    if (line == u"none") {
        QVERIFY2(moves < 0.01 * wanted, qPrintable(QString::number(moves)));
        QVERIFY2(!straightLine && std::isnan(band), qPrintable(shown.text));
    } else if (line == u"straight") {
        QVERIFY(straight);
        QVERIFY2(straightLine, qPrintable(shown.text));
    } else {
        QVERIFY(!straight);
        QVERIFY(holds(descent - 0.1));
        QVERIFY2(!straightLine, qPrintable(shown.text));
        QVERIFY2(std::abs(band - moves) <= (band >= 1000 ? 50 : 0.5) + 0.01 * moves,
                 qPrintable(QStringLiteral("%1: stated %2, the machine moves %3").arg(shown.text).arg(band).arg(moves)));
        QVERIFY(std::abs(piece - wanted) <= band);
    }
}

void TestSpringbackEstimate::noEstimateSaysWhy_data()
{
    QTest::addColumn<Material>("material");
    QTest::addColumn<int>("trials");
    QTest::addColumn<QString>("says");
    const auto tube = [](double modulus, double yield, double height, double wall) {
        return Material{QStringLiteral("S235 tube 40 \u00d7 3"), modulus, yield,
                        {Section::Kind::Tube, height, Section::None, wall}};
    };
    const Material rectangular{QStringLiteral("S235 tube 40 \u00d7 3"), E, TableYield,
                               {Section::Kind::RectangularTube, 40, 4, 2}};
    const auto row = [](const char *name, const Material &material, int trials, const char *says) {
        QTest::newRow(name) << material << trials << QString::fromUtf8(says);
    };
    row("wall half the height", tube(E, TableYield, 40, 20), 0, "its wall is at least half its height");
    row("width twice the wall", rectangular, 0, "its width is not more than twice its wall");
    row("no wall", tube(E, TableYield, 40, Section::None), 0, "a size of its section is missing");
    row("modulus typed in GPa", tube(210, TableYield, 40, 3), 0, "no metal has E = 210 N/mm\u00b2 (E is in N/mm\u00b2");
    row("modulus above any metal's", tube(600000, TableYield, 40, 3), 0, "no metal has E = 600000 N/mm\u00b2");
    row("yield at E/50", tube(E, 4200, 40, 3), 0, "no metal yields at 4200 N/mm\u00b2");
    row("no yield strength", tube(E, Section::None, 40, 3), 0, "it has no yield strength");
    row("modulus in GPa, four trials", tube(210, TableYield, 40, 3), 4, "no metal has E = 210 N/mm\u00b2");
}

// A material of the table that cannot be a metal's or form its section
// gives no estimate and a note saying why; the trials still advise by
// themselves.
void TestSpringbackEstimate::noEstimateSaysWhy()
{
    QFETCH(Material, material);
    QFETCH(int, trials);
    QFETCH(QString, says);
    QCOMPARE(SpringbackEstimate::advise(material, QList<TrialRecord>(), Group, 1000).status,
             SpringbackEstimate::Advice::Status::NoModel);
    const TubeMachine machine(TableYield);
    QList<TrialRecord> made;
    for (int i = 0; i < trials; ++i)
        made.append(trial(900 + 50 * i, machine.released(900 + 50 * i)));
    const RadiusAdvice shown = GroupAdvice(Group, made, material).adviceFor(QStringLiteral("1000"), NumberFormat{});
    QVERIFY2(shown.text.startsWith(QStringLiteral("no estimate for S235 tube 40 \u00d7 3: ")), qPrintable(shown.text));
    QVERIFY2(shown.text.contains(says), qPrintable(shown.text));
    QVERIFY2(!shown.text.contains(QStringLiteral("estimate from")), qPrintable(shown.text));
    QCOMPARE(shown.radiusToAsk.isEmpty(), trials < Springback::TrialsNeeded);
    if (trials >= Springback::TrialsNeeded)
        QVERIFY2(shown.text.contains(QStringLiteral("%1 trials of").arg(trials)), qPrintable(shown.text));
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
