#pragma once

#include "section.h"

// Bending a section of a material with the stress-strain curve of its
// record (stressstrain.h). Bent to the curvature k of its centre line, a
// fibre at the distance y from the neutral axis is strained by k * y. On
// the plateau its stress is E * k * y in the elastic core, where
// |y| < yield / (E * k), and the yield strength outside it; a rounded curve
// has no elastic core, every fibre carries the curve's stress at its
// strain. The bending moment is the sum of stress times lever arm over the
// real section. On release the piece unloads elastically with E, so the
// curvature it loses is that moment divided by E * I.
//
// Millimetres, N/mm² and N·mm; curvature in 1/mm. NaN where there is no
// answer: a section whose sizes make none, E or the yield strength missing,
// zero or negative, a negative curvature.
namespace SectionBending {

// Half the height: the distance of the outermost fibre from the neutral axis.
double outerFibre(const Section &section);
// The second moment of area I about the neutral axis, mm⁴ (a flat bar per
// millimetre of its width: the width divides out of every ratio).
double secondMoment(const Section &section);
// The plastic section modulus Zp, mm³ (a flat bar per millimetre of width):
// the moment of the fully plastic section is yield * Zp.
double plasticModulus(const Section &section);

// The curvature up to which the whole section stays elastic:
// yield / (E * c), c the outer fibre; 0 for a rounded curve, which has no
// elastic limit.
double elasticLimit(const Material &material);

// The bending moment at the curvature k of the centre line: in closed form
// of the plateau for a flat bar and a solid round, by integration over the
// real section for the tubes and for every section of a rounded curve.
double moment(const Material &material, double curvature);

// The same for any section, always by integration: the closed forms' check.
double momentIntegrated(const Material &material, double curvature);

// The curvature lost on release after bending to k: moment / (E * I); all
// of k while the section stays elastic, where it springs back straight.
double curvatureLost(const Material &material, double curvature);

} // namespace SectionBending
