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

    // A connection for one table while it is open, kept open for the next
    // table of the same place when it is given back: PostgreSQL starts a
    // server process for every new connection, which an operator would wait
    // for at each opening of a dialog. One that was kept is first asked
    // whether the server still answers on it (a server restarted since, a
    // dropped network); if not, a new one is made. name: the connection's
    // name, also when it could not be opened. Empty, or why not, in one line.
    static QString take(const TableLocation &location, QString *name);
    // The same for a look-up that must not keep the operator waiting (the
    // advice's material, at each opening of the bend radius dialog): after
    // a connect to this place failed, it is not tried again for a minute,
    // and the look-up gives up at once (name empty). A connection a dialog
    // opens to the place in that minute lifts the pause.
    static QString takeWithoutWaiting(const TableLocation &location, QString *name);
    // Back from a table whose model is gone; one that is not open is
    // removed.
    static void giveBack(const QString &name);
    // Closes and removes the connections kept and forgets the places that
    // could not be reached; the next table connects afresh.
    static void closeKept();
    // How many connections this run has tried to open (the tests count
    // the attempts).
    static int connectsTried();
    // The look-ups' pause after a failed connect, in ms (a minute; the
    // tests shorten it).
    static void setPauseAfterFailure(qint64 ms);
    static qint64 pauseAfterFailureMs();

    static void setPasswordPrompt(PasswordPrompt prompt);
    static PasswordPrompt passwordPrompt();
    static void forgetPasswords();

    // libpq's message of a failed connection in one line.
    static QString oneLine(const QString &message);
};
