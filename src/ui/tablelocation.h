#pragma once

#include <QString>

#include <optional>

// Where the four reference tables live: the database files in the working
// directory (the default, nothing to set up), or a PostgreSQL database that
// the stations of a workshop share. Kept in the settings under tables/...;
// a command-line option can name another place for one run. The password
// is never part of it: it comes from libpq's own means (~/.pgpass,
// PGPASSWORD) or is asked once per run and kept in memory only.
struct TableLocation
{
    enum class Kind { Files, Server };

    Kind kind = Kind::Files;
    QString host;
    int port = 5432;
    QString database;
    QString user;
    QString sslmode = QStringLiteral("prefer"); // passed to libpq as it is

    bool isServer() const { return kind == Kind::Server; }
    // user@host:port/database, for the operator's notes; no secret in it.
    QString describe() const;
    // libpq's connection options beyond host, port, database and user: a
    // short connect timeout, the TLS mode, and limits that keep a dead
    // network or another station's lock from holding the program.
    QString connectOptions() const;
    // How long a connect waits for the server to answer (connect_timeout).
    static constexpr int ConnectTimeoutSeconds = 4;
    // Why the server settings cannot be used, or nothing.
    QString problem() const;

    // "files", or postgresql://user@host:port/database?sslmode=...; a host
    // that is a socket folder goes as ?host=/folder. Nothing when the text
    // is neither.
    static std::optional<TableLocation> fromText(const QString &text);
    // Why fromText takes nothing from the text, or nothing when it takes
    // it: read before any window exists, so that a start with an address
    // the tables cannot use ends at the command line.
    static QString refusal(const QString &text);
    QString toText() const;

    // The place in force: the one given for this run, or the settings'.
    // The settings are read at the first call, not at start.
    static TableLocation current();
    static void setForThisRun(const TableLocation &location);
    static TableLocation stored();
    void store() const;

    bool operator==(const TableLocation &) const = default;
};
