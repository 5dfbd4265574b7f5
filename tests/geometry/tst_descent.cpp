/*
 * Runs computeDescent on texts for the rolls, bend radius and shaft distance and compares the
 * quantities and flags it returns with known figures. Two setups are pinned quantity by quantity,
 * and a wider grid is checked against an independent closed formula. Further tests cover inputs
 * where a step fails or leaves the number range, and a comma format. The tests share no mutable
 * state, so their order does not matter.
 */
#include "descent.h"
#include "fieldtext.h"

#include <QTest>

#include <cmath>

// The centre roll descent construction, step by step.
class TestDescent : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds a table by its name: the slot ending in _data runs first, then the test runs
    // once per row. Renaming one without the other breaks the pairing.
    void quantitiesOfKnownSetups_data();
    void quantitiesOfKnownSetups();
    void agreesWithClosedForm_data();
    void agreesWithClosedForm();
    void failingStepsGoOnWithZero_data();
    void failingStepsGoOnWithZero();
    void radiusOutsideTheRange();
    void commaLocale();
};

namespace {

const NumberFormat Point = NumberFormat::point();

QString w(Decimal4 d)
{
    return writeDecimal4(d, Point);
}

} // namespace

void TestDescent::quantitiesOfKnownSetups_data()
{
    QTest::addColumn<QString>("rolls");
    QTest::addColumn<QString>("shaft");
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QStringList>("quantities"); // D H alpha gamma Pc Po C Q Sa Sd S M K beta Z
    // D = 1000 + 50 and H = sqrt(1050^2 - 200^2) = 1030.7764. Sa + Sd = 18.3082 + 0.9154 =
    // 19.2236, kept as S = 19.2; Z then starts from the rounded S: 19.2 * 200 / 250 = 15.36, kept
    // as 15.4.
    QTest::newRow("rolls 50, shaft 400, radius 1000")
        << "50" << "400" << "1000"
        << QStringList{"1050", "1030.7764", "79.0194", "10.9806", "49.0846", "9.5238", "380.9524", "981.6918",
                       "18.3082", "0.9154", "19.2", "200", "250", "4.3917", "15.4"};
    QTest::newRow("rolls 60, shaft 500, radius 800")
        << "60" << "500" << "800"
        << QStringList{"860", "822.8609", "73.1003", "16.8997", "57.4089", "17.4418", "465.1164", "765.4519",
                       "34.5481", "2.5911", "37.1", "250", "310", "6.8246", "29.9"};
}

void TestDescent::quantitiesOfKnownSetups()
{
    QFETCH(QString, rolls);
    QFETCH(QString, shaft);
    QFETCH(QString, radius);
    QFETCH(QStringList, quantities);
    // The three inputs are all strings, so the compiler cannot catch a swap: rolls, radius, shaft,
    // unlike the column order of the table.
    const DescentResult r = computeDescent(rolls, radius, shaft, Point);
    QVERIFY(r.inputsRead);
    QVERIFY(r.geometryHolds);
    const DescentQuantities &q = r.q;
    // Lists are compared position by position, so this order must match the one noted at the
    // quantities column.
    const QStringList actual{w(q.D), w(q.H), w(q.alpha), w(q.gamma), w(q.Pc), w(q.Po), w(q.C), w(q.Q),
                             w(q.Sa), w(q.Sd), w(q.S), w(q.M), w(q.K), w(q.beta), w(q.Z)};
    QCOMPARE(actual, quantities);
}

void TestDescent::agreesWithClosedForm_data()
{
    QTest::addColumn<double>("rolls");
    QTest::addColumn<double>("shaft");
    QTest::addColumn<double>("radius");
    const double setups[][2] = {{50, 400}, {60, 500}, {35, 250}, {110, 900}};
    for (const auto &setup : setups) {
        for (double radius : {250.0, 400.0, 640.5, 1000.0, 2500.0, 12000.0, 150000.0}) {
            // Keeps R + Rr more than 1 above half the shaft distance, so the root in the test
            // stays real. Radius 250 with rolls 110 and shaft 900 is left out, as 360 is below
            // 451.
            if (radius + setup[0] > setup[1] / 2 + 1)
                QTest::addRow("rolls %g shaft %g radius %g", setup[0], setup[1], radius) << setup[0] << setup[1] << radius;
        }
    }
}

void TestDescent::agreesWithClosedForm()
{
    // The bend centre stands H = sqrt((R + Rr)^2 - (A/2)^2) above the roll
    // centres, so the arc's lowest point lies R + Rr - H below the roll tops;
    // the centre roll goes down that, times M / K, as its direct adjustment.
    QFETCH(double, rolls);
    QFETCH(double, shaft);
    QFETCH(double, radius);
    const long double d = radius + rolls, m = shaft / 2;
    const long double steps = d - std::sqrt(d * d - m * m);
    // S is rounded to one decimal before the direct adjustment is taken from it, as in the
    // construction; rounding only at the end could give another last digit.
    const long double steps1 = std::nearbyint(steps * 10) / 10;
    const long double direct = steps1 * m / (m + rolls);
    const auto nearHalf = [](long double v) { return std::fabs(std::fabs(v * 10 - std::floor(v * 10)) - 0.5L) < 0.02L; };

    const DescentResult r = computeDescent(QString::number(rolls), QString::number(radius), QString::number(shaft), Point);
    QVERIFY(r.geometryHolds);
    // Close to a rounding half, tiny differences may tip the last digit, so one step of 0.1 is
    // allowed. A tipped S moves Z by less than 0.1 before rounding, since M / K is below 1, so the
    // same tolerance serves both.
    const double tolerance = nearHalf(steps) || nearHalf(direct) ? 0.1 + 1e-9 : 1e-9;
    QVERIFY2(std::fabs(dbl(r.q.S).value() - double(steps1)) <= tolerance, qPrintable(w(r.q.S)));
    QVERIFY2(std::fabs(dbl(r.q.Z).value() - double(std::nearbyint(direct * 10) / 10)) <= tolerance, qPrintable(w(r.q.Z)));
}

void TestDescent::failingStepsGoOnWithZero_data()
{
    // What the construction leaves when a step fails; the bend radius
    // dialog refuses to write these, but the steps themselves go on.
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("shaft");
    QTest::addColumn<QString>("rolls");
    QTest::addColumn<bool>("inputsRead");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("direct");
    // The first three rows fit H = 0, which leaves S = R + Rr: here 0 + 50 = 50, and Z = 50 * 200
    // / 250 = 40.
    QTest::newRow("radius empty") << "" << "400" << "50" << false << "50" << "40";
    QTest::newRow("radius too small to reach both rolls") << "100" << "400" << "50" << true << "150" << "120";
    // R + Rr = 200 is exactly half the shaft distance, so H is 0; this limit already counts as
    // failing.
    QTest::newRow("arc just reaching both rolls") << "150" << "400" << "50" << true << "200" << "160";
    QTest::newRow("arc only just reaching both rolls") << "150.001" << "400" << "50" << true << "199.8" << "159.8";
    QTest::newRow("shaft distance empty") << "1000" << "" << "50" << false << "50" << "0";
    QTest::newRow("shaft distance and rolls empty") << "1000" << "" << "" << false << "0" << "0";
}

void TestDescent::failingStepsGoOnWithZero()
{
    QFETCH(QString, radius);
    QFETCH(QString, shaft);
    QFETCH(QString, rolls);
    QFETCH(bool, inputsRead);
    QFETCH(QString, steps);
    QFETCH(QString, direct);
    const DescentResult r = computeDescent(rolls, radius, shaft, Point);
    QCOMPARE(r.inputsRead, inputsRead);
    QVERIFY(!r.geometryHolds);
    QVERIFY(!r.overflow);
    QCOMPARE(w(r.q.S), steps);
    QCOMPARE(w(r.q.Z), direct);
}

void TestDescent::radiusOutsideTheRange()
{
    // 4 x D x D leaves the Decimal4 range past R + Rr = 15185002.4998.
    const DescentResult inRange = computeDescent(QStringLiteral("0"), QStringLiteral("15185002.4998"), QStringLiteral("400"), Point);
    // With rolls 0, D is the radius itself, so these neighbouring values, 0.0001 apart, straddle
    // the limit.
    QVERIFY(inRange.geometryHolds);
    const DescentResult past = computeDescent(QStringLiteral("0"), QStringLiteral("15185002.4999"), QStringLiteral("400"), Point);
    QVERIFY(!past.geometryHolds);
    QVERIFY(past.overflow);
    const DescentResult huge = computeDescent(QStringLiteral("50"), QStringLiteral("1e20"), QStringLiteral("400"), Point);
    // Here the radius text itself is out of range, so reading fails and overflow is reported as
    // well.
    QVERIFY(!huge.inputsRead);
    QVERIFY(huge.overflow);
}

void TestDescent::commaLocale()
{
    // The first known setup again, with a comma in the radius so that reading depends on the
    // format too.
    const DescentResult r = computeDescent(QStringLiteral("50"), QStringLiteral("1000,0"), QStringLiteral("400"),
                                           NumberFormat::comma());
    QVERIFY(r.geometryHolds);
    QCOMPARE(writeDecimal4(r.q.S, NumberFormat::comma()), QStringLiteral("19,2"));
    QCOMPARE(writeDecimal4(r.q.Z, NumberFormat::comma()), QStringLiteral("15,4"));
}

// Creates no application object; a test needing an event loop would need a different main macro.
QTEST_APPLESS_MAIN(TestDescent)
#include "tst_descent.moc"
