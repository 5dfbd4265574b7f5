#pragma once

#include "spiralsteps.h"

class JobSheet;

// The handrail of a spiral staircase, rolled from tube. Drawn out along the
// stairs, the rail runs on the spiral radius R and climbs at the gradient X,
// so it is bent to R / cos²X; its length floor to floor is n + 1 developed
// steps; and while it is rolled the tube turns about its own axis, KWG
// degrees over the length KWL.
//
// pi, the step angle Y, the step height S and the gradient X are read back
// from their fields as written, so the rounding of each goes into the
// following steps, as the workshop's tables show it.
class SpiralResult : private SpiralSteps
{
public:
    SpiralResult(SpiralFields &fields, NumberFormat format);

    // Computes the results into the window's fields and carriers, step by
    // step. A step that fails empties its carrier or result, so no figure of
    // an earlier calculation stays beside the new ones; the step fields
    // stw, sh and uw keep their text. True when the bend radius was computed.
    bool calculate();

    // Puts the results on the job sheet and shows them there.
    void handOver(JobSheet &sheet) const;

private:
    template <typename Value>
    bool carrier(QString &target, Value &&value);
    template <typename Value>
    bool rounded(QString &target, int decimals, Value &&value);

    Real pi() const { return read(m_f.pi); }
    Real R() const { return read(m_f.R); }
    Real T() const { return read(m_f.abr); }
    Real H() const { return read(m_f.gh); }
    Real n() const { return read(m_f.ast); }
    Real Y() const { return read(m_f.stw); }
    Real S() const { return read(m_f.sh); }
    Real X() const { return read(m_f.s); }

    void stepAngle();
    void tubeFigures();
    bool bendRadius();
    void tubeRotation();
};
