#include "trialcolumns.h"

#include "fieldtext.h"
#include "springback.h"
#include "step.h"

#include <cmath>

namespace {

QString number(double value, const NumberFormat &format)
{
    QString text;
    if (std::isfinite(value))
        step([&] { text = writeDouble(value, format); });
    return text;
}

} // namespace

// The headings of the window, a word a line, so that the columns are as
// narrow as their figures; the CSV has them on one line.
QStringList TrialColumns::shortTitles()
{
    return {tr("date"),           tr("order"),          tr("material\nmm"),      tr("shaft\ndistance\nmm"),
            tr("rolls\nmm"),      tr("bridge\nmm"),     tr("deduction\nmm"),     tr("radius\nasked\nmm"),
            tr("adjustment\nmm"), tr("reading\nmm"),    tr("radius\nachieved\nmm"), tr("correction\nmm"),
            tr("springback\n1/m"), tr("material\nkind"),     tr("station"),           tr("radius\nset\nmm"),
            tr("delivery")};
}

QStringList TrialColumns::titles()
{
    return {tr("date"),          tr("order"),          tr("material mm"),        tr("shaft distance mm"),
            tr("rolls mm"),      tr("bridge mm"),      tr("deduction mm"),       tr("radius asked mm"),
            tr("adjustment mm"), tr("reading mm"),     tr("radius achieved mm"), tr("correction mm"),
            tr("springback 1/m"), tr("material kind"),     tr("station"),            tr("radius set mm"),
            tr("delivery")};
}

QStringList TrialColumns::texts(const TrialRecord &trial, const NumberFormat &format, Seconds seconds)
{
    const QString dateForm = seconds == Seconds::Shown ? QStringLiteral("yyyy-MM-dd HH:mm:ss")
                                                       : QStringLiteral("yyyy-MM-dd HH:mm");
    QStringList cells{trial.taken.isValid() ? trial.taken.toString(dateForm) : QString(),
                      trial.order};
    for (double value : {trial.material, trial.shaftDistance, trial.rolls, trial.bridgeLength, trial.deduction,
                         trial.radiusAsked, trial.directAdjustment, trial.reading, trial.radiusAchieved,
                         trial.correction})
        cells << number(value, format);
    const double lost = Springback::curvatureLost(trial);
    cells << (std::isfinite(lost) ? number(springbackPerMetre(lost), format) : tr("left out"));
    // What tells the rows of all stations apart, and the radius the
    // springback is taken from (empty in records of logs that did not keep it).
    cells << trial.materialName << trial.station << number(trial.radiusSet, format) << trial.delivery;
    return cells;
}

bool TrialColumns::isText(int column)
{
    return column < 2 || column == materialKindColumn() || column == stationColumn()
           || column == deliveryColumn();
}

// The curvature lost per metre, to a ten-thousandth of 1/m.
double TrialColumns::springbackPerMetre(double curvatureLost)
{
    return std::round(curvatureLost * 1000 * 1e4) / 1e4;
}
