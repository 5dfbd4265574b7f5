#pragma once

#include "section.h"

#include <array>
#include <bit>
#include <cstdint>

// Every figure of a material that its bending depends on, bit for bit: the
// key under which a figure worked out from it is kept (two materials with
// the same key bend alike; NaN sizes compare equal to themselves).
using MaterialBits = std::array<std::uint64_t, 9>;

inline MaterialBits bitsOf(const Material &material)
{
    const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
    const Section &section = material.section;
    return {bits(material.modulus),  bits(material.yield),    bits(material.tensile),
            bits(material.exponent), std::uint64_t(material.curve), std::uint64_t(section.kind),
            bits(section.height),    bits(section.width),     bits(section.wall)};
}
