#pragma once

// Springback in the curvature of the section's centre line.
//
// The radius on the job sheet is the side of the piece that lies on the
// lower rolls, the outside of the bend: the construction of the descent
// lets the arc touch the rolls, and the gauge's bridge rests on the inside,
// the material size T within it. The section's centre line runs half the
// material size inside the sheet's radius, R - T/2, and it is the centre
// line whose curvature the piece loses when it is released: the outside
// stretches and the inside shortens by the same amount about it.
//
// All in millimetres and 1/mm, in doubles; NaN where there is no answer.
namespace BendCurvature {

// The centre line's radius for a sheet's radius, and back.
double centreLine(double sheetRadius, double material);
double sheetRadius(double centreLine, double material);

// The curvature of the centre line lost between the radius the machine
// was set to and the radius the released piece reached:
// 1 / centre line set - 1 / centre line reached.
double curvatureLost(double radiusSet, double radiusReached, double material);

// The radius to set so that a piece that loses this curvature comes out at
// the radius wanted.
double radiusToSet(double wanted, double curvatureLost, double material);

} // namespace BendCurvature
