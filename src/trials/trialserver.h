#pragma once

#include "tablelocation.h"

#include <QCoreApplication>
#include <QString>

// The trial log on the tables' server: the table "trialbends" beside the
// reference tables, in the same database, that every station of the
// workshop writes to and reads from. The connection is the tables' own
// kind (serverconnection.h): the same password handling, no secret kept.
class TrialServer
{
    Q_DECLARE_TR_FUNCTIONS(TrialServer)

public:
    // Adds and opens the connection of this name, and makes the table with
    // its indexes where the database has none yet. Empty, or why not in one
    // line. The connection stays added either way.
    static QString open(const QString &connection, const TableLocation &location);
    // What the log's notes start with: "trial log on user@host:port/db".
    static QString name(const TableLocation &location);
};
