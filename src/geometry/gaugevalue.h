#pragma once

#include "real.h"

#include <QString>

class JobSheet;

// The value the bridge gauge must show on a piece bent to the radius R.
//
// The gauge's bridge, B long, rests with both ends on the inside of the bend,
// a circle of radius r = R - T (T the material size), and the pin in its
// middle reads the height of the segment the bridge cuts off:
// r - sqrt(r*r - (B/2)*(B/2)). A gauge read from the top of its bridge shows
// the bridge thickness E more; E is 0 for one that measures from zero.
//
// All in doubles, rounded to 0.01 mm, in this order: r*r, times 4, minus
// B*B, root, halved, gives c, the centre's distance from the bridge; then
// (r - c) + E.

enum class GaugeValueFault {
    None,
    Radius,          // the radius does not read as a number
    Material,        // nor the material size
    Gauge,           // nor the bridge length or the deduction
    RadiusTooSmall,  // R is not larger than T: there is no inside to measure
    BridgeTooLong,   // B is longer than the diameter 2r
    OutOfRange,      // a number past the double range on the way
};

struct GaugeValue
{
    GaugeValueFault fault = GaugeValueFault::None;
    Real value; // to 0.01 mm; only without a fault
};

// The notice that asks for a measuring tool (bridge) first, as the value to
// measure and the descent correction give it.
QString chooseTool();

// The value to measure for the radius in the text radius, with the material
// and the gauge of the job sheet.
GaugeValue valueToMeasure(const QString &radius, const JobSheet &sheet);

// The change reaction of the direct adjustment txtdz: the value to measure
// for the bend radius txtradius goes into txtmw, the bend radius into txtar,
// and both show with their labels. A value that cannot be computed leaves
// txtmw empty; no notice, since this runs on every keystroke in txtdz.
void followDirectAdjustment(JobSheet &sheet);

// The command "output value meas.": the value to measure for the radius the
// operator typed into txtar. A radius or gauge that gives no value is
// refused with a notice, and txtmw is emptied. True when txtmw shows a value.
bool outputValueMeasurement(JobSheet &sheet);
