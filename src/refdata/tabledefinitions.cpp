#include "tabledefinitions.h"

#include "curveword.h"
#include "materialnote.h"
#include "section.h"

#include <QtGlobal>

#include <cmath>

namespace {

// The fields as the windows show them in the program's language; the
// tables keep their own names (FieldName::shown reads these).
[[maybe_unused]] constexpr const char *ShownFields[] = {
    QT_TRANSLATE_NOOP("FieldName", "shaft distance"),
    QT_TRANSLATE_NOOP("FieldName", "radius"),
    QT_TRANSLATE_NOOP("FieldName", "brigde length"),
    QT_TRANSLATE_NOOP("FieldName", "bridge thickn"),
    QT_TRANSLATE_NOOP("FieldName", "name"),
    QT_TRANSLATE_NOOP("FieldName", "modulus E"),
    QT_TRANSLATE_NOOP("FieldName", "yield strength"),
    QT_TRANSLATE_NOOP("FieldName", "section"),
    QT_TRANSLATE_NOOP("FieldName", "height"),
    QT_TRANSLATE_NOOP("FieldName", "width"),
    QT_TRANSLATE_NOOP("FieldName", "wall"),
    QT_TRANSLATE_NOOP("FieldName", "tensile strength"),
    QT_TRANSLATE_NOOP("FieldName", "exponent n"),
    QT_TRANSLATE_NOOP("FieldName", "curve"),
};

// Functions, not constants: tests read the definitions while statics start.
QString tensileField()
{
    return QStringLiteral("tensile strength");
}

QString exponentField()
{
    return QStringLiteral("exponent n");
}

QString curveField()
{
    return QStringLiteral("curve");
}

QVariant stored(double value)
{
    return std::isnan(value) ? QVariant(QMetaType::fromType<double>()) : QVariant(value);
}

// One record of the materials table as the program first writes it: the
// sizes the section kind does not use stay empty; a steel with a yield
// plateau has neither Rm nor n.
QVariantList grade(const QString &name, double modulus, double yield, const Section &section)
{
    return {name, modulus, yield, Section::word(section.kind), stored(section.height), stored(section.width),
            stored(section.wall), stored(Section::None), stored(Section::None), CurveWord::word(Material::Curve::Plateau)};
}

// A metal that hardens from its first plastic strain: Rm and n of its
// rounded curve.
QVariantList rounded(const QString &name, double modulus, double yield, double tensile, double exponent,
                     const Section &section)
{
    QVariantList record = grade(name, modulus, yield, section);
    record[7] = tensile;
    record[8] = exponent;
    record[9] = CurveWord::word(Material::Curve::Rounded);
    return record;
}

// Common grades in common sections, with E and the minimum 0.2 % proof
// stress (the upper yield strength of the structural steels) of the
// standards named in the operator's manual (docs/operator.md, "The materials
// table"); the metals without a yield plateau with the minimum tensile
// strength of their product standard and a typical exponent n.
QList<QVariantList> commonGrades()
{
    using Kind = Section::Kind;
    const double none = Section::None;
    return {
        grade(QStringLiteral("S235 tube 40 × 3"), 210000, 235, {Kind::Tube, 40, none, 3}),
        grade(QStringLiteral("S235 tube 42.4 × 2.6"), 210000, 235, {Kind::Tube, 42.4, none, 2.6}),
        grade(QStringLiteral("S235 solid round 20"), 210000, 235, {Kind::SolidRound, 20, none, none}),
        // Bent on its flat side: the thickness is the height.
        grade(QStringLiteral("S235 flat bar 50 × 8"), 210000, 235, {Kind::FlatBar, 8, none, none}),
        grade(QStringLiteral("S235 rectangular tube 40 × 20 × 2"), 210000, 235, {Kind::RectangularTube, 40, 20, 2}),
        grade(QStringLiteral("S355 tube 48.3 × 3.2"), 210000, 355, {Kind::Tube, 48.3, none, 3.2}),
        rounded(QStringLiteral("stainless 1.4301 tube 42.4 × 2"), 200000, 230, 540, 7, {Kind::Tube, 42.4, none, 2}),
        rounded(QStringLiteral("aluminium EN AW-6060 T66 tube 40 × 2"), 70000, 150, 195, 16, {Kind::Tube, 40, none, 2}),
        rounded(QStringLiteral("copper Cu-DHP R250 tube 22 × 1"), 127000, 200, 250, 10, {Kind::Tube, 22, none, 1}),
    };
}

// A number of a record: NaN where it holds none, or a text that is no
// number (the store's own check refuses that).
double numberIn(const QVariantList &record, int field)
{
    const QVariant value = record.value(field);
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok && !value.isNull() ? number : Section::None;
}

// E, the yield strength, Rm and n only where a metal can have them: a
// value in another unit (E in GPa) would give the springback advice a
// factor of a thousand.
QString materialRefusal(const QVariantList &record, const QStringList &changed)
{
    const double modulus = numberIn(record, 1);
    const double yield = numberIn(record, 2);
    const bool modulusChanged = changed.contains(QStringLiteral("modulus E"));
    const bool yieldChanged = changed.contains(QStringLiteral("yield strength"));
    if (modulusChanged) {
        if (QString fault = MaterialNote::modulus(modulus); !fault.isEmpty())
            return fault;
    }
    if (modulusChanged || yieldChanged) {
        if (QString fault = MaterialNote::yield(yield, modulus); !fault.isEmpty())
            return fault;
    }
    if (modulusChanged || yieldChanged || changed.contains(tensileField())) {
        if (QString fault = MaterialNote::tensile(numberIn(record, 7), yield, modulus); !fault.isEmpty())
            return fault;
    }
    if (changed.contains(exponentField()))
        return MaterialNote::exponent(numberIn(record, 8));
    return {};
}

} // namespace

namespace TableDefinitions {

TableDefinition machines()
{
    return {QStringLiteral("maschine.mdb"), QStringLiteral("maschine"), {QStringLiteral("shaft distance")}};
}

TableDefinition rolls()
{
    return {QStringLiteral("walzen.mdb"), QStringLiteral("walzen"), {QStringLiteral("radius")}};
}

TableDefinition gauges()
{
    return {QStringLiteral("test.mdb"), QStringLiteral("Tabelle1"),
            {QStringLiteral("brigde length"), QStringLiteral("bridge thickn")}};
}

TableDefinition materials()
{
    return {QStringLiteral("werkstoff.mdb"),
            QStringLiteral("werkstoff"),
            {QStringLiteral("name"), QStringLiteral("modulus E"), QStringLiteral("yield strength"),
             QStringLiteral("section"), QStringLiteral("height"), QStringLiteral("width"), QStringLiteral("wall"),
             tensileField(), exponentField(), curveField()},
            {QStringLiteral("name"), QStringLiteral("section"), curveField()},
            commonGrades(),
            materialRefusal,
            {tensileField(), exponentField(), curveField()}};
}

QList<TableDefinition> all()
{
    return {machines(), rolls(), gauges(), materials()};
}

} // namespace TableDefinitions
