/*
 * Reads three texts into a roll construction, runs it and gathers the faults into flags. An
 * unreadable text clears inputsRead but does not stop the run.
 */
#include "descent.h"

#include "fieldtext.h"
#include "step.h"

DescentResult computeDescent(const QString &rolls, const QString &radius, const QString &shaftDistance,
                             const NumberFormat &format)
{
    DescentResult result;
    DescentQuantities &q = result.q;
    const auto input = [&result](auto &&body) {
        StepFault fault{};
        if (!step(body, &fault)) {
            result.inputsRead = false;
            // Or-ed, so that a later fault of another kind does not clear an overflow already
            // seen.
            result.overflow = result.overflow || fault == StepFault::Overflow;
        }
    };
    input([&] { q.Rr = readDecimal4(rolls, format); });
    input([&] { q.R = readDecimal4(radius, format); });
    input([&] { q.A = readDecimal4(shaftDistance, format); });
    const DescentQuantities::Outcome outcome = q.run(q.Rr);
    result.geometryHolds = outcome.holds;
    result.overflow = result.overflow || outcome.overflow;
    return result;
}
