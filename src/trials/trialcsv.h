#pragma once

#include "numberformat.h"
#include "trialrecord.h"

#include <QList>
#include <QString>

// The trial log as a CSV file for a spreadsheet: UTF-8, a title row, the
// numbers in the operator's number format, fields separated by ';' where
// the decimal mark is a comma and by ',' elsewhere. An order number that a
// spreadsheet would take for a formula is written as text (csvtext.h).
namespace TrialCsv {

QChar separator(const NumberFormat &format);
QString write(const QList<TrialRecord> &trials, const NumberFormat &format);

} // namespace TrialCsv
