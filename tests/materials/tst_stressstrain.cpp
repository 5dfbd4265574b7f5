#include "simulatedcurve.h"
#include "stressstrain.h"

#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(Material)

namespace {

Material rounded(double proof = 290, double tensile = 620, double exponent = 7, double modulus = 200000)
{
    return {QStringLiteral("1.4301 tube 42.4 \u00d7 2"),
            modulus,
            proof,
            {Section::Kind::Tube, 42.4, Section::None, 2},
            tensile,
            exponent,
            Material::Curve::Rounded};
}

} // namespace

// The stress-strain curve: the rounded curve's points worked out by hand
// from its two formulas, its turning round against the formula, and which
// records have it.
class TestStressStrain : public QObject
{
    Q_OBJECT

private slots:
    void pointsByHand_data();
    void pointsByHand();
    void slopeAtTheProofStress();
    void stressBackFromStrain_data();
    void stressBackFromStrain();
    void whichRecordsAreRounded_data();
    void whichRecordsAreRounded();
    void aboveRmTheStressStays();
};

void TestStressStrain::pointsByHand_data()
{
    QTest::addColumn<double>("stress");
    QTest::addColumn<double>("strain");
    // E 200000, Rp0.2 290, Rm 620, n 7: E0.2 = 200000 / (1 + 0.002 * 7 *
    // 200000 / 290) = 18770.2265, m = 1 + 3.5 * 290 / 620 = 2.6370968,
    // εu = 1 - 290 / 620 = 0.5322581.
    QTest::newRow("half the proof stress") << 145.0 << 145 / 200000.0 + 0.002 / 128;
    QTest::newRow("the proof stress") << 290.0 << 290 / 200000.0 + 0.002;
    QTest::newRow("midway to Rm") << 455.0 << 0.00345 + 165 / 18770.2265 + 0.5322581 * 0.1607514;
    QTest::newRow("Rm") << 620.0 << 0.00345 + 330 / 18770.2265 + 0.5322581;
    QTest::newRow("nothing") << 0.0 << 0.0;
}

void TestStressStrain::pointsByHand()
{
    QFETCH(double, stress);
    QFETCH(double, strain);
    const StressStrain curve(rounded());
    QVERIFY(curve.isRounded());
    QVERIFY2(std::abs(curve.strainAt(stress) - strain) <= 1e-6 * strain + 1e-15,
             qPrintable(QString::number(curve.strainAt(stress), 'g', 12)));
    QVERIFY2(std::abs(curve.stressAt(strain) - stress) <= 1e-4 * stress + 1e-12,
             qPrintable(QString::number(curve.stressAt(strain), 'g', 12)));
}

// Both stages meet at the proof stress with the slope E0.2.
void TestStressStrain::slopeAtTheProofStress()
{
    const StressStrain curve(rounded());
    const double at = 290 / 200000.0 + 0.002;
    QCOMPARE(curve.proofStrain(), at);
    const double h = 1e-7;
    const double below = (curve.stressAt(at) - curve.stressAt(at - h)) / h;
    const double above = (curve.stressAt(at + h) - curve.stressAt(at)) / h;
    for (double slope : {below, above})
        QVERIFY2(std::abs(slope / 18770.2265 - 1) < 1e-3, qPrintable(QString::number(slope)));
    QVERIFY(std::abs(curve.proofModulus() / 18770.2265 - 1) < 1e-8);
}

void TestStressStrain::stressBackFromStrain_data()
{
    QTest::addColumn<Material>("material");
    QTest::newRow("1.4301, n 7") << rounded();
    QTest::newRow("n below 1") << rounded(290, 620, 0.5);
    QTest::newRow("n very large") << rounded(290, 620, 200);
    QTest::newRow("Rm barely above Rp0.2") << rounded(290, 290.5, 7);
    QTest::newRow("aluminium, n 25") << rounded(160, 215, 25, 70000);
}

// The stress at strains from the first to the last of the curve against a
// table of the formula turned round apart from the program.
void TestStressStrain::stressBackFromStrain()
{
    QFETCH(Material, material);
    const StressStrain curve(material);
    const SimulatedCurve simulated(material.modulus, material.yield, material.tensile, material.exponent);
    for (double strain = 1e-6; strain < 0.8; strain *= 1.25) {
        const double stress = curve.stressAt(strain);
        const double expected = simulated.stress(strain);
        QVERIFY2(std::abs(stress - expected) <= 1e-5 * material.tensile,
                 qPrintable(QStringLiteral("at %1: %2, simulated %3").arg(strain).arg(stress).arg(expected)));
        if (stress < material.tensile)
            QVERIFY(std::abs(curve.strainAt(stress) - strain) <= 1e-9 * strain);
        QCOMPARE(curve.stressAt(-strain), -stress);
    }
}

void TestStressStrain::whichRecordsAreRounded_data()
{
    QTest::addColumn<Material>("material");
    QTest::addColumn<bool>("isRounded");
    Material plateau = rounded();
    plateau.curve = Material::Curve::Plateau;
    QTest::newRow("1.4301") << rounded() << true;
    QTest::newRow("curve plateau") << plateau << false;
    QTest::newRow("no Rm") << rounded(290, Section::None) << false;
    QTest::newRow("no n") << rounded(290, 620, Section::None) << false;
    QTest::newRow("Rm equal to Rp0.2") << rounded(290, 290) << false;
    QTest::newRow("Rm below Rp0.2") << rounded(290, 200) << false;
    QTest::newRow("n 0") << rounded(290, 620, 0) << false;
    QTest::newRow("n negative") << rounded(290, 620, -3) << false;
    QTest::newRow("Rm infinite") << rounded(290, INFINITY) << false;
    QTest::newRow("no proof stress") << rounded(Section::None) << false;
    QTest::newRow("n below 1") << rounded(290, 620, 0.3) << true;
}

// A record has the rounded curve only where its Rm and n make one; any
// other has the plateau: elastic, then the yield strength.
void TestStressStrain::whichRecordsAreRounded()
{
    QFETCH(Material, material);
    QFETCH(bool, isRounded);
    QCOMPARE(StressStrain::isRounded(material), isRounded);
    if (isRounded || !std::isfinite(material.yield))
        return;
    const StressStrain curve(material);
    QCOMPARE(curve.stressAt(0.001), 200.0);
    QCOMPARE(curve.stressAt(0.01), 290.0);
    QCOMPARE(curve.stressAt(0.5), 290.0);
}

void TestStressStrain::aboveRmTheStressStays()
{
    const StressStrain curve(rounded());
    const double last = 0.00345 + 330 / 18770.2265 + 0.5322581;
    QVERIFY(std::abs(curve.ultimateStrain() - last) < 1e-6);
    QCOMPARE(curve.stressAt(last + 0.01), 620.0);
    QCOMPARE(curve.stressAt(5.0), 620.0);
    QVERIFY(std::isnan(curve.strainAt(621)));
    QVERIFY(curve.stressAt(last - 0.01) < 620);
}

QTEST_MAIN(TestStressStrain)
#include "tst_stressstrain.moc"
