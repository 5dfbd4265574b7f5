#include "numberformat.h"

#include <QLocale>

NumberFormat NumberFormat::fromLocale(const QLocale &locale)
{
    NumberFormat format;
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    if (decimal.size() == 1)
        format.decimalPoint = decimal.front();
    if (group.size() == 1 && group != decimal)
        format.groupSeparator = group.front();
    else
        format.groupSeparator = QChar();
    return format;
}
