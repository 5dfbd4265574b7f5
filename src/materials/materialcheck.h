#pragma once

#include "section.h"

// Whether a material's figures can be a metal's and its sizes its
// section's: what the springback estimate needs before it computes.
// Moduli and yield strengths in N/mm². A modulus typed in GPa (210 for a
// steel) or a yield strength as high as a fiftieth of the modulus is no
// metal's: no metal comes near.
namespace MaterialCheck {

constexpr double LowestModulus = 10000;
constexpr double HighestModulus = 500000;
// A yield strength at or above E divided by this is no metal's.
constexpr double ModulusOverYield = 50;

enum class Fault {
    None,
    SizeMissing,   // a size the section's kind needs is missing, zero or negative
    WallTooThick,  // a tube's wall is at least half its height: no hollow
    WidthTooNarrow, // a rectangular tube's width is not more than twice its wall
    NoModulus,     // no modulus, or one of zero or below
    Modulus,       // outside LowestModulus to HighestModulus
    NoYield,       // no yield strength, or one of zero or below
    Yield,         // at or above E / ModulusOverYield
};

// The first fault of the material's sizes, then of its figures.
Fault sectionFault(const Section &section);
Fault faultOf(const Material &material);

} // namespace MaterialCheck
