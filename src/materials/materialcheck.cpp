#include "materialcheck.h"

#include <QCoreApplication>

#include <cmath>

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("MaterialCheck", text);
}

bool isSize(double value)
{
    return std::isfinite(value) && value > 0;
}

// A size the kind needs: missing, or 0 or less.
QString sizeFault(double value, const char *missing, const char *notPositive)
{
    if (std::isnan(value))
        return translated(missing);
    return isSize(value) ? QString() : translated(notPositive);
}

QString tubeFault(const Section &section)
{
    if (QString fault = sizeFault(section.wall, QT_TRANSLATE_NOOP("MaterialCheck", "no wall: a tube needs one"),
                                  QT_TRANSLATE_NOOP("MaterialCheck", "a wall of 0 or less: no tube has one"));
        !fault.isEmpty())
        return fault;
    if (2 * section.wall >= section.height)
        return translated(QT_TRANSLATE_NOOP("MaterialCheck", "the wall is at least half the height: no tube is left"));
    return {};
}

QString rectangularTubeFault(const Section &section)
{
    if (QString fault = sizeFault(section.width, QT_TRANSLATE_NOOP("MaterialCheck", "no width: a rectangular tube needs one"),
                                  QT_TRANSLATE_NOOP("MaterialCheck", "a width of 0 or less: no tube has one"));
        !fault.isEmpty())
        return fault;
    if (QString fault = tubeFault(section); !fault.isEmpty())
        return fault;
    if (2 * section.wall >= section.width)
        return translated(QT_TRANSLATE_NOOP("MaterialCheck", "the width is not more than twice the wall: no tube is left"));
    return {};
}

} // namespace

namespace MaterialCheck {

QString modulusFault(double modulus)
{
    if (std::isnan(modulus) || (modulus >= LowestModulus && modulus <= HighestModulus))
        return {};
    return translated(QT_TRANSLATE_NOOP("MaterialCheck", "the unit is N/mm²: no metal has an E outside 10000 to 500000 "
                                                 "(210 GPa are 210000)"));
}

QString yieldFault(double yield, double modulus)
{
    if (std::isnan(yield))
        return {};
    const bool known = std::isfinite(modulus) && modulusFault(modulus).isEmpty();
    if (std::isfinite(yield) && yield > 0 && (!known || yield < modulus * HighestYieldRatio))
        return {};
    return translated(QT_TRANSLATE_NOOP("MaterialCheck", "the unit is N/mm²: no metal has a yield strength of 0 or less, "
                                                 "or of E/50 or more"));
}

QString sectionFault(const Section &section)
{
    if (QString fault = sizeFault(section.height, QT_TRANSLATE_NOOP("MaterialCheck", "no height: every section needs one"),
                                  QT_TRANSLATE_NOOP("MaterialCheck", "a height of 0 or less: no section has one"));
        !fault.isEmpty())
        return fault;
    switch (section.kind) {
    case Section::Kind::SolidRound:
    case Section::Kind::FlatBar:
        return {};
    case Section::Kind::Tube:
        return tubeFault(section);
    case Section::Kind::RectangularTube:
        return rectangularTubeFault(section);
    }
    return {};
}

} // namespace MaterialCheck
