#pragma once

#include "tableimportrequest.h"

#include <QString>

// The command line's import into a reference table and export of one, with
// the import window's own reading, matching and storing: a CSV file or an
// Access table read whole, the columns matched by name or as --column
// names them, the records stored all or none and none twice. One summary
// line goes to standard output, the rows left out and any refusal to
// standard error. "-" as the file is standard input for an import and
// standard output for an export (the summary goes to standard error then).
// An export goes only to a regular file or a new one. Exit codes: 0 done
// or nothing to do, 1 the file cannot be read or written or nothing can be
// stored, 2 a usage error.
class TableCommand
{
public:
    static int importTable(const TableImportRequest &request);
    static int exportTable(const QString &table, const QString &file);
};
