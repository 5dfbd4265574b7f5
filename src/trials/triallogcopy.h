#pragma once

#include "tablelocation.h"

#include <QCoreApplication>
#include <QString>

// Moving a station's trial log over to the server: the records of its
// file that the server's log lacks are added there, each one transaction,
// so that a copy stopped halfway is finished by the next. A record is the
// same as one on the server by its time, its station and its figures;
// records of older files, which name no station, are this station's. The
// file stays as it was.
class TrialLogCopy
{
    Q_DECLARE_TR_FUNCTIONS(TrialLogCopy)

public:
    struct Outcome
    {
        bool copied = false;
        int added = 0;
        int known = 0;   // on the server already
        QString message; // one line for the operator
    };

    static Outcome toServer(const QString &file, const TableLocation &server);
};
