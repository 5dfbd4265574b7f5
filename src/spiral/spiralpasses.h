#pragma once

#include "spiralsteps.h"

// The relations the spiral window keeps between the step fields. When the
// operator leaves the step width, the step height or the number of steps,
// the staircase is completed from what was entered: the step angle Y, the
// count n, the width T and the height S follow from one another on the
// spiral radius R, the rotation U and the total height H.
//
// Each step is guarded: a step that cannot be computed (an empty field, a
// division by zero, no chord of that width on the radius) is skipped, its
// target keeps its text, and the next step works with what the fields hold.
// That is what lets one pass complete the staircase from whichever of T, S
// and n the operator typed.
class SpiralPasses : private SpiralSteps
{
public:
    SpiralPasses(SpiralFields &fields, NumberFormat format);

    void widthPass();   // leaving abr
    void heightPass();  // leaving sh
    void countPass();   // leaving ast
    void okFocusPass(); // the OK button receives the focus

private:
    void angleFromWidth();
    void countFromAngle();
    void angleFromCount();
    void chordRule();
    void countFromHeight();
    void heightFromCount();
};
