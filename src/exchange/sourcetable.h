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
    // The format every number of the source is written in, where the
    // source itself fixes it (an Access table writes its numbers one way).
    // Unset for a text file: the values of the columns that feed number
    // fields tell it (ImportPreview), or the operator chooses.
    std::optional<NumberFormat> numbers = NumberFormat{u'.', QChar()};
    // The separator between the values of a text file's row; none where
    // the file holds one column, so that no separator stands between values.
    QChar separator;
};
