#include "materialnote.h"

#include "materialcheck.h"

#include <QCoreApplication>

#include <cmath>

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("MaterialNote", text);
}

bool isSize(double value)
{
    return std::isfinite(value) && value > 0;
}

// A size the kind needs: missing, or 0 or less.
QString sizeNote(double value, const char *missing, const char *notPositive)
{
    if (std::isnan(value))
        return translated(missing);
    return isSize(value) ? QString() : translated(notPositive);
}

// The first size the kind needs that is missing or 0 or less.
QString missingSize(const Section &section)
{
    if (QString note = sizeNote(section.height, QT_TRANSLATE_NOOP("MaterialNote", "no height: every section needs one"),
                                QT_TRANSLATE_NOOP("MaterialNote", "a height of 0 or less: no section has one"));
        !note.isEmpty())
        return note;
    if (section.kind == Section::Kind::RectangularTube) {
        if (QString note = sizeNote(section.width, QT_TRANSLATE_NOOP("MaterialNote", "no width: a rectangular tube needs one"),
                                    QT_TRANSLATE_NOOP("MaterialNote", "a width of 0 or less: no tube has one"));
            !note.isEmpty())
            return note;
    }
    return sizeNote(section.wall, QT_TRANSLATE_NOOP("MaterialNote", "no wall: a tube needs one"),
                    QT_TRANSLATE_NOOP("MaterialNote", "a wall of 0 or less: no tube has one"));
}

} // namespace

namespace MaterialNote {

QString modulus(double modulus)
{
    if (std::isnan(modulus) || (modulus >= MaterialCheck::LowestModulus && modulus <= MaterialCheck::HighestModulus))
        return {};
    return translated(QT_TRANSLATE_NOOP("MaterialNote", "the unit is N/mm²: no metal has an E outside 10000 to 500000 "
                                                        "(210 GPa are 210000)"));
}

QString yield(double yield, double modulus)
{
    if (std::isnan(yield))
        return {};
    const bool known = std::isfinite(modulus) && MaterialNote::modulus(modulus).isEmpty();
    if (isSize(yield) && (!known || yield < modulus / MaterialCheck::ModulusOverYield))
        return {};
    return translated(QT_TRANSLATE_NOOP("MaterialNote", "the unit is N/mm²: no metal has a yield strength of 0 or less, "
                                                        "or of E/50 or more"));
}

QString tensile(double tensile, double yield, double modulus)
{
    if (std::isnan(tensile))
        return {};
    if (!isSize(tensile) || (isSize(yield) && tensile <= yield))
        return translated(QT_TRANSLATE_NOOP("MaterialNote", "the tensile strength Rm is the highest stress of the metal: "
                                                            "it lies above the yield strength and above 0"));
    const bool known = std::isfinite(modulus) && MaterialNote::modulus(modulus).isEmpty();
    if (known && tensile >= modulus / MaterialCheck::ModulusOverYield)
        return translated(QT_TRANSLATE_NOOP("MaterialNote", "the unit is N/mm²: no metal has a tensile strength of E/50 or more"));
    return {};
}

QString exponent(double exponent)
{
    if (std::isnan(exponent) || (exponent > 0 && exponent <= HighestExponent))
        return {};
    return translated(QT_TRANSLATE_NOOP("MaterialNote", "the exponent n lies above 0 and at most 100: "
                                                        "a sharper curve is the plateau"));
}

QString curve(Material::Curve curve, double tensile, double exponent)
{
    if (curve != Material::Curve::Rounded || (std::isfinite(tensile) && std::isfinite(exponent)))
        return {};
    return translated(QT_TRANSLATE_NOOP("MaterialNote", "a rounded curve needs Rm and n: read as the plateau until it has both"));
}

QString section(const Section &section)
{
    switch (MaterialCheck::sectionFault(section)) {
    case MaterialCheck::Fault::SizeMissing:
        return missingSize(section);
    case MaterialCheck::Fault::WallTooThick:
        return translated(QT_TRANSLATE_NOOP("MaterialNote", "the wall is at least half the height: no tube is left"));
    case MaterialCheck::Fault::WidthTooNarrow:
        return translated(
            QT_TRANSLATE_NOOP("MaterialNote", "the width is not more than twice the wall: no tube is left"));
    default:
        return {};
    }
}

} // namespace MaterialNote
