#pragma once

#include "numberformat.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A row of an import's source that cannot be brought in, and why.
struct LeftOutRow
{
    qint64 line = 0; // line of a text file, record number of an Access table
    QString reason;
};

// What an import has read from its source, before it is matched to a
// reference table: the column names and the rows as text, each with the
// line it came from, and the rows that could not even be split into values.
struct SourceTable
{
    QStringList columns;
    QList<QStringList> rows;
    QList<qint64> lines;
    QList<LeftOutRow> leftOut;
    // The decimal mark the source writes its numbers with, and its digit
    // grouping where it shows one; every number is read so. Unset when the
    // source does not tell: undecided then holds a value that reads both
    // ways, and the operator chooses.
    std::optional<NumberFormat> numbers = NumberFormat{u'.', QChar()};
    QString undecided;
};
