#include "trialcsv.h"

#include "csvformat.h"
#include "csvwriter.h"
#include "springback.h"
#include "trialcolumns.h"

#include <cmath>

namespace TrialCsv {

namespace {

QVariant number(double value)
{
    return std::isfinite(value) ? QVariant(value) : QVariant();
}

// The values of one record for the writer: the date, the order number,
// the material kind, the station and the delivery as texts, the figures as numbers, the springback in 1/m as the window
// shows it, or the window's word for one left out.
QVariantList values(const TrialRecord &trial, const NumberFormat &format)
{
    const QStringList texts = TrialColumns::texts(trial, format);
    QVariantList values{texts.value(0), trial.order};
    for (double value : {trial.material, trial.shaftDistance, trial.rolls, trial.bridgeLength, trial.deduction,
                         trial.radiusAsked, trial.directAdjustment, trial.reading, trial.radiusAchieved,
                         trial.correction})
        values << number(value);
    const double lost = Springback::curvatureLost(trial);
    values << (std::isfinite(lost) ? QVariant(TrialColumns::springbackPerMetre(lost))
                                   : QVariant(texts.value(TrialColumns::springbackColumn())));
    values << trial.materialName << trial.station << number(trial.radiusSet) << trial.delivery;
    return values;
}

} // namespace

QChar separator(const NumberFormat &format)
{
    return CsvFormat::forNumbers(format).separator;
}

QString write(const QList<TrialRecord> &trials, const NumberFormat &format)
{
    QList<QVariantList> records;
    for (const TrialRecord &trial : trials)
        records << values(trial, format);
    return QString::fromUtf8(CsvWriter(CsvFormat::forNumbers(format)).write(TrialColumns::titles(), records));
}

} // namespace TrialCsv
