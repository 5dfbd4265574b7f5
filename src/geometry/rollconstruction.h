#pragma once

#include "decimal4.h"
#include "real.h"

#include <optional>

// The construction behind the centre roll descent.
//
// The two lower rolls of radius Rr stand with their centres on one line, A
// apart. The bent arc of radius R has its centre on the vertical through the
// middle between them and touches both, so each roll centre lies R + Rr from
// the bend centre. The adjustment steps S are the depth of the arc's lowest
// point below the tops of the lower rolls; the direct adjustment Z is S
// brought to the centre roll's own lever, M / K of it.
//
// The same steps run in two kinds of number. For the bend radius the
// operator asks for (Number = Decimal4) every length and angle is held to
// 0.0001 mm or degree after its step, as the machine's tables have always
// been computed, and S is rounded to 0.1 as the operator sees it. For the
// radius a trial bend actually reached (Number = Real) they are plain doubles
// and S stays unrounded. From M on both work in Decimal4; the roots and
// angles in between are doubles.
template <typename Number>
struct RollConstruction
{
    Number Rr;      // roll radius
    Number R;       // bend radius
    Number A;       // shaft distance
    Real pi;
    Number D;       // bend centre to a lower roll centre
    Number H;       // height of the bend centre above the roll centres
    Number alpha;   // at a roll centre, between the roll line and the bend centre
    Number gamma;   // 90 - alpha
    Number Pc;      // height of the contact point above the roll line
    Number Po;      // from a roll centre inward to its contact point
    Number C;       // between the two contact points
    Number Q;       // bend centre above the chord through the contact points
    Number Sa;      // arc depth below that chord
    Number Sd;      // contact point below the top of its roll
    Number S;       // adjustment steps
    Decimal4 M;     // half the shaft distance
    Decimal4 K;     // from the middle to the far side of a lower roll
    Decimal4 beta;  // adjustment angle, tan beta = S / K
    Decimal4 Z;     // direct adjustment, to 0.1

    struct Outcome
    {
        bool holds = true;     // every step succeeded
        bool overflow = false; // some value left the Decimal4 or double range
    };

    // Runs the steps from pi to Z on Rr, R and A. K takes the roll radius as
    // a Decimal4, rollsAsDecimal, read from its text as such. A failing step
    // leaves its quantity as it was (0) and the next step goes on with it.
    Outcome run(Decimal4 rollsAsDecimal);
};

// The construction turned round: the bend radius R whose construction in
// doubles gives the direct adjustment Z on rolls Rr and a shaft distance A,
// before Z is rounded to 0.1. Z is M / K of the adjustment steps S, so the
// radius is the one whose S is Z * K / M. S falls steadily as R grows, from
// the arc that just reaches both rolls (R + Rr = A / 2) towards 0 for a
// straight piece, so one radius answers each Z in between; none answers a Z
// of 0 or less (no bend) or one deeper than the rolls allow.
std::optional<double> radiusForDirectAdjustment(double directAdjustment, double rolls, double shaftDistance);
