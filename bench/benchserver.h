#pragma once

#include "tablelocation.h"

#include <QString>
#include <QStringList>

// The throwaway PostgreSQL server that scripts/bench.sh starts (through
// scripts/pgtest.sh), for the benchmarks of tables and trials on a server.
namespace BenchServer {

// Whether the server is there and Qt can reach it.
bool available();
// A database on it, over loopback.
TableLocation loopback(const QString &database);
// Runs the statements in that database, one after the other; false at the
// first that fails.
bool run(const TableLocation &location, const QStringList &statements);
// The same in an SQLite file.
bool runInFile(const QString &file, const QStringList &statements);

} // namespace BenchServer
