#include "descent.h"
#include "groupadvice.h"
#include "numberformat.h"
#include "ringroller.h"
#include "rollconstruction.h"
#include "springbackestimate.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(Material)

namespace {

constexpr double Bridge = 200;   // the gauge's bridge length
constexpr double Deduction = 10; // what it shows more, read from the top of its bridge
// A bridge of a metre stands 0.005 mm off an arc of 25 km: straight to a
// gauge read to 0.01 mm.
constexpr double Straight = 1000.0 * 1000 / (8 * 0.005);

struct Delivery
{
    double proof;    // Rp0.2 of the tubes bent
    double tensile;  // Rm; 0: a plateau at the proof stress
    double exponent; // n
};

Material stainless(double proof = 290, double tensile = 620, double exponent = 7)
{
    return {QStringLiteral("1.4301 tube 42.4 \u00d7 2"),
            200000,
            proof,
            {Section::Kind::Tube, 42.4, Section::None, 2},
            tensile,
            exponent,
            Material::Curve::Rounded};
}

Material s235()
{
    return {QStringLiteral("S235 tube 40 \u00d7 3"), 210000, 235, {Section::Kind::Tube, 40, Section::None, 3}};
}

Springback::Combination groupOf(const Material &material)
{
    return {material.section.height, 500, 60, material.name};
}

RingRoller machineFor(const Material &material, const Delivery &delivery)
{
    const Springback::Combination group = groupOf(material);
    return RingRoller(group.shaftDistance, group.rolls,
                      {material.section.height, material.section.wall, material.modulus, delivery.proof,
                       delivery.tensile, delivery.exponent});
}

// The direct adjustment that the job sheet writes for a radius, to its 0.1 mm.
double descentFor(double radius, const Springback::Combination &group)
{
    const DescentResult result = computeDescent(QString::number(group.rolls), QString::number(radius, 'f', 2),
                                                QString::number(group.shaftDistance), NumberFormat{});
    return result.geometryHolds ? result.q.Z.toDouble() : NAN;
}

// The radius the gauge tells of a piece, read to 0.01 mm: the height of
// the segment its bridge cuts off the inside of the bend, plus the
// deduction, read back into the outside radius.
double gaugeRead(double radius, double material)
{
    const double inside = radius - material;
    const double half = Bridge / 2;
    const double shown = std::round((inside - std::sqrt(inside * inside - half * half) + Deduction) * 100) / 100;
    const double height = shown - Deduction;
    return (half * half + height * height) / (2 * height) + material;
}

// A piece asked for, bent at the descent the sheet writes and read with
// the gauge, as the trial log keeps it.
TrialRecord bent(const Material &material, const RingRoller &machine, double asked)
{
    const Springback::Combination group = groupOf(material);
    const double descent = descentFor(asked, group);
    TrialRecord record;
    record.material = group.material;
    record.shaftDistance = group.shaftDistance;
    record.rolls = group.rolls;
    record.materialName = group.materialName;
    record.radiusAsked = std::round(asked * 100) / 100;
    record.radiusSet = *radiusForDirectAdjustment(descent, group.rolls, group.shaftDistance);
    record.radiusAchieved = gaugeRead(machine.released(descent), group.material);
    return record;
}

} // namespace

Q_DECLARE_METATYPE(Delivery)

// The advice for a material whose curve hardens from the first plastic
// strain, against a ring roller simulated apart from the program with a
// rounded curve of its own: the first piece of a radius from the table's
// curve, and the next pieces after one trial of a delivery off the table.
class TestRoundedAdvice : public QObject
{
    Q_OBJECT

private slots:
    void piecesOnASimulatedMachine_data();
    void piecesOnASimulatedMachine();
    void plateauModelMissesTheRoundedTube();
    void lineOfTheDescent_data();
    void lineOfTheDescent();
};

void TestRoundedAdvice::piecesOnASimulatedMachine_data()
{
    QTest::addColumn<Material>("material");  // as the table has it
    QTest::addColumn<Delivery>("delivery");  // the tubes on the machine
    QTest::addColumn<double>("trialRadius"); // one trial first; 0: none
    QTest::addColumn<QList<double>>("radii");
    QTest::addColumn<double>("within"); // of the radius wanted
    const QList<double> radii{600, 1000, 2500};
    const Delivery certificate{290, 620, 7};
    const Delivery stronger{1.12 * 290, 1.05 * 620, 7};
    QTest::newRow("1.4301, the certificate's curve, first pieces")
        << stainless() << certificate << 0.0 << radii << 0.005;
    QTest::newRow("1.4301, 12 % above Rp0.2 and 5 % above Rm, one trial at 1000")
        << stainless() << stronger << 1000.0 << QList<double>{600, 2500} << 0.005;
    // The first piece of a stronger delivery misses by about what the
    // band of the advice says, widest at the widest radius.
    QTest::newRow("1.4301, 12 % / 5 % stronger, first pieces")
        << stainless() << stronger << 0.0 << radii << 0.035;
    // Tubes whose curve has another shape than the table's: one factor fits
    // the trial's radius, and the pieces far from it inherit the table's
    // shape.
    QTest::newRow("1.4301, the tubes' n 5, one trial at 1000")
        << stainless() << Delivery{290, 620, 5} << 1000.0 << radii << 0.005;
    QTest::newRow("1.4301, the tubes' n 12, one trial at 1000")
        << stainless() << Delivery{290, 620, 12} << 1000.0 << radii << 0.005;
    QTest::newRow("1.4301, the tubes' Rm 700, one trial at 1000")
        << stainless() << Delivery{290, 700, 7} << 1000.0 << radii << 0.005;
    QTest::newRow("1.4301, the tubes' Rp0.2 330 and Rm 540, one trial at 1000")
        << stainless() << Delivery{330, 540, 7} << 1000.0 << QList<double>{600, 1000} << 0.005;
    QTest::newRow("1.4301, the tubes' Rp0.2 330 and Rm 540, one trial at 1000, 2500")
        << stainless() << Delivery{330, 540, 7} << 1000.0 << QList<double>{2500} << 0.0125;
    QTest::newRow("1.4301, a trial at 600 for 2500")
        << stainless() << stronger << 600.0 << QList<double>{2500} << 0.005;
    QTest::newRow("1.4301, a trial at 2500 for 600")
        << stainless() << stronger << 2500.0 << QList<double>{600} << 0.005;
    // The plateau as before: the first piece of a delivery 20 % stronger
    // within 2.5 % at the ordinary radii; at 2500 mm the 0.1 mm of the
    // written descent alone moves the piece by about half a percent.
    QTest::newRow("S235 on the plateau, 20 % stronger, first pieces")
        << s235() << Delivery{1.2 * 235, 0, 0} << 0.0 << QList<double>{600, 1000} << 0.025;
    QTest::newRow("S235 on the plateau, 20 % stronger, first piece at 2500")
        << s235() << Delivery{1.2 * 235, 0, 0} << 0.0 << QList<double>{2500} << 0.04;
    QTest::newRow("S235 on the plateau, 20 % stronger, one trial at 1000")
        << s235() << Delivery{1.2 * 235, 0, 0} << 1000.0 << QList<double>{600, 1000} << 0.005;
    QTest::newRow("S235 on the plateau, 20 % stronger, one trial at 1000, 2500")
        << s235() << Delivery{1.2 * 235, 0, 0} << 1000.0 << QList<double>{2500} << 0.008;
}

// Each piece asked for as the advice says, bent at the descent the sheet
// writes to 0.1 mm, lands within the share of the radius wanted.
void TestRoundedAdvice::piecesOnASimulatedMachine()
{
    QFETCH(Material, material);
    QFETCH(Delivery, delivery);
    QFETCH(double, trialRadius);
    QFETCH(QList<double>, radii);
    QFETCH(double, within);
    const Springback::Combination group = groupOf(material);
    const RingRoller machine = machineFor(material, delivery);
    QList<TrialRecord> trials;
    if (trialRadius > 0) {
        const auto first = SpringbackEstimate::advise(material, SpringbackEstimate::Fit{}, group, trialRadius);
        QCOMPARE(first.status, SpringbackEstimate::Advice::Status::Given);
        trials.append(bent(material, machine, first.radiusToAsk));
    }
    const SpringbackEstimate::Fit fit = SpringbackEstimate::fit(material, trials, group);
    QCOMPARE(fit.trials, int(trials.size()));
    for (double wanted : std::as_const(radii)) {
        const auto advice = SpringbackEstimate::advise(material, fit, group, wanted);
        QCOMPARE(advice.status, SpringbackEstimate::Advice::Status::Given);
        const double piece = machine.released(descentFor(advice.radiusToAsk, group));
        const double off = piece / wanted - 1;
        qInfo("%s: %.0f mm, ask for %.2f, the piece %.2f (%+.2f %%), read %.2f, factor %.4f",
              QTest::currentDataTag(), wanted, advice.radiusToAsk, piece, 100 * off,
              gaugeRead(piece, material.section.height), fit.yieldFactor);
        QVERIFY2(std::abs(off) < within, qPrintable(QStringLiteral("%1 mm: %2").arg(wanted).arg(piece)));
    }
}

// The same stronger delivery with the table's record on the plateau (no
// Rm, no n): one trial at 1000 mm fits the yield strength there, and the
// piece at 2500 mm, less strained, where the tube carries less stress than
// that plateau, springs back less and comes out tight by percents, where
// the rounded curve's lands within 0.5 %.
void TestRoundedAdvice::plateauModelMissesTheRoundedTube()
{
    Material plateau = stainless();
    plateau.curve = Material::Curve::Plateau;
    const Springback::Combination group = groupOf(plateau);
    const RingRoller machine = machineFor(plateau, Delivery{1.12 * 290, 1.05 * 620, 7});
    const auto first = SpringbackEstimate::advise(plateau, SpringbackEstimate::Fit{}, group, 1000);
    const QList<TrialRecord> trials{bent(plateau, machine, first.radiusToAsk)};
    const SpringbackEstimate::Fit fit = SpringbackEstimate::fit(plateau, trials, group);
    QCOMPARE(fit.trials, 1);
    for (double wanted : {600.0, 2500.0}) {
        const auto advice = SpringbackEstimate::advise(plateau, fit, group, wanted);
        const double off = machine.released(descentFor(advice.radiusToAsk, group)) / wanted - 1;
        qInfo("the plateau model, one trial at 1000: %.0f mm off by %+.2f %%", wanted, 100 * off);
        if (wanted == 2500)
            QVERIFY2(off < -0.015, qPrintable(QString::number(off)));
    }
}

void TestRoundedAdvice::lineOfTheDescent_data()
{
    QTest::addColumn<double>("shaftDistance");
    QTest::addColumn<double>("rolls");
    QTest::addColumn<double>("wanted");
    QTest::addColumn<QString>("line"); // "none", "move", "straight", "too wide"
    QTest::newRow("1200 on 500 / 60: no line") << 500.0 << 60.0 << 1200.0 << "none";
    // Where the plateau springs back straight at 0.1 mm less, the rounded
    // curve still keeps a bend: the line says how far it moves.
    QTest::newRow("small machine 100 / 20, 20 m: 0.1 mm less bends nothing")
        << 100.0 << 20.0 << 20000.0 << "straight";
    QTest::newRow("small machine 100 / 20, 5 m") << 100.0 << 20.0 << 5000.0 << "move";
    QTest::newRow("1 km on 500 / 60") << 500.0 << 60.0 << 1e6 << "move";
    QTest::newRow("small machine 100 / 20, 200 m: a descent under 0.1 mm")
        << 100.0 << 20.0 << 200000.0 << "straight";
    QTest::newRow("20 m on 500 / 60") << 500.0 << 60.0 << 2e4 << "move";
    QTest::newRow("10 km on 500 / 60: 0.1 mm less keeps 40 km") << 500.0 << 60.0 << 1e7 << "straight";
    QTest::newRow("30 km on 500 / 60: wider than a gauge tells") << 500.0 << 60.0 << 3e7 << "too wide";
    QTest::newRow("1e12 mm on 500 / 60") << 500.0 << 60.0 << 1e12 << "too wide";
}

// The line of the descent for 1.4301 tube 42.4 x 2 at the table's curve,
// against the simulated machine at the descent the sheet writes and 0.1 mm
// either way: "springs back straight" only where 0.1 mm less bends nothing
// or keeps a radius wider than 25 km (straight to a gauge read to 0.01 mm),
// "too wide" where no descent in steps of 0.1 mm keeps a radius under 25 km
// as wide as the one wanted, the machine's move otherwise.
void TestRoundedAdvice::lineOfTheDescent()
{
    QFETCH(double, shaftDistance);
    QFETCH(double, rolls);
    QFETCH(double, wanted);
    QFETCH(QString, line);
    const Material material = stainless();
    const Springback::Combination group{42.4, shaftDistance, rolls, material.name};
    const RingRoller machine(shaftDistance, rolls, {42.4, 2, 200000, 290, 620, 7});
    const RadiusAdvice shown
        = GroupAdvice(group, {}, material).adviceFor(QString::number(wanted, 'f', 0), NumberFormat{});
    const bool straightLine = shown.text.contains(
        QStringLiteral("0.1 mm less descent and the piece springs back straight: bend once and correct"));
    if (line == u"too wide") {
        QVERIFY2(shown.text.contains(QStringLiteral("too wide for this machine and rolls")), qPrintable(shown.text));
        QVERIFY(shown.radiusToAsk.isEmpty());
        double widest = INFINITY;
        for (int step = 1; !(widest <= Straight) && step < 10000; ++step)
            widest = machine.released(step / 10.0);
        QVERIFY2(widest < wanted, qPrintable(QString::number(widest)));
        return;
    }
    QVERIFY2(!shown.radiusToAsk.isEmpty(), qPrintable(shown.text));
    const double descent = descentFor(shown.radiusToAsk.toDouble(), group);
    const double piece = machine.released(descent);
    QVERIFY2(std::isfinite(piece), qPrintable(QString::number(descent)));
    const double less = descent - 0.1 > 0 ? machine.released(descent - 0.1) : INFINITY;
    const bool straight = !(less <= Straight);
    double moves = std::max(std::abs(piece - wanted), straight ? 0 : std::abs(less - wanted));
    const double half = shaftDistance / 2;
    if ((descent + 0.1) * (half + rolls) / half < half)
        moves = std::max(moves, std::abs(machine.released(descent + 0.1) - wanted));
    static const QRegularExpression stated(QStringLiteral("\u00b1 ([0-9.]+) (m|mm) per 0.1 mm of descent"));
    const QRegularExpressionMatch match = stated.match(shown.text);
    qInfo("%s: ask for %s, descent %.1f, the piece %.1f, 0.1 mm less %.4g; %s", QTest::currentDataTag(),
          qPrintable(shown.radiusToAsk), descent, piece, less, qPrintable(shown.text.section(u'\n', 2)));
    if (line == u"none") {
        QVERIFY2(moves < 0.01 * wanted && !match.hasMatch() && !straightLine, qPrintable(shown.text));
    } else if (line == u"straight") {
        QVERIFY(straight);
        QVERIFY2(straightLine, qPrintable(shown.text));
    } else {
        QVERIFY(!straight);
        QVERIFY2(match.hasMatch() && !straightLine, qPrintable(shown.text));
        const double band = match.captured(1).toDouble() * (match.captured(2) == u"m" ? 1000 : 1);
        QVERIFY2(std::abs(band - moves) <= (band >= 1000 ? 50 : 0.5) + 0.01 * moves,
                 qPrintable(QStringLiteral("stated %1, the machine moves %2").arg(band).arg(moves)));
    }
}

QTEST_MAIN(TestRoundedAdvice)
#include "tst_roundedadvice.moc"
