#pragma once

#include "numberformat.h"

#include <QChar>
#include <QString>

#include <optional>

// Tells from a file's own values which mark is its decimal mark, so that no
// number is read 1000 times too large or too small:
// - a number with both marks ("1.234,5") shows its decimal mark last;
// - a mark that comes twice ("1.234.567") groups digits;
// - a single mark followed by other than exactly three digits, or after
//   none or more than three digits or a leading zero, is the decimal mark;
// A value such as "1.500" alone tells nothing: it is 1.5 with a decimal
// point and 1500 with a decimal comma, even between ',' (a modulus grouped
// by thousands). Once other values tell the decimal mark, such a value
// with the other mark groups its digits.
class DecimalMarkEvidence
{
public:
    // Looks at one value of the file; text that is no number tells nothing.
    void add(const QString &value);

    // The format all numbers of the file are read with, or nothing when the
    // file does not tell (undecidedExample() then shows a value).
    std::optional<NumberFormat> decide() const;
    // A value that reads both ways, the first one met (or, where as many
    // values tell for the point as for the comma, the first that tells).
    QString undecidedExample() const { return m_example.isEmpty() ? m_decisive : m_example; }

    // The format that reads the file with the decimal mark chosen by the
    // operator where the file does not tell.
    static NumberFormat chosen(QChar decimalMark);
    // The value the example is with this decimal mark, written in the
    // format shownIn.
    static QString reading(const QString &example, QChar decimalMark, NumberFormat shownIn);

private:
    int m_point = 0;
    int m_comma = 0;
    bool m_groupingShown = false;
    bool m_eitherPoint = false; // a value that reads both ways has a '.'
    bool m_eitherComma = false;
    QString m_example;
    QString m_decisive;
};
