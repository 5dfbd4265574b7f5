#pragma once

#include "numberformat.h"

#include <QString>

// One field's text as a job file keeps it. A text that reads as a number in
// the operator's number format is kept as that number with a decimal point
// and commas between groups of digits, whatever the format it was typed
// in, so that a job saved with a decimal comma opens right with a decimal
// point and the other way round. Its digits stay as they were: "12,50"
// becomes "12.50" and opens as "12,50" or "12.50". Any other text (empty,
// or typed by the operator and no number) is kept as it is.
struct JobValue
{
    bool number = false;
    QString text; // a number in the point format, or the text itself

    static JobValue fromFieldText(const QString &text, const NumberFormat &format);
    // The field's text in the operator's number format.
    QString fieldText(const NumberFormat &format) const;

    friend bool operator==(const JobValue &, const JobValue &) = default;
};
