#pragma once

#include "decimal4.h"
#include "numberformat.h"
#include "real.h"

#include <QString>

// The centre roll descent for a bend radius.
//
// The two lower rolls of radius Rr stand with their centres on one line, A
// apart. The bent arc of radius R has its centre on the vertical through the
// middle between them and touches both, so each roll centre lies R + Rr from
// the bend centre. The adjustment steps S are the depth of the arc's lowest
// point below the tops of the lower rolls; the direct adjustment Z is S
// brought to the centre roll's own lever, M / K of it.
//
// Every quantity is a Decimal4 held to 0.0001 (mm or degree) between the
// steps, as the machine's tables have always been computed; the roots and
// angles in between are doubles.
struct DescentQuantities
{
    Decimal4 Rr;    // roll radius
    Decimal4 R;     // bend radius
    Decimal4 A;     // shaft distance
    Real pi;
    Decimal4 D;     // bend centre to a lower roll centre
    Decimal4 H;     // height of the bend centre above the roll centres
    Decimal4 alpha; // at a roll centre, between the roll line and the bend centre
    Decimal4 gamma; // 90 - alpha
    Decimal4 Pc;    // height of the contact point above the roll line
    Decimal4 Po;    // from a roll centre inward to its contact point
    Decimal4 C;     // between the two contact points
    Decimal4 Q;     // bend centre above the chord through the contact points
    Decimal4 Sa;    // arc depth below that chord
    Decimal4 Sd;    // contact point below the top of its roll
    Decimal4 S;     // adjustment steps, to 0.1
    Decimal4 M;     // half the shaft distance
    Decimal4 K;     // from the middle to the far side of a lower roll
    Decimal4 beta;  // adjustment angle, tan beta = S / K
    Decimal4 Z;     // direct adjustment, to 0.1
};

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
