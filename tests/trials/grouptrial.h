#pragma once

#include "springback.h"
#include "trialrecord.h"

#include <QString>

// A trial of the group bent at the radius set (asked as set) that came out
// at the radius achieved, of the delivery given.
inline TrialRecord groupTrial(const Springback::Combination &group, double set, double achieved,
                              const QString &delivery = {})
{
    TrialRecord record;
    record.material = group.material;
    record.shaftDistance = group.shaftDistance;
    record.rolls = group.rolls;
    record.materialName = group.materialName;
    record.radiusAsked = set;
    record.radiusSet = set;
    record.radiusAchieved = achieved;
    record.delivery = delivery;
    return record;
}
