#pragma once

#include "tablelocation.h"

#include <QString>

#include <functional>
#include <optional>

// Connections to the tables' server. The password is libpq's business
// first (~/.pgpass, PGPASSWORD); when the server still asks for one, the
// operator is asked once per run and the answer kept in memory only, for
// this server and user, never stored, logged or shown.
class ServerConnection
{
public:
    // Asks for the password of this place; nothing when the operator
    // cancels. retry: the last one was refused.
    using PasswordPrompt = std::function<std::optional<QString>(const TableLocation &location, bool retry)>;

    // Adds and opens the connection of this name: empty, or why it could
    // not be opened, in one line. The connection stays added either way.
    static QString open(const QString &name, const TableLocation &location);

    static void setPasswordPrompt(PasswordPrompt prompt);
    static void forgetPasswords();

    // libpq's message of a failed connection in one line.
    static QString oneLine(const QString &message);
};
