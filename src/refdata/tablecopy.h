#pragma once

#include "referencetable.h"
#include "tablelocation.h"

#include <QList>
#include <QString>

// Moving over to a server: the working directory's table files copied into
// a server database that holds none of the tables yet, every record or
// none; a database that holds all of them already (a second station) is
// left as it is, and that is no failure. A missing file becomes the table the program would make at first
// use (empty, or the materials with their first grades). Each table is made as the
// program makes it on the server; the records keep their keys and their
// order, and only the fields the dialogs bind are copied.
class TableCopy
{
public:
    struct Outcome
    {
        bool copied = false;
        QString message; // one line for the operator
    };

    static Outcome toServer(const QList<TableDefinition> &tables, const TableLocation &server);
};
