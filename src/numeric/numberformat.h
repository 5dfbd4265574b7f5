#pragma once

#include <QChar>

class QLocale;

// The separators of the operator's regional number format. Passed as a value
// to every conversion between field text and number, so that nothing in the
// program keeps formatting state of its own.
struct NumberFormat
{
    QChar decimalPoint = u'.';
    QChar groupSeparator = u',';

    static NumberFormat fromLocale(const QLocale &locale);
    static NumberFormat point() { return {u'.', u','}; }
    static NumberFormat comma() { return {u',', u'.'}; }
};
