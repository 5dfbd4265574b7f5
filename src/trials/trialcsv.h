#pragma once

#include "numberformat.h"
#include "trialrecord.h"

#include <QList>
#include <QString>

// The trial log as a CSV file for a spreadsheet: UTF-8, a title row, the
// numbers in the operator's number format, fields separated by ';' where
// the decimal mark is a comma and by ',' elsewhere, written by the
// exchange's CsvWriter: a text a spreadsheet would take for a formula is
// written as text (csvtext.h), the numbers stay numbers.
namespace TrialCsv {

QChar separator(const NumberFormat &format);
QString write(const QList<TrialRecord> &trials, const NumberFormat &format);

} // namespace TrialCsv
