#pragma once

#include <QString>
#include <QStringList>

// An import into a reference table asked for on the command line:
//   arcovan --import-table TABLE FILE [--source-table NAME]
//           [--column FIELD=SOURCE]... [--decimal-mark point|comma]
struct TableImportRequest
{
    QString table;       // maschine, walzen, test
    QString file;        // CSV, or Access with sourceTable
    QString sourceTable; // the Access file's table
    QStringList columns; // FIELD=SOURCE: the source column a field takes
    QString decimalMark; // "point", "comma", or empty: the file's own
};
