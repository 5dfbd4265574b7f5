#pragma once

#include <QString>

#include <random>

// The texts an operator might type into a field, drawn from the run's
// generator: plausible figures for the field's role, written in the
// operator's number format, and the texts that have broken calculators
// before (empty, letters, signed zero, the ends of the double range, NaN
// and infinity spelled out, a very long text, the other decimal separator,
// letters of other scripts).
class TextPicker
{
public:
    TextPicker(std::mt19937 &random, QChar decimalPoint);

    QString pick(const QString &fieldName);

    // A figure for a field of that name, in the number format.
    QString plausible(const QString &fieldName);
    QString hostile();

private:
    struct Range
    {
        double low;
        double high;
        int decimals;
    };

    Range rangeFor(const QString &fieldName) const;
    QString number(double value, int decimals) const;
    QString wrongSeparator();
    int below(int count);

    std::mt19937 &m_random;
    QChar m_decimalPoint;
};
