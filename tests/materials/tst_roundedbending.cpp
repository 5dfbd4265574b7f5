#include "cellsection.h"
#include "sectionbending.h"
#include "springbackmodel.h"

#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(Material)

namespace {

constexpr double E = 200000;

struct Shape
{
    Section section;
    CellSection::Kind kind;
};

Shape tube(double height, double wall)
{
    return {{Section::Kind::Tube, height, Section::None, wall}, CellSection::Kind::Tube};
}

Shape solidRound(double diameter)
{
    return {{Section::Kind::SolidRound, diameter, Section::None, Section::None}, CellSection::Kind::SolidRound};
}

Shape flatBar(double height)
{
    return {{Section::Kind::FlatBar, height, Section::None, Section::None}, CellSection::Kind::FlatBar};
}

Shape rectangularTube(double height, double width, double wall)
{
    return {{Section::Kind::RectangularTube, height, width, wall}, CellSection::Kind::RectangularTube};
}

struct Curve
{
    double proof;
    double tensile;
    double exponent;
};

Material materialOf(const Shape &shape, const Curve &curve)
{
    return {QStringLiteral("rounded"), E,           curve.proof, shape.section, curve.tensile, curve.exponent,
            Material::Curve::Rounded};
}

CellSection cellsOf(const Section &section)
{
    const auto kind = [&] {
        switch (section.kind) {
        case Section::Kind::Tube:
            return CellSection::Kind::Tube;
        case Section::Kind::SolidRound:
            return CellSection::Kind::SolidRound;
        case Section::Kind::FlatBar:
            return CellSection::Kind::FlatBar;
        case Section::Kind::RectangularTube:
            break;
        }
        return CellSection::Kind::RectangularTube;
    }();
    return CellSection(kind, section.height, std::isfinite(section.width) ? section.width : 0,
                       std::isfinite(section.wall) ? section.wall : 0);
}

SimulatedCurve simulated(const Material &material, double factor = 1)
{
    return SimulatedCurve(material.modulus, factor * material.yield, factor * material.tensile, material.exponent);
}

// The curvature the simulated piece keeps bent to k and released.
double keptBySimulation(const Material &material, double curvature, double factor = 1)
{
    const CellSection cells = cellsOf(material.section);
    return curvature - cells.moment(simulated(material, factor), curvature) / (E * cells.secondMoment());
}

void addShapes()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<Curve>("curve");
    const Curve stainless{290, 620, 7};
    const QList<std::pair<const char *, Shape>> shapes{{"tube 42.4 x 2", tube(42.4, 2)},
                                                       {"thick tube 40 x 15", tube(40, 15)},
                                                       {"solid round 20", solidRound(20)},
                                                       {"flat bar 8", flatBar(8)},
                                                       {"rectangular tube 40 x 30 x 2", rectangularTube(40, 30, 2)}};
    for (const auto &[name, shape] : shapes)
        QTest::newRow(name) << shape << stainless;
    QTest::newRow("tube, n below 1") << tube(42.4, 2) << Curve{290, 620, 0.6};
    QTest::newRow("tube, n 60") << tube(42.4, 2) << Curve{290, 620, 60};
    QTest::newRow("tube, Rm barely above Rp0.2") << tube(42.4, 2) << Curve{290, 291, 7};
    QTest::newRow("solid round, aluminium") << solidRound(20) << Curve{160, 215, 25};
}

} // namespace

Q_DECLARE_METATYPE(Shape)
Q_DECLARE_METATYPE(Curve)

// Bending a section whose curve is rounded, against the same section cut
// into small cells apart from the program, each at the stress of a curve
// turned round apart from it.
class TestRoundedBending : public QObject
{
    Q_OBJECT

private slots:
    void momentAgainstCells_data() { addShapes(); }
    void momentAgainstCells();
    void curvatureToBendAgainstCells_data() { addShapes(); }
    void curvatureToBendAgainstCells();
    void factorAgainstCells_data();
    void factorAgainstCells();
    void factorsOfOtherFiguresApart_data();
    void factorsOfOtherFiguresApart();
    void largeExponentNearsThePlateau();
    void plateauRecordsUnchanged_data();
    void plateauRecordsUnchanged();
};

// From strains far below the proof stress to the outer fibre past Rm,
// the moment and the curvature lost on release, elastic with E.
void TestRoundedBending::momentAgainstCells()
{
    QFETCH(Shape, shape);
    QFETCH(Curve, curve);
    const Material material = materialOf(shape, curve);
    const CellSection cells = cellsOf(material.section);
    const SimulatedCurve sim = simulated(material);
    const double c = material.section.height / 2;
    QCOMPARE(SectionBending::elasticLimit(material), 0.0);
    for (double outerStrain : {1e-4, 1e-3, 0.00345, 0.01, 0.03, 0.1, 0.6}) {
        const double k = outerStrain / c;
        const double expected = cells.moment(sim, k);
        const double moment = SectionBending::moment(material, k);
        QVERIFY2(std::abs(moment / expected - 1) < 2e-4,
                 qPrintable(QStringLiteral("strain %1: %2, cells %3").arg(outerStrain).arg(moment).arg(expected)));
        QCOMPARE(SectionBending::momentIntegrated(material, k), moment);
        const double lost = expected / (E * cells.secondMoment());
        QVERIFY2(std::abs(SectionBending::curvatureLost(material, k) / lost - 1) < 3e-4,
                 qPrintable(QString::number(outerStrain)));
        QVERIFY(SectionBending::curvatureLost(material, k) <= k * (1 + 1e-9));
    }
}

// The curvature to bend to for radii from very tight to very wide: the
// simulated piece bent to it keeps the one wanted.
void TestRoundedBending::curvatureToBendAgainstCells()
{
    QFETCH(Shape, shape);
    QFETCH(Curve, curve);
    const Material material = materialOf(shape, curve);
    const double c = material.section.height / 2;
    for (double radius : {2 * c, 5 * c, 25 * c, 100 * c, 1e4, 1e5, 1e7}) {
        const double wanted = 1 / radius;
        const double bend = SpringbackModel::curvatureToBend(material, wanted);
        QVERIFY2(bend > wanted, qPrintable(QString::number(radius)));
        const double kept = keptBySimulation(material, bend);
        QVERIFY2(std::abs(kept / wanted - 1) < 2e-3,
                 qPrintable(QStringLiteral("radius %1: kept %2").arg(radius).arg(1 / kept)));
    }
}

void TestRoundedBending::factorAgainstCells_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("radius"); // of the centre line bent to
    QTest::newRow("12 % stronger, 900") << tube(42.4, 2) << 1.12 << 900.0;
    QTest::newRow("twice as strong, 900") << tube(42.4, 2) << 2.0 << 900.0;
    QTest::newRow("five times, 300") << tube(42.4, 2) << 5.0 << 300.0;
    QTest::newRow("a third, 2000") << tube(42.4, 2) << 0.33 << 2000.0;
    QTest::newRow("flat bar, 10 % weaker, 150") << flatBar(8) << 0.9 << 150.0;
    QTest::newRow("rectangular tube, 20 % stronger, 5000") << rectangularTube(40, 30, 2) << 1.2 << 5000.0;
}

// The factor on Rp0.2 and Rm together that a simulated piece of a stronger
// or weaker delivery tells, found without an elastic limit to bracket it.
void TestRoundedBending::factorAgainstCells()
{
    QFETCH(Shape, shape);
    QFETCH(double, factor);
    QFETCH(double, radius);
    const Material material = materialOf(shape, Curve{290, 620, 7});
    const double set = 1 / radius;
    const double kept = keptBySimulation(material, set, factor);
    const double found = SpringbackModel::yieldFactor(material, set, kept);
    QVERIFY2(std::abs(found / factor - 1) < 1e-3, qPrintable(QString::number(found)));
    const Material fitted = SpringbackModel::withYieldFactor(material, factor);
    QCOMPARE(fitted.yield, factor * 290);
    QCOMPARE(fitted.tensile, factor * 620);
    QVERIFY(std::isnan(SpringbackModel::yieldFactor(material, set, set)));
    QVERIFY(std::isnan(SpringbackModel::yieldFactor(material, set, 1.1 * set)));
}

// The factors are kept between two fits: one figure changed is another
// material, whose factor is worked out afresh, never the first one's.
void TestRoundedBending::factorsOfOtherFiguresApart_data()
{
    QTest::addColumn<QString>("figure");
    for (const char *figure : {"E", "Rp0.2", "Rm", "n", "curve", "kind", "height", "width", "wall"})
        QTest::newRow(figure) << QString::fromLatin1(figure);
}

void TestRoundedBending::factorsOfOtherFiguresApart()
{
    QFETCH(QString, figure);
    const Material first = materialOf(rectangularTube(40, 20, 2), Curve{290, 620, 7});
    Material other = first;
    if (figure == u"E")
        other.modulus = 190000;
    else if (figure == u"Rp0.2")
        other.yield = 300;
    else if (figure == u"Rm")
        other.tensile = 700;
    else if (figure == u"n")
        other.exponent = 5;
    else if (figure == u"curve")
        other.curve = Material::Curve::Plateau;
    else if (figure == u"kind")
        other.section.kind = Section::Kind::FlatBar;
    else if (figure == u"height")
        other.section.height = 42;
    else if (figure == u"width")
        other.section.width = 30;
    else
        other.section.wall = 3;
    const double set = 1 / 800.0;
    const double kept = keptBySimulation(first, set, 1.1);
    const double ofFirst = SpringbackModel::yieldFactor(first, set, kept);
    QVERIFY2(std::abs(ofFirst / 1.1 - 1) < 1e-3, qPrintable(QString::number(ofFirst)));
    // The other material's factor: what its own section, cut into cells,
    // needs to lose what the first one lost.
    const double ofOther = SpringbackModel::yieldFactor(other, set, kept);
    QVERIFY2(std::isfinite(ofOther) && std::abs(ofOther / ofFirst - 1) > 1e-3,
             qPrintable(QStringLiteral("%1 against %2").arg(ofOther).arg(ofFirst)));
    QCOMPARE(SpringbackModel::yieldFactor(first, set, kept), ofFirst);
    QCOMPARE(SpringbackModel::yieldFactor(other, set, kept), ofOther);
}

// As n grows the rounded curve nears the plateau at Rp0.2: its moment
// nears the plateau's closed form, closer with every larger n.
void TestRoundedBending::largeExponentNearsThePlateau()
{
    const Section section{Section::Kind::SolidRound, 20, Section::None, Section::None};
    const Material plateau{QStringLiteral("plateau"), E, 290, section};
    const double k = 0.01 / 10;
    const double expected = SectionBending::moment(plateau, k);
    double before = INFINITY;
    for (double n : {20.0, 100.0, 1000.0, 10000.0}) {
        const Material material{QStringLiteral("rounded"), E, 290, section, 620, n, Material::Curve::Rounded};
        const double off = std::abs(SectionBending::moment(material, k) / expected - 1);
        QVERIFY2(off < before, qPrintable(QStringLiteral("n %1: %2").arg(n).arg(off)));
        before = off;
    }
    QVERIFY2(before < 2e-3, qPrintable(QString::number(before)));
}

void TestRoundedBending::plateauRecordsUnchanged_data()
{
    QTest::addColumn<Material>("material");
    const Section section{Section::Kind::Tube, 40, Section::None, 3};
    QTest::newRow("Rm and n, curve plateau")
        << Material{QStringLiteral("S235"), 210000, 235, section, 360, 7, Material::Curve::Plateau};
    QTest::newRow("rounded without Rm")
        << Material{QStringLiteral("S235"), 210000, 235, section, Section::None, 7, Material::Curve::Rounded};
    QTest::newRow("rounded, Rm below the yield strength")
        << Material{QStringLiteral("S235"), 210000, 235, section, 200, 7, Material::Curve::Rounded};
    QTest::newRow("rounded, n 0") << Material{QStringLiteral("S235"), 210000, 235, section, 360, 0,
                                              Material::Curve::Rounded};
}

// A record whose curve is no rounded one bends as the plateau, to the
// last digit, and its elastic limit is E c / yield's.
void TestRoundedBending::plateauRecordsUnchanged()
{
    QFETCH(Material, material);
    const Material plain{material.name, material.modulus, material.yield, material.section};
    QCOMPARE(SectionBending::elasticLimit(material), 235 / (210000 * 20.0));
    for (double k : {1e-5, 1e-4, 1e-3, 1e-2}) {
        QCOMPARE(SectionBending::moment(material, k), SectionBending::moment(plain, k));
        QCOMPARE(SpringbackModel::curvatureToBend(material, k), SpringbackModel::curvatureToBend(plain, k));
    }
    QCOMPARE(SpringbackModel::yieldFactor(material, 1 / 900.0, 1 / 1000.0),
             SpringbackModel::yieldFactor(plain, 1 / 900.0, 1 / 1000.0));
}

QTEST_MAIN(TestRoundedBending)
#include "tst_roundedbending.moc"
