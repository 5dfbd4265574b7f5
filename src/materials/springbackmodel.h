#pragma once

#include "section.h"

// What bending physics expects of a material's springback, on the centre
// line of its section (sectionbending.h): the curvature a piece keeps after
// release, the curvature to bend it to so that it keeps the one wanted, and
// back from a trial piece the yield strength that explains it.
//
// Curvatures in 1/mm; NaN where there is no answer.
namespace SpringbackModel {

// The curvature the piece keeps when bent to k and released.
double keptCurvature(const Material &material, double curvature);

// The curvature to bend to so that the piece keeps the curvature wanted.
// Bent wider than the elastic limit a piece keeps nothing; just past it,
// a little: any curvature wanted has one to bend to. A rounded curve has
// no elastic limit: the curvature kept rises from 0 with the curvature bent.
double curvatureToBend(const Material &material, double wanted);

// The material with its stress-strain curve's stresses times a factor: the
// yield strength (Rp0.2) and the tensile strength Rm together, so that a
// rounded curve keeps its shape.
Material withYieldFactor(Material material, double factor);

// The factor on the curve's stresses (withYieldFactor) with which the model gives what a trial
// piece did: bent to the curvature set, it kept the curvature reached. NaN
// when no factor can: a piece that lost no curvature, or all of it, or
// came out tighter than it was bent.
double yieldFactor(const Material &material, double curvatureSet, double curvatureReached);

} // namespace SpringbackModel
