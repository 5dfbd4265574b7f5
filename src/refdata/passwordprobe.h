#pragma once

#include "tablelocation.h"

#include <QString>

// Why a connection to the tables' server failed, as far as the password
// goes, told by the server's error code (SQLSTATE), never by the text of
// its message, which is in the server's language. Qt's driver keeps no
// code for a failed connection: the probe connects once more with libpq
// itself, its messages carrying the code alone.
class PasswordProbe
{
public:
    enum class Outcome {
        Connected,
        NeedsPassword, // the server asks for one and none was given
        Refused,       // 28P01, or 28000 after a password was sent
        OtherFault,
    };

    static Outcome probe(const TableLocation &location, const QString &password);
    // The SQLSTATE a libpq connection message ends with, or empty.
    static QString sqlState(const QString &message);
};
