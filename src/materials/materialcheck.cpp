#include "materialcheck.h"

#include <cmath>

namespace MaterialCheck {

namespace {

bool isSize(double value)
{
    return std::isfinite(value) && value > 0;
}

} // namespace

Fault sectionFault(const Section &section)
{
    const bool hollow = section.kind == Section::Kind::Tube || section.kind == Section::Kind::RectangularTube;
    const bool wide = section.kind == Section::Kind::RectangularTube;
    if (!isSize(section.height) || (hollow && !isSize(section.wall)) || (wide && !isSize(section.width)))
        return Fault::SizeMissing;
    if (hollow && 2 * section.wall >= section.height)
        return Fault::WallTooThick;
    if (wide && 2 * section.wall >= section.width)
        return Fault::WidthTooNarrow;
    return Fault::None;
}

Fault faultOf(const Material &material)
{
    if (const Fault sizes = sectionFault(material.section); sizes != Fault::None)
        return sizes;
    if (!isSize(material.modulus))
        return Fault::NoModulus;
    if (material.modulus < LowestModulus || material.modulus > HighestModulus)
        return Fault::Modulus;
    if (!isSize(material.yield))
        return Fault::NoYield;
    if (material.yield >= material.modulus / ModulusOverYield)
        return Fault::Yield;
    return Fault::None;
}

} // namespace MaterialCheck
