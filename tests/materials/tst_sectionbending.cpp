#include "sectionbending.h"
#include "springbackmodel.h"

#include <QTest>

#include <QtMath>

#include <cmath>

Q_DECLARE_METATYPE(Section)
Q_DECLARE_METATYPE(Material)

namespace {

constexpr double E = 210000;
constexpr double Yield = 235;

Section section(Section::Kind kind, double height, double width = Section::None, double wall = Section::None)
{
    return {kind, height, width, wall};
}

Material steel(const Section &section)
{
    return {QStringLiteral("S235"), E, Yield, section};
}

// The moment of a solid circle of radius a with an elastic core reaching
// e from the neutral axis, worked out by hand: 4 E k times the integral of
// y² sqrt(a² - y²) over the core, plus 4 yield times that of y sqrt(a² - y²)
// outside it.
double circleByHand(double a, double e, double k)
{
    if (e >= a)
        return E * k * M_PI * std::pow(a, 4) / 4;
    const double core = e / 8 * (2 * e * e - a * a) * std::sqrt(a * a - e * e) + std::pow(a, 4) / 8 * std::asin(e / a);
    return 4 * E * k * core + 4.0 / 3 * Yield * std::pow(a * a - e * e, 1.5);
}

// A rectangle of width b and half height c, the same way.
double rectangleByHand(double b, double c, double e, double k)
{
    if (e >= c)
        return E * k * b * 2 * std::pow(c, 3) / 3;
    return 2 * b * (E * k * std::pow(e, 3) / 3 + Yield * (c * c - e * e) / 2);
}

} // namespace

// Bending an elastic-perfectly-plastic section, against results worked out
// apart from the program: the classical springback of a flat bar, the fully
// plastic limit of a tube, the elastic limit, and the moments of the hollow
// sections as a difference of two solid ones.
class TestSectionBending : public QObject
{
    Q_OBJECT

private slots:
    void flatBarAgainstClassicalResult_data();
    void flatBarAgainstClassicalResult();
    void tubeTowardsFullyPlastic_data();
    void tubeTowardsFullyPlastic();
    void hollowSectionsIntegrated_data();
    void hollowSectionsIntegrated();
    void closedFormsAgainstIntegration_data();
    void closedFormsAgainstIntegration();
    void elasticSectionSpringsBackStraight_data();
    void elasticSectionSpringsBackStraight();
    void curvatureToBendKeepsCurvatureWanted_data();
    void curvatureToBendKeepsCurvatureWanted();
    void yieldFactorFromTrialPiece_data();
    void yieldFactorFromTrialPiece();
    void noAnswerWithoutMaterial_data();
    void noAnswerWithoutMaterial();
};

void TestSectionBending::flatBarAgainstClassicalResult_data()
{
    QTest::addColumn<double>("m");
    for (double m : {0.01, 0.03, 0.1, 0.2, 0.3})
        QTest::newRow(qPrintable(QStringLiteral("R yield / (E t) = %1").arg(m))) << m;
}

// R_i / R_f = 4 m³ - 3 m + 1 with m = R_i yield / (E t), R on the centre line.
void TestSectionBending::flatBarAgainstClassicalResult()
{
    QFETCH(double, m);
    const double t = 12;
    const Material bar = steel(section(Section::Kind::FlatBar, t));
    const double bent = m * E * t / Yield;
    const double released = 1 / SpringbackModel::keptCurvature(bar, 1 / bent);
    const double expected = 4 * m * m * m - 3 * m + 1;
    QVERIFY2(std::abs(bent / released / expected - 1) < 0.001,
             qPrintable(QStringLiteral("R_i/R_f %1, classical %2").arg(bent / released).arg(expected)));
}

void TestSectionBending::tubeTowardsFullyPlastic_data()
{
    QTest::addColumn<double>("outer");
    QTest::addColumn<double>("wall");
    QTest::addColumn<double>("zpOverI"); // per mm, worked out by hand
    QTest::newRow("tube 40 x 3") << 40.0 << 3.0 << 0.06852;
    QTest::newRow("tube 42.4 x 2.6") << 42.4 << 2.6 << 0.06380;
}

// Bent to 300 mm on the centre line a tube is nearly fully plastic: it
// loses yield Zp / (E I), Zp = (D³ - d³)/6, I = pi (D⁴ - d⁴)/64.
void TestSectionBending::tubeTowardsFullyPlastic()
{
    QFETCH(double, outer);
    QFETCH(double, wall);
    QFETCH(double, zpOverI);
    const double inner = outer - 2 * wall;
    const double zp = (std::pow(outer, 3) - std::pow(inner, 3)) / 6;
    const double i = M_PI * (std::pow(outer, 4) - std::pow(inner, 4)) / 64;
    QVERIFY(std::abs(zp / i - zpOverI) < 1e-4);
    const double limit = Yield * zp / (E * i);
    const double lost = SectionBending::curvatureLost(steel(section(Section::Kind::Tube, outer, Section::None, wall)),
                                                      1.0 / 300);
    QVERIFY2(std::abs(lost / limit - 1) < 0.005,
             qPrintable(QStringLiteral("lost %1 1/mm, fully plastic %2 1/mm").arg(lost).arg(limit)));
    QVERIFY(lost < limit); // the elastic core carries less than the yield strength
}

void TestSectionBending::hollowSectionsIntegrated_data()
{
    QTest::addColumn<Section>("hollow");
    QTest::addColumn<double>("core"); // the elastic core's reach, mm
    const Section tube = section(Section::Kind::Tube, 40, Section::None, 3);
    const Section box = section(Section::Kind::RectangularTube, 60, 40, 4);
    // Cores in the hollow, in the wall and beyond the section.
    for (double core : {1.0, 10.0, 18.0, 19.5, 25.0})
        QTest::newRow(qPrintable(QStringLiteral("tube 40 x 3, core %1 mm").arg(core))) << tube << core;
    for (double core : {1.0, 20.0, 27.0, 29.0, 35.0})
        QTest::newRow(qPrintable(QStringLiteral("box 60 x 40 x 4, core %1 mm").arg(core))) << box << core;
}

// A hollow section carries the moment of its outline less that of its
// hollow, both bent alike: the integration over the real section against
// the two solid ones worked out by hand.
void TestSectionBending::hollowSectionsIntegrated()
{
    QFETCH(Section, hollow);
    QFETCH(double, core);
    const double k = Yield / (E * core);
    const double c = hollow.height / 2;
    const double in = c - hollow.wall;
    const double byHand = hollow.kind == Section::Kind::Tube
                              ? circleByHand(c, core, k) - circleByHand(in, core, k)
                              : rectangleByHand(hollow.width, c, core, k)
                                    - rectangleByHand(hollow.width - 2 * hollow.wall, in, core, k);
    const double integrated = SectionBending::moment(steel(hollow), k);
    QVERIFY2(std::abs(integrated / byHand - 1) < 1e-9,
             qPrintable(QStringLiteral("integrated %1, by hand %2").arg(integrated, 0, 'g', 12).arg(byHand, 0, 'g', 12)));
}

void TestSectionBending::closedFormsAgainstIntegration_data()
{
    QTest::addColumn<Section>("solid");
    QTest::addColumn<double>("core");
    for (double core : {0.5, 5.0, 11.0, 20.0}) {
        QTest::newRow(qPrintable(QStringLiteral("round 24, core %1 mm").arg(core)))
            << section(Section::Kind::SolidRound, 24) << core;
        QTest::newRow(qPrintable(QStringLiteral("flat bar 24, core %1 mm").arg(core)))
            << section(Section::Kind::FlatBar, 24) << core;
    }
}

void TestSectionBending::closedFormsAgainstIntegration()
{
    QFETCH(Section, solid);
    QFETCH(double, core);
    const double k = Yield / (E * core);
    const double closed = SectionBending::moment(steel(solid), k);
    const double integrated = SectionBending::momentIntegrated(steel(solid), k);
    QVERIFY2(std::abs(integrated / closed - 1) < 1e-9,
             qPrintable(QStringLiteral("integrated %1, closed %2").arg(integrated, 0, 'g', 12).arg(closed, 0, 'g', 12)));
}

void TestSectionBending::elasticSectionSpringsBackStraight_data()
{
    QTest::addColumn<Section>("profile");
    QTest::newRow("tube 40 x 3") << section(Section::Kind::Tube, 40, Section::None, 3);
    QTest::newRow("round 20") << section(Section::Kind::SolidRound, 20);
    QTest::newRow("flat bar 8") << section(Section::Kind::FlatBar, 8);
    QTest::newRow("box 50 x 30 x 3") << section(Section::Kind::RectangularTube, 50, 30, 3);
}

// Wider than E c / yield the whole section stays elastic and keeps nothing;
// a little tighter it keeps a curvature.
void TestSectionBending::elasticSectionSpringsBackStraight()
{
    QFETCH(Section, profile);
    const Material material = steel(profile);
    const double widest = E * (profile.height / 2) / Yield;
    QCOMPARE(SectionBending::elasticLimit(material), 1 / widest);
    QCOMPARE(SpringbackModel::keptCurvature(material, 1 / (widest * 1.001)), 0.0);
    QVERIFY(SpringbackModel::keptCurvature(material, 1 / (widest * 0.99)) > 0);
}

void TestSectionBending::curvatureToBendKeepsCurvatureWanted_data()
{
    QTest::addColumn<Section>("profile");
    QTest::addColumn<double>("wanted"); // centre line radius
    for (double radius : {150.0, 1000.0, 5000.0, 15000.0}) {
        const QString at = QStringLiteral(" for %1 mm").arg(radius);
        QTest::newRow(qPrintable(QStringLiteral("tube 40 x 3") + at))
            << section(Section::Kind::Tube, 40, Section::None, 3) << radius;
        QTest::newRow(qPrintable(QStringLiteral("round 20") + at)) << section(Section::Kind::SolidRound, 20) << radius;
        QTest::newRow(qPrintable(QStringLiteral("flat bar 8") + at)) << section(Section::Kind::FlatBar, 8) << radius;
        QTest::newRow(qPrintable(QStringLiteral("box 50 x 30 x 3") + at))
            << section(Section::Kind::RectangularTube, 50, 30, 3) << radius;
    }
}

// Bent to the curvature it gives, a piece keeps the curvature wanted; that
// curvature is tighter, and past the elastic limit.
void TestSectionBending::curvatureToBendKeepsCurvatureWanted()
{
    QFETCH(Section, profile);
    QFETCH(double, wanted);
    const Material material = steel(profile);
    const double bend = SpringbackModel::curvatureToBend(material, 1 / wanted);
    QVERIFY(bend > 1 / wanted);
    QVERIFY(bend > SectionBending::elasticLimit(material));
    QVERIFY(std::abs(SpringbackModel::keptCurvature(material, bend) * wanted - 1) < 1e-9);
}

void TestSectionBending::yieldFactorFromTrialPiece_data()
{
    QTest::addColumn<Section>("profile");
    QTest::addColumn<double>("factor"); // the true yield strength over the table's
    QTest::addColumn<double>("bent");   // centre line radius
    QTest::newRow("tube 40 x 3, 20 % stronger") << section(Section::Kind::Tube, 40, Section::None, 3) << 1.2 << 980.0;
    QTest::newRow("tube 40 x 3, 10 % weaker") << section(Section::Kind::Tube, 40, Section::None, 3) << 0.9 << 400.0;
    QTest::newRow("flat bar 10, 35 % stronger") << section(Section::Kind::FlatBar, 10) << 1.35 << 2000.0;
    QTest::newRow("round 16, as the table") << section(Section::Kind::SolidRound, 16) << 1.0 << 600.0;
}

// A piece of a material with another yield strength than the table's,
// bent and released: the factor that explains it is that yield strength's.
void TestSectionBending::yieldFactorFromTrialPiece()
{
    QFETCH(Section, profile);
    QFETCH(double, factor);
    QFETCH(double, bent);
    const Material table = steel(profile);
    const double kept = SpringbackModel::keptCurvature(SpringbackModel::withYieldFactor(table, factor), 1 / bent);
    QVERIFY(std::abs(SpringbackModel::yieldFactor(table, 1 / bent, kept) / factor - 1) < 1e-9);
    // No factor explains a piece that kept all its curvature, or more.
    QVERIFY(std::isnan(SpringbackModel::yieldFactor(table, 1 / bent, 1 / bent)));
    QVERIFY(std::isnan(SpringbackModel::yieldFactor(table, 1 / bent, 1.1 / bent)));
    QVERIFY(std::isnan(SpringbackModel::yieldFactor(table, 1 / bent, 0)));
}

void TestSectionBending::noAnswerWithoutMaterial_data()
{
    QTest::addColumn<Material>("material");
    const Section tube = section(Section::Kind::Tube, 40, Section::None, 3);
    QTest::newRow("no modulus") << Material{QString(), Section::None, Yield, tube};
    QTest::newRow("zero yield strength") << Material{QString(), E, 0, tube};
    QTest::newRow("wall past the middle") << steel(section(Section::Kind::Tube, 40, Section::None, 20));
    QTest::newRow("box without width") << steel(section(Section::Kind::RectangularTube, 40, Section::None, 2));
    QTest::newRow("round of no size") << steel(section(Section::Kind::SolidRound, 0));
}

void TestSectionBending::noAnswerWithoutMaterial()
{
    QFETCH(Material, material);
    QVERIFY(std::isnan(SectionBending::moment(material, 0.001)));
    QVERIFY(std::isnan(SpringbackModel::keptCurvature(material, 0.001)));
    QVERIFY(std::isnan(SpringbackModel::curvatureToBend(material, 0.001)));
    QVERIFY(std::isnan(SpringbackModel::yieldFactor(material, 0.001, 0.0009)));
}

QTEST_GUILESS_MAIN(TestSectionBending)
#include "tst_sectionbending.moc"
