#pragma once

#include "numberformat.h"

#include <QList>
#include <QString>
#include <QStringList>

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
    // The decimal mark the source writes its numbers with; a number that
    // does not read so is tried with the other one.
    NumberFormat numbers = NumberFormat::point();
};
