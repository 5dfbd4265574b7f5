#pragma once

#include "correctionobserver.h"
#include "decimal4.h"
#include "real.h"

#include <QString>

#include <optional>

class JobSheet;

// The correction of the centre roll descent after a trial bend.
//
// The operator lays the bridge gauge on the trial piece and types its
// reading into txtmw. Less the bridge thickness deduction it is the height h
// of the segment under the bridge, and the circle that gives a segment of
// height h under a chord of length B has the radius (h + (B/2)*(B/2)/h) / 2;
// with the material size T added, the radius actually reached. The roll
// construction, in doubles, gives the direct adjustment Z for that radius,
// and the correction is the direct adjustment of the trial bend, txtdz, less
// Z: how much less the centre roll must be lowered (more, when negative) to
// reach the bend radius asked for.
//
// With the springback advice in force the sheet shows, beside the radius
// wanted (txtradius), the radius the descent was set for so that the piece
// springs back to it (txtrset). The correction then answers the same
// question with the springback this piece showed: the curvature of its
// centre line lost between the radius txtdz really sets and the radius
// reached gives the radius to set for the next piece, and the correction is
// txtdz less the direct adjustment of that radius. A piece that came out at
// the radius wanted asks for no correction.
class DescentCorrection
{
public:
    explicit DescentCorrection(JobSheet &sheet);

    // The command "centre roll     descent correction".
    void press();

    // txtmw was written or edited by anyone but press(): it holds a gauge
    // reading again, not the segment height a press wrote.
    void readingChanged()
    {
        m_heightShown = false;
        m_valueToMeasureShown = false;
    }
    // txtmw was just written with the value to measure the program computed,
    // which is no reading of a piece.
    void valueToMeasureShown() { m_valueToMeasureShown = true; }
    bool showsSegmentHeight() const { return m_heightShown; }
    // For a job put back on the sheet, after its txtmw was written.
    void setShowsSegmentHeight(bool shown) { m_heightShown = shown; }

    // Told the figures of every press that computed a radius achieved; the
    // press computes the same with or without one.
    void setObserver(CorrectionObserver *observer) { m_observer = observer; }

private:
    struct Inputs
    {
        Real reading; // txtmw: the gauge reading, or the segment height a press wrote
        Real E;       // bridge thickness deduction
        Real B;       // bridge length
        Real T;       // material size
        Real Rr;      // roll radius
        Decimal4 rollsAsDecimal;
        Real A;       // shaft distance
        Decimal4 directAdjustment; // txtdz, of the trial bend
        Real h;       // segment height under the bridge
    };

    // Reads every input the press needs; the notice of the first that is
    // missing, or an empty text.
    QString readInputs(Inputs &in) const;
    void showSegmentHeight(Real h);
    void showCorrection(Decimal4 correction);
    void notify(const QString &notice);
    void tellObserver(const Inputs &in, Real radius, const Decimal4 *correction, bool repeated, bool onValue);
    // The correction towards the radius wanted with the advice in force, or
    // none when the advice is not in force or gives no radius to set.
    std::optional<Decimal4> correctionWithAdvice(const Inputs &in, Real radiusReached) const;

    JobSheet &m_sheet;
    bool m_heightShown = false; // txtmw shows the segment height of the last press
    bool m_valueToMeasureShown = false; // txtmw shows the program's value to measure
    CorrectionObserver *m_observer = nullptr;
};
