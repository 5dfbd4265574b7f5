/*
 * Turns a gauge reading on the job sheet into a correction of the centre roll descent. A press
 * reads and checks the fields, computes the radius reached, runs the roll construction on it, lets
 * the springback advice replace the result, writes the sheet and last tells the observer. Each
 * write to the sheet is a step of its own, so that one failing does not keep the others from
 * running. Two flags say what txtmw holds between presses, and they decide how its number is read.
 */
#include "descentcorrection.h"

#include "bendcurvature.h"
#include "fieldtext.h"
#include "gaugevalue.h"
#include "jobsheet.h"
#include "look.h"
#include "rollconstruction.h"
#include "rounding.h"
#include "step.h"

#include <QCoreApplication>

namespace {

// The colour of a correction that asks for nothing: the box's own text colour.
const QColor NormalText = Qt::black;

QString name(const char *element)
{
    return QString::fromLatin1(element);
}

// The radius of the circle a segment of height h under a chord of length b
// belongs to, with the material size t added, to 0.01 mm; in this order:
// b/2 times b/2, divided by h, plus h, halved, t plus that.
Real radiusReached(Real h, Real b, Real t)
{
    // With h = 10, b = 200 and t = 5: 100 * 100 / 10 is 1000, plus 10 is 1010, halved 505, plus 5
    // gives 510.
    return roundHalfEven(t + (h + (b / 2) * (b / 2) / h) / 2, 2);
}

} // namespace

DescentCorrection::DescentCorrection(JobSheet &sheet) : m_sheet(sheet) { }

void DescentCorrection::notify(const QString &notice)
{
    step([&] { m_sheet.showNotice(notice); });
}

QString DescentCorrection::readInputs(Inputs &in) const
{
    const NumberFormat format = m_sheet.numberFormat();
    const auto read = [&](const char *field, Real &target) {
        return step([&] { target = readDouble(m_sheet.text(name(field)), format); });
    };
    // Rolls and shaft distance must be above zero; the deduction, bridge length and material size
    // need only be readable.
    const auto positive = [&](const char *field, Real &target) { return read(field, target) && target > 0; };
    // The order of the checks decides which notice the operator sees when several fields are
    // missing.
    if (!read("txtmw", in.reading))
        return QCoreApplication::translate("DescentCorrection", "please enter the value measured with the bridge!");
    if (!read("txtabzug", in.E) || !read("txtbruecke", in.B))
        return chooseTool();
    if (!read("txtmat", in.T))
        return QCoreApplication::translate("DescentCorrection", "please enter first the material data!");
    // The same text is read twice, as a double for the construction's own quantity and as a
    // Decimal4 for the argument of run().
    if (!positive("txtrolle", in.Rr)
        || !step([&] { in.rollsAsDecimal = readDecimal4(m_sheet.text(name("txtrolle")), format); }))
        return QCoreApplication::translate("DescentCorrection", "please first choose tools / rolls!");
    if (!positive("txtmas", in.A))
        return QCoreApplication::translate("DescentCorrection", "please first choose the machine!");
    if (!step([&] { in.directAdjustment = D4(readDouble(m_sheet.text(name("txtdz")), format)); }))
        return QCoreApplication::translate("DescentCorrection", "please calculate the centre roll descent first!");
    // A segment height a press wrote is taken as it is, not once more less
    // the deduction.
    const bool heightKnown = step([&] { in.h = m_heightShown ? in.reading : roundHalfEven(in.reading - in.E, 2); });
    // Zero is refused too, because radiusReached() divides by h: a reading equal to the deduction
    // ends here.
    if (!heightKnown || !(in.h > 0))
        return QCoreApplication::translate("DescentCorrection", "the value measured must be greater than the bridge thickness deduction!");
    return QString();
}

void DescentCorrection::press()
{
    if (test([&] { return !m_sheet.isShown(name("lbbruecke")); })) {
        notify(chooseTool());
        return;
    }
    Inputs in;
    if (const QString notice = readInputs(in); !notice.isEmpty()) {
        notify(notice);
        return;
    }
    const NumberFormat format = m_sheet.numberFormat();
    // Copied before showSegmentHeight() sets the flag; read later, it would report a first press
    // as repeated.
    const bool repeated = m_heightShown;
    const bool onValue = m_valueToMeasureShown;
    QString radius;
    RollConstruction<Real> q;
    q.Rr = in.Rr;
    q.A = in.A;
    Decimal4 correction;
    // The radius goes through its text, as the operator sees it. The rolls
    // may not reach a piece bent that tight: then there is no adjustment.
    const bool holds = step([&] { radius = writeDouble(radiusReached(in.h, in.B, in.T), format); })
                       && step([&] { q.R = readDouble(radius, format); })
                       && q.run(in.rollsAsDecimal).holds
                       && step([&] { correction = in.directAdjustment - q.Z; });
    // Without an answer from the advice, the plain correction computed above stands.
    if (holds) {
        if (const std::optional<Decimal4> aimed = correctionWithAdvice(in, q.R))
            correction = *aimed;
    }

    // The height and the radius are shown even when there is no correction, so that the operator
    // sees what the piece came to.
    showSegmentHeight(in.h);
    step([&] { m_sheet.setText(name("txtar"), radius); });
    step([&] { m_sheet.setShown(name("LBAR"), true); });
    step([&] { m_sheet.setShown(name("txtar"), true); });
    if (!holds) {
        // Empties the box, so that the correction of an earlier press does not stand beside the
        // new radius.
        step([&] { m_sheet.setText(name("txtzuko"), QString()); });
        notify(QCoreApplication::translate("DescentCorrection", "the radius achieved is too small for this machine and these rolls!"));
        // The text is empty when the radius could not be computed or written; then there is no
        // radius to report.
        if (!radius.isEmpty())
            tellObserver(in, q.R, nullptr, repeated, onValue);
        return;
    }
    showCorrection(correction);
    tellObserver(in, q.R, &correction, repeated, onValue);
}

std::optional<Decimal4> DescentCorrection::correctionWithAdvice(const Inputs &in, Real radiusReached) const
{
    const NumberFormat format = m_sheet.numberFormat();
    Real wanted;
    bool inForce = false;
    // Any text in txtrset other than blanks means that the advice is in force; its number is not
    // used here.
    step([&] { inForce = !m_sheet.text(name("txtrset")).trimmed().isEmpty(); });
    if (!inForce || !step([&] { wanted = readDouble(m_sheet.text(name("txtradius")), format); }))
        return std::nullopt;
    // Worked out from txtdz rather than read from txtrset, so that a descent typed by hand still
    // gives the loss this piece really had.
    const std::optional<double> set
        = radiusForDirectAdjustment(in.directAdjustment.toDouble(), in.Rr.value(), in.A.value());
    if (!set)
        return std::nullopt;
    // Material 10, set to 85 and reached 105: the loss is 1/80 - 1/100 = 0.0025. With 85 wanted,
    // the next radius is 1 / (0.0125 + 0.0025) + 5, about 71.67.
    const double lost = BendCurvature::curvatureLost(*set, radiusReached.value(), in.T.value());
    const double next = BendCurvature::radiusToSet(wanted.value(), lost, in.T.value());
    // A construction of its own, so that the caller's q.R stays the radius reached, which the
    // observer is told.
    RollConstruction<Real> q;
    q.Rr = in.Rr;
    q.A = in.A;
    Decimal4 correction;
    const bool holds = step([&] { q.R = next; }) && q.run(in.rollsAsDecimal).holds
                       && step([&] { correction = in.directAdjustment - q.Z; });
    return holds ? std::optional<Decimal4>(correction) : std::nullopt;
}

void DescentCorrection::tellObserver(const Inputs &in, Real radius, const Decimal4 *correction, bool repeated,
                                     bool onValue)
{
    if (!m_observer)
        return;
    CorrectionFigures figures;
    figures.material = in.T.value();
    figures.shaftDistance = in.A.value();
    figures.rolls = in.Rr.value();
    figures.bridgeLength = in.B.value();
    figures.deduction = in.E.value();
    figures.directAdjustment = in.directAdjustment.toDouble();
    if (const std::optional<double> set
        = radiusForDirectAdjustment(figures.directAdjustment, figures.rolls, figures.shaftDistance))
        figures.radiusSet = *set;
    // The reading as typed: a repeated press finds the segment height in txtmw.
    figures.reading = repeated ? in.reading.value() + in.E.value() : in.reading.value();
    figures.radiusAchieved = radius.value();
    // A null pointer leaves the correction unset, which is different from a correction of zero.
    if (correction)
        figures.correction = correction->toDouble();
    figures.repeated = repeated;
    figures.onValueToMeasure = onValue;
    // Run as a step, like the writes to the sheet, so that a fault in the observer is caught in
    // the same way.
    step([&] { m_observer->corrected(figures); });
}

void DescentCorrection::showSegmentHeight(Real h)
{
    // On a repeated press txtmw already holds the height, and it stays as it is.
    if (m_heightShown)
        return;
    // The flag follows the text in one step: if writing fails, txtmw still counts as a reading.
    // Were the flag missing after a successful write, the next press would take the deduction off
    // twice: 12 less 2 is 10, then 8.
    step([&] {
        m_sheet.setText(name("txtmw"), writeDouble(h, m_sheet.numberFormat()));
        m_heightShown = true;
    });
}

void DescentCorrection::showCorrection(Decimal4 correction)
{
    step([&] { m_sheet.setText(name("txtzuko"), writeDecimal4(correction, m_sheet.numberFormat())); });
    step([&] { m_sheet.setShown(name("lbzuko"), true); });
    // Red asks the operator to correct; a zero correction asks nothing.
    const QColor colour = correction == Decimal4() ? NormalText : Look::red;
    step([&] { m_sheet.setTextColor(name("txtzuko"), colour); });
}
