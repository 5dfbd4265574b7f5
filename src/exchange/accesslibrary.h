#pragma once

// The library's header includes GLib's inside extern "C", where GLib's C++
// parts cannot stand: GLib comes first.
#include <glib.h>
#include <mdbtools.h>

#include <QString>

#include <memory>

// The few functions of MDB Tools' library (libmdb) that reading an Access
// table takes, loaded at the first Access file the operator opens and kept
// for the rest of the run. The program does not link it: most runs never
// see an Access file, and the library with GLib behind it would cost every
// start its loading; without it installed the program still runs and says
// so when an Access file is opened. The types come from the library's own
// header (mdbtools-dev).
struct AccessLibrary
{
    decltype(&mdb_open) open = nullptr;
    decltype(&mdb_close) close = nullptr;
    decltype(&mdb_read_catalog) readCatalog = nullptr;
    decltype(&mdb_is_user_table) isUserTable = nullptr;
    decltype(&mdb_read_table) readTable = nullptr;
    decltype(&mdb_read_columns) readColumns = nullptr;
    decltype(&mdb_rewind_table) rewindTable = nullptr;
    decltype(&mdb_bind_column) bindColumn = nullptr;
    decltype(&mdb_fetch_row) fetchRow = nullptr;
    decltype(&mdb_free_tabledef) freeTable = nullptr;
    decltype(&mdb_get_single) getSingle = nullptr;
    decltype(&mdb_get_double) getDouble = nullptr;

    // The library, loaded on the first call; nullptr with why set when it
    // is not installed or lacks a function.
    static const AccessLibrary *load(QString *why);
    // Loads a library of this name and version afresh (what load() does
    // once with libmdb.so.3).
    static std::unique_ptr<AccessLibrary> loadNamed(const QString &name, int version, QString *why);
};
