#include "triallogcopy.h"

#include "triallog.h"

#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include <cmath>

namespace {

QString figure(double value)
{
    return std::isfinite(value) ? QString::number(value, 'g', 17) : QString();
}

// What tells one record from another: its time, station and figures.
QString identity(const TrialRecord &trial)
{
    QStringList parts{trial.taken.toString(Qt::ISODateWithMs), trial.station};
    for (double value : {trial.material, trial.shaftDistance, trial.rolls, trial.bridgeLength, trial.deduction,
                         trial.radiusAsked, trial.directAdjustment, trial.radiusSet, trial.reading,
                         trial.radiusAchieved, trial.correction})
        parts << figure(value);
    return parts.join(u'\n');
}

} // namespace

TrialLogCopy::Outcome TrialLogCopy::toServer(const QString &file, const TableLocation &server)
{
    Outcome outcome;
    if (!QFileInfo::exists(file)) {
        outcome.copied = true;
        outcome.message = tr("No trial log to move.");
        return outcome;
    }
    TrialLog from(file);
    QList<TrialRecord> records = from.records();
    if (!from.problem().isEmpty() && records.isEmpty()) {
        outcome.message = tr("Trial bends not moved: %1.").arg(from.problem());
        return outcome;
    }
    TrialLog to(server);
    QSet<QString> known;
    for (const TrialRecord &trial : to.records())
        known.insert(identity(trial));
    if (!to.problem().isEmpty()) {
        outcome.message = tr("Trial bends not moved: %1.").arg(to.problem());
        return outcome;
    }
    const QString station = TrialLog::thisStation();
    // Oldest first, so that the server's log keeps their order.
    for (auto trial = records.rbegin(); trial != records.rend(); ++trial) {
        if (trial->station.isEmpty())
            trial->station = station;
        if (known.contains(identity(*trial))) {
            ++outcome.known;
            continue;
        }
        TrialRecord moved = *trial;
        moved.id = 0;
        if (!to.append(moved)) {
            outcome.message = tr("Trial bends moved: %1, not moved: %2 (%3).")
                                  .arg(outcome.added)
                                  .arg(records.size() - outcome.added - outcome.known)
                                  .arg(to.problem());
            return outcome;
        }
        known.insert(identity(moved));
        ++outcome.added;
    }
    outcome.copied = true;
    outcome.message = tr("Trial bends moved to the server: %1, there already: %2; %3 is kept as it was.")
                          .arg(outcome.added)
                          .arg(outcome.known)
                          .arg(QFileInfo(file).fileName());
    return outcome;
}
