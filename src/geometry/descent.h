#pragma once

#include "decimal4.h"
#include "numberformat.h"
#include "rollconstruction.h"

#include <QString>

// The centre roll descent for a bend radius: the construction of
// rollconstruction.h with every quantity a Decimal4.
using DescentQuantities = RollConstruction<Decimal4>;

struct DescentResult
{
    DescentQuantities q;
    bool inputsRead = true;   // roll radius, bend radius and shaft distance read
    bool geometryHolds = true; // every step of the construction succeeded
    bool overflow = false;     // some value left the Decimal4 or double range
};

// Runs the construction from the texts of the roll radius, the bend radius
// and the shaft distance, step by step; a failing step leaves its quantity
// at 0 and the construction goes on, as every calculation of the program.
DescentResult computeDescent(const QString &rolls, const QString &radius, const QString &shaftDistance,
                             const NumberFormat &format);
