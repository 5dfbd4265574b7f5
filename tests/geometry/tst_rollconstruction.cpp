#include "decimal4.h"
#include "rollconstruction.h"

#include <QTest>

#include <cmath>

namespace {

Decimal4 mm(double value)
{
    return Decimal4::fromDouble(value);
}

// The construction in doubles for a radius reached, on rolls 60 and a
// machine 500.
RollConstruction<Real> inDoubles(double radius)
{
    RollConstruction<Real> q;
    q.Rr = 60;
    q.R = radius;
    q.A = 500;
    [[maybe_unused]] const auto outcome = q.run(mm(60));
    return q;
}

} // namespace

class TestRollConstruction : public QObject
{
    Q_OBJECT

private slots:
    void radiusReachedInDoubles_data();
    void radiusReachedInDoubles();
    void heldAndUnroundedDifferByATenth();
    void failingStepsAreReported_data();
    void failingStepsAreReported();
    void radiusOfADirectAdjustment_data();
    void radiusOfADirectAdjustment();
    void radiusFallsAsTheDescentGrows();
};

void TestRollConstruction::radiusReachedInDoubles_data()
{
    QTest::addColumn<double>("actual");
    QTest::addColumn<double>("expected");

    // The radius 710.42 reached from a reading of 17.5; the quantities to
    // the sixth decimal.
    const RollConstruction<Real> q = inDoubles(710.42);
    QTest::newRow("D") << q.D.value() << 770.42;
    QTest::newRow("H") << q.H.value() << 728.729701;
    QTest::newRow("alpha") << q.alpha.value() << 71.064816;
    QTest::newRow("gamma") << q.gamma.value() << 18.935184;
    QTest::newRow("Pc") << q.Pc.value() << 56.753176;
    QTest::newRow("Po") << q.Po.value() << 19.469900;
    QTest::newRow("C") << q.C.value() << 461.060201;
    QTest::newRow("Q") << q.Q.value() << 671.976524;
    QTest::newRow("Sa") << q.Sa.value() << 38.443476;
    QTest::newRow("Sd") << q.Sd.value() << 3.246824;
    QTest::newRow("S, unrounded") << q.S.value() << 41.690299;
}

void TestRollConstruction::radiusReachedInDoubles()
{
    QFETCH(double, actual);
    QFETCH(double, expected);
    QVERIFY2(std::fabs(actual - expected) <= 5.000001e-7, qPrintable(QString::number(actual, 'f', 9)));
}

void TestRollConstruction::heldAndUnroundedDifferByATenth()
{
    // The radius reached, 710.42, through to the direct adjustment.
    const RollConstruction<Real> reached = inDoubles(710.42);
    QCOMPARE(reached.M, mm(250));
    QCOMPARE(reached.K, mm(310));
    QCOMPARE(reached.beta, mm(7.6595));
    QCOMPARE(reached.Z, mm(33.6));

    // The bend radius 800 held to 0.0001 with S rounded to 0.1 gives 29.9;
    // in doubles S stays 37.139136..., and the same radius gives 30.
    RollConstruction<Decimal4> held;
    held.Rr = mm(60);
    held.R = mm(800);
    held.A = mm(500);
    QVERIFY(held.run(held.Rr).holds);
    QCOMPARE(held.S, mm(37.1));
    QCOMPARE(held.beta, mm(6.8246));
    QCOMPARE(held.Z, mm(29.9));

    const RollConstruction<Real> unrounded = inDoubles(800);
    QVERIFY(unrounded.S.value() >= 37.139136 && unrounded.S.value() < 37.139137);
    QCOMPARE(unrounded.beta, mm(6.8317));
    QCOMPARE(unrounded.Z, mm(30));
}

void TestRollConstruction::failingStepsAreReported_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<bool>("holds");

    // The rolls stand 500 apart and have the radius 60: an arc reaches both
    // only when R + 60 is more than 250.
    QTest::newRow("radius 710.42 reaches both rolls") << 710.42 << true;
    QTest::newRow("radius 100 does not reach them") << 100.0 << false;
    QTest::newRow("radius 190 just touches: no contact angle") << 190.0 << false;
    QTest::newRow("radius 0") << 0.0 << false;
}

void TestRollConstruction::failingStepsAreReported()
{
    QFETCH(double, radius);
    QFETCH(bool, holds);
    RollConstruction<Real> q;
    q.Rr = 60;
    q.R = radius;
    q.A = 500;
    const auto outcome = q.run(mm(60));
    QCOMPARE(outcome.holds, holds);
    QVERIFY(!outcome.overflow);
}

namespace {

// The radius a descent gives, worked out by hand on the drawing of the
// machine: the bend centre stands sqrt((R + Rr)^2 - a^2) above the roll
// centres (a = A/2), the arc's lowest point R below it, so the depth under
// the tops of the rolls is S = R + Rr - sqrt((R + Rr)^2 - a^2). Solved for
// R: R + Rr = (a^2 + S^2) / (2 S). The direct adjustment is S times M / K.
double radiusByHand(double directAdjustment, double rolls, double shaftDistance)
{
    const double a = shaftDistance / 2;
    const double S = directAdjustment * (a + rolls) / a;
    return (a * a + S * S) / (2 * S) - rolls;
}

} // namespace

void TestRollConstruction::radiusOfADirectAdjustment_data()
{
    QTest::addColumn<double>("directAdjustment");
    QTest::addColumn<double>("rolls");
    QTest::addColumn<double>("shaftDistance");
    QTest::addColumn<bool>("hasRadius");

    QTest::newRow("29.9 on 60 / 500: a little over 800") << 29.9 << 60.0 << 500.0 << true;
    QTest::newRow("33 typed by hand") << 33.0 << 60.0 << 500.0 << true;
    QTest::newRow("26.5 typed by hand") << 26.5 << 60.0 << 500.0 << true;
    QTest::newRow("15.4 on 50 / 400") << 15.4 << 50.0 << 400.0 << true;
    QTest::newRow("0.1: a wide arc") << 0.1 << 60.0 << 500.0 << true;
    QTest::newRow("150: a tight arc, still reaching both rolls") << 150.0 << 60.0 << 500.0 << true;
    QTest::newRow("0: no bend") << 0.0 << 60.0 << 500.0 << false;
    QTest::newRow("-3: no bend") << -3.0 << 60.0 << 500.0 << false;
    QTest::newRow("250: deeper than the rolls allow") << 250.0 << 60.0 << 500.0 << false;
    QTest::newRow("no machine") << 29.9 << 60.0 << 0.0 << false;
}

void TestRollConstruction::radiusOfADirectAdjustment()
{
    QFETCH(double, directAdjustment);
    QFETCH(double, rolls);
    QFETCH(double, shaftDistance);
    QFETCH(bool, hasRadius);
    const std::optional<double> radius = radiusForDirectAdjustment(directAdjustment, rolls, shaftDistance);
    QCOMPARE(radius.has_value(), hasRadius);
    if (!hasRadius)
        return;
    const double expected = radiusByHand(directAdjustment, rolls, shaftDistance);
    QVERIFY2(std::abs(*radius - expected) <= 1e-6 * expected,
             qPrintable(QStringLiteral("%1 against %2").arg(*radius, 0, 'f', 6).arg(expected, 0, 'f', 6)));
    // The construction forward again gives the same descent, to its 0.1.
    RollConstruction<Real> q;
    q.Rr = rolls;
    q.R = *radius;
    q.A = shaftDistance;
    QVERIFY(q.run(mm(rolls)).holds);
    QVERIFY2(std::abs(q.Z.toDouble() - directAdjustment) <= 0.1 + 1e-9, qPrintable(QString::number(q.Z.toDouble())));
}

void TestRollConstruction::radiusFallsAsTheDescentGrows()
{
    double last = *radiusForDirectAdjustment(1, 60, 500);
    for (double z = 1.5; z < 200; z += 0.5) {
        const std::optional<double> radius = radiusForDirectAdjustment(z, 60, 500);
        QVERIFY2(radius && *radius < last, qPrintable(QString::number(z)));
        last = *radius;
    }
}

QTEST_APPLESS_MAIN(TestRollConstruction)
#include "tst_rollconstruction.moc"
