#pragma once

#include "numberformat.h"

#include <QChar>

// How a CSV file writes its values: the separator between them and the
// decimal mark of its numbers. A spreadsheet where the decimal mark is a
// comma expects ';' between the values, one with a decimal point ','.
struct CsvFormat
{
    QChar separator = u',';
    NumberFormat numbers = NumberFormat::point();

    static CsvFormat forNumbers(NumberFormat numbers)
    {
        return {numbers.decimalPoint == u',' ? u';' : u',', numbers};
    }
};
