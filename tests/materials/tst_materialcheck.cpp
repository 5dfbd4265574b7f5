#include "materialcheck.h"

#include <QTest>

Q_DECLARE_METATYPE(MaterialCheck::Fault)

namespace {

constexpr double None = Section::None;

} // namespace

// The figures a metal can have and the sizes that form a section, at their
// bounds.
class TestMaterialCheck : public QObject
{
    Q_OBJECT

private slots:
    void faultOf_data();
    void faultOf();
};

void TestMaterialCheck::faultOf_data()
{
    using Fault = MaterialCheck::Fault;
    using Kind = Section::Kind;
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("wall");
    QTest::addColumn<double>("modulus");
    QTest::addColumn<double>("yield");
    QTest::addColumn<Fault>("fault");
    const auto row = [](const char *name, Kind kind, double height, double width, double wall, double modulus,
                        double yield, Fault fault) {
        QTest::newRow(name) << int(kind) << height << width << wall << modulus << yield << fault;
    };
    row("steel tube", Kind::Tube, 40, None, 3, 210000, 235, Fault::None);
    row("tube wall just under half", Kind::Tube, 40, None, 19.99, 210000, 235, Fault::None);
    row("tube wall half the height", Kind::Tube, 40, None, 20, 210000, 235, Fault::WallTooThick);
    row("tube without wall", Kind::Tube, 40, None, None, 210000, 235, Fault::SizeMissing);
    row("flat bar without height", Kind::FlatBar, 0, None, None, 210000, 235, Fault::SizeMissing);
    row("solid round, wall not used", Kind::SolidRound, 20, None, 15, 210000, 235, Fault::None);
    row("rectangular tube width twice the wall", Kind::RectangularTube, 40, 4, 2, 210000, 235, Fault::WidthTooNarrow);
    row("rectangular tube width under twice the wall", Kind::RectangularTube, 40, 3, 2, 210000, 235,
        Fault::WidthTooNarrow);
    row("rectangular tube wall half the height", Kind::RectangularTube, 4, 40, 2, 210000, 235, Fault::WallTooThick);
    row("rectangular tube without width", Kind::RectangularTube, 40, None, 2, 210000, 235, Fault::SizeMissing);
    row("modulus 10000", Kind::FlatBar, 8, None, None, 10000, 150, Fault::None);
    row("modulus just under 10000", Kind::FlatBar, 8, None, None, 9999, 150, Fault::Modulus);
    row("modulus in GPa", Kind::FlatBar, 8, None, None, 210, 235, Fault::Modulus);
    row("modulus 500000", Kind::FlatBar, 8, None, None, 500000, 235, Fault::None);
    row("modulus above 500000", Kind::FlatBar, 8, None, None, 500001, 235, Fault::Modulus);
    row("no modulus", Kind::FlatBar, 8, None, None, None, 235, Fault::NoModulus);
    row("yield just under E/50", Kind::FlatBar, 8, None, None, 210000, 4199.9, Fault::None);
    row("yield at E/50", Kind::FlatBar, 8, None, None, 210000, 4200, Fault::Yield);
    row("yield of zero", Kind::FlatBar, 8, None, None, 210000, 0, Fault::NoYield);
    row("sizes before figures", Kind::Tube, 40, None, 25, 210, 235, Fault::WallTooThick);
}

void TestMaterialCheck::faultOf()
{
    QFETCH(int, kind);
    QFETCH(double, height);
    QFETCH(double, width);
    QFETCH(double, wall);
    QFETCH(double, modulus);
    QFETCH(double, yield);
    QFETCH(MaterialCheck::Fault, fault);
    const Section section{Section::Kind(kind), height, width, wall};
    QCOMPARE(MaterialCheck::faultOf({QStringLiteral("m"), modulus, yield, section}), fault);
    // The section's own test agrees on the sizes.
    QCOMPARE(section.isValid(), MaterialCheck::sectionFault(section) == MaterialCheck::Fault::None);
}

QTEST_MAIN(TestMaterialCheck)
#include "tst_materialcheck.moc"
