#pragma once

#include "correctionobserver.h"
#include "decimal4.h"
#include "real.h"

#include <QString>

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
class DescentCorrection
{
public:
    explicit DescentCorrection(JobSheet &sheet);

    // The command "centre roll     descent correction".
    void press();

    // txtmw was written or edited by anyone but press(): it holds a gauge
    // reading again, not the segment height a press wrote.
    void readingChanged() { m_heightShown = false; }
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
    void tellObserver(const Inputs &in, Real radius, const Decimal4 *correction, bool repeated);

    JobSheet &m_sheet;
    bool m_heightShown = false; // txtmw shows the segment height of the last press
    CorrectionObserver *m_observer = nullptr;
};
