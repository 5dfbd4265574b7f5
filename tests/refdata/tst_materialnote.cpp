#include "materialnote.h"

#include <QTest>

#include <limits>

Q_DECLARE_METATYPE(Section)

namespace {

constexpr double None = Section::None;
using Kind = Section::Kind;

} // namespace

// The bounds of what a metal can have, at and beside each edge, and the
// sections whose sizes leave no hollow, each with the section's own rule.
class TestMaterialNote : public QObject
{
    Q_OBJECT

private slots:
    void modulus_data();
    void modulus();
    void yield_data();
    void yield();
    void section_data();
    void section();
    void tensile_data();
    void tensile();
    void exponent_data();
    void exponent();
    void curve_data();
    void curve();
};

void TestMaterialNote::modulus_data()
{
    QTest::addColumn<double>("modulus");
    QTest::addColumn<bool>("possible");

    QTest::newRow("steel, 210000") << 210000.0 << true;
    QTest::newRow("steel typed in GPa, 210") << 210.0 << false;
    QTest::newRow("aluminium in GPa, 70") << 70.0 << false;
    QTest::newRow("just under 10000") << 9999.9 << false;
    QTest::newRow("10000") << 10000.0 << true;
    QTest::newRow("500000") << 500000.0 << true;
    QTest::newRow("just over 500000") << 500000.1 << false;
    QTest::newRow("in kN/mm² times a thousand, 210000000") << 210e6 << false;
    QTest::newRow("0") << 0.0 << false;
    QTest::newRow("negative") << -210000.0 << false;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false;
    QTest::newRow("missing: incomplete, not wrong") << None << true;
}

void TestMaterialNote::modulus()
{
    QFETCH(double, modulus);
    QFETCH(bool, possible);

    const QString fault = MaterialNote::modulus(modulus);
    QCOMPARE(fault.isEmpty(), possible);
    if (!possible)
        QVERIFY2(fault.contains(QStringLiteral("N/mm²")), qPrintable(fault));
}

void TestMaterialNote::yield_data()
{
    QTest::addColumn<double>("yield");
    QTest::addColumn<double>("modulus");
    QTest::addColumn<bool>("possible");

    // E/50 of 210000 is 4200.
    QTest::newRow("S235") << 235.0 << 210000.0 << true;
    QTest::newRow("4199, under E/50") << 4199.0 << 210000.0 << true;
    QTest::newRow("4200, E/50") << 4200.0 << 210000.0 << false;
    QTest::newRow("E typed as the yield strength") << 210000.0 << 210000.0 << false;
    QTest::newRow("aluminium 1400, E/50 of 70000") << 1400.0 << 70000.0 << false;
    QTest::newRow("aluminium 150") << 150.0 << 70000.0 << true;
    QTest::newRow("0") << 0.0 << 210000.0 << false;
    QTest::newRow("negative") << -235.0 << 210000.0 << false;
    QTest::newRow("in GPa, 0.235: under E/50, taken") << 0.235 << 210000.0 << true;
    QTest::newRow("no E: only above 0") << 235.0 << None << true;
    QTest::newRow("an impossible E is E's fault, not the yield's") << 235.0 << 210.0 << true;
    QTest::newRow("missing") << None << 210000.0 << true;
}

void TestMaterialNote::yield()
{
    QFETCH(double, yield);
    QFETCH(double, modulus);
    QFETCH(bool, possible);

    const QString fault = MaterialNote::yield(yield, modulus);
    QCOMPARE(fault.isEmpty(), possible);
    if (!possible)
        QVERIFY2(fault.contains(QStringLiteral("N/mm²")), qPrintable(fault));
}

void TestMaterialNote::section_data()
{
    QTest::addColumn<Section>("section");
    QTest::addColumn<bool>("possible");
    QTest::addColumn<QString>("says");

    QTest::newRow("tube 40 × 3") << Section{Kind::Tube, 40, None, 3} << true << "";
    QTest::newRow("tube 40 × 19.99") << Section{Kind::Tube, 40, None, 19.99} << true << "";
    QTest::newRow("tube 40 × 20: wall half the height") << Section{Kind::Tube, 40, None, 20} << false << "half";
    QTest::newRow("tube 40 × 25") << Section{Kind::Tube, 40, None, 25} << false << "half";
    QTest::newRow("tube without a wall") << Section{Kind::Tube, 40, None, None} << false << "wall";
    QTest::newRow("tube with a wall of 0") << Section{Kind::Tube, 40, None, 0} << false << "wall";
    QTest::newRow("tube without a height") << Section{Kind::Tube, None, None, 3} << false << "height";
    QTest::newRow("rectangular tube 40 × 20 × 2") << Section{Kind::RectangularTube, 40, 20, 2} << true << "";
    QTest::newRow("rectangular tube 40 × 4.01 × 2") << Section{Kind::RectangularTube, 40, 4.01, 2} << true << "";
    QTest::newRow("rectangular tube 40 × 4 × 2: width twice the wall")
        << Section{Kind::RectangularTube, 40, 4, 2} << false << "twice";
    QTest::newRow("rectangular tube 40 × 3 × 2") << Section{Kind::RectangularTube, 40, 3, 2} << false << "twice";
    QTest::newRow("rectangular tube 40 × 60 × 20: wall half the height")
        << Section{Kind::RectangularTube, 40, 60, 20} << false << "half";
    QTest::newRow("rectangular tube without a width") << Section{Kind::RectangularTube, 40, None, 2} << false << "width";
    QTest::newRow("flat bar 8") << Section{Kind::FlatBar, 8, None, None} << true << "";
    QTest::newRow("flat bar 8 with a wall it does not use") << Section{Kind::FlatBar, 8, None, 5} << true << "";
    QTest::newRow("flat bar without a height") << Section{Kind::FlatBar, None, None, None} << false << "height";
    QTest::newRow("solid round -20") << Section{Kind::SolidRound, -20, None, None} << false << "height";
    QTest::newRow("solid round 20") << Section{Kind::SolidRound, 20, None, None} << true << "";
}

void TestMaterialNote::section()
{
    QFETCH(Section, section);
    QFETCH(bool, possible);
    QFETCH(QString, says);

    const QString fault = MaterialNote::section(section);
    QCOMPARE(fault.isEmpty(), possible);
    QVERIFY2(fault.contains(says), qPrintable(fault));
    // The note and the model's own test of the sizes agree.
    QCOMPARE(section.isValid(), possible);
}

// Rm above the yield strength and under E/50; the yield strength or E
// missing or impossible bounds nothing.
void TestMaterialNote::tensile_data()
{
    QTest::addColumn<double>("tensile");
    QTest::addColumn<double>("yield");
    QTest::addColumn<double>("modulus");
    QTest::addColumn<bool>("possible");

    // E/50 of 200000 is 4000.
    QTest::newRow("1.4301, 540 over 230") << 540.0 << 230.0 << 200000.0 << true;
    QTest::newRow("at the yield strength") << 230.0 << 230.0 << 200000.0 << false;
    QTest::newRow("just above it") << 230.01 << 230.0 << 200000.0 << true;
    QTest::newRow("below it") << 200.0 << 230.0 << 200000.0 << false;
    QTest::newRow("3999, under E/50") << 3999.0 << 230.0 << 200000.0 << true;
    QTest::newRow("4000, E/50") << 4000.0 << 230.0 << 200000.0 << false;
    QTest::newRow("in Pa, 540000000") << 540e6 << 230.0 << 200000.0 << false;
    QTest::newRow("0 without a yield strength") << 0.0 << None << 200000.0 << false;
    QTest::newRow("negative") << -540.0 << None << None << false;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 230.0 << 200000.0 << false;
    QTest::newRow("no yield strength: only above 0 and under E/50") << 540.0 << None << 200000.0 << true;
    QTest::newRow("an impossible E bounds nothing") << 540.0 << 230.0 << 200.0 << true;
    QTest::newRow("an impossible yield strength of 0 bounds nothing") << 540.0 << 0.0 << 200000.0 << true;
    QTest::newRow("missing") << None << 230.0 << 200000.0 << true;
}

void TestMaterialNote::tensile()
{
    QFETCH(double, tensile);
    QFETCH(double, yield);
    QFETCH(double, modulus);
    QFETCH(bool, possible);

    QCOMPARE(MaterialNote::tensile(tensile, yield, modulus).isEmpty(), possible);
}

void TestMaterialNote::exponent_data()
{
    QTest::addColumn<double>("exponent");
    QTest::addColumn<bool>("possible");

    QTest::newRow("austenitic, 7") << 7.0 << true;
    QTest::newRow("0") << 0.0 << false;
    QTest::newRow("just above 0") << 0.01 << true;
    QTest::newRow("negative") << -7.0 << false;
    QTest::newRow("100") << 100.0 << true;
    QTest::newRow("just above 100: the plateau") << 100.01 << false;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false;
    QTest::newRow("missing") << None << true;
}

void TestMaterialNote::exponent()
{
    QFETCH(double, exponent);
    QFETCH(bool, possible);

    QCOMPARE(MaterialNote::exponent(exponent).isEmpty(), possible);
}

// A rounded curve is said where it lacks Rm or n; a plateau never.
void TestMaterialNote::curve_data()
{
    QTest::addColumn<bool>("rounded");
    QTest::addColumn<double>("tensile");
    QTest::addColumn<double>("exponent");
    QTest::addColumn<bool>("said");

    QTest::newRow("rounded with both") << true << 540.0 << 7.0 << false;
    QTest::newRow("rounded without n") << true << 540.0 << None << true;
    QTest::newRow("rounded without Rm") << true << None << 7.0 << true;
    QTest::newRow("rounded without either") << true << None << None << true;
    QTest::newRow("plateau without either") << false << None << None << false;
    QTest::newRow("plateau with both") << false << 540.0 << 7.0 << false;
}

void TestMaterialNote::curve()
{
    QFETCH(bool, rounded);
    QFETCH(double, tensile);
    QFETCH(double, exponent);
    QFETCH(bool, said);

    const QString note =
        MaterialNote::curve(rounded ? Material::Curve::Rounded : Material::Curve::Plateau, tensile, exponent);
    QCOMPARE(!note.isEmpty(), said);
}

QTEST_APPLESS_MAIN(TestMaterialNote)
#include "tst_materialnote.moc"
