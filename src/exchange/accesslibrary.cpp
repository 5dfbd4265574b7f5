/*
 * Binds the MDB Tools functions at run time into a table of function pointers, so the program
 * starts without that library and reports its absence when an Access file is opened. load() makes
 * one attempt per run and shares the outcome, table or failure text, with its callers. loadNamed()
 * does the work and hands out a table only if it is complete.
 */
#include "accesslibrary.h"

#include <QCoreApplication>
#include <QLibrary>

#include <memory>

namespace {

// Debian's libmdb3 package.
constexpr int LibraryVersion = 3;

// Function is deduced from the member passed in, so the untyped address is cast to that member's
// own pointer type. The compiler cannot check that this type fits the library's function.
template <typename Function>
bool resolve(QLibrary &library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

} // namespace

// why is written without a test, so it must point to a string; load() may be given null because it
// passes its own.
std::unique_ptr<AccessLibrary> AccessLibrary::loadNamed(const QString &name, int version, QString *why)
{
    // With a version, QLibrary asks for that major version of the file: "mdb" and 3 mean
    // libmdb.so.3 on Linux.
    QLibrary library(name, version);
    if (!library.load()) {
        *why = QCoreApplication::translate("AccessLibrary",
                                           "Access files cannot be read: MDB Tools' library (libmdb3) is not installed");
        return nullptr;
    }
    auto functions = std::make_unique<AccessLibrary>();
    // The chain stops at the first name not found. The members after it are then unset, which is
    // why a partial table is dropped and never returned.
    const bool complete = resolve(library, "mdb_open", functions->open) && resolve(library, "mdb_close", functions->close)
                          && resolve(library, "mdb_read_catalog", functions->readCatalog)
                          && resolve(library, "mdb_is_user_table", functions->isUserTable)
                          && resolve(library, "mdb_read_table", functions->readTable)
                          && resolve(library, "mdb_read_columns", functions->readColumns)
                          && resolve(library, "mdb_rewind_table", functions->rewindTable)
                          && resolve(library, "mdb_bind_column", functions->bindColumn)
                          && resolve(library, "mdb_fetch_row", functions->fetchRow)
                          && resolve(library, "mdb_free_tabledef", functions->freeTable)
                          && resolve(library, "mdb_get_single", functions->getSingle)
                          && resolve(library, "mdb_get_double", functions->getDouble);
    if (!complete) {
        *why = QCoreApplication::translate("AccessLibrary",
                                           "Access files cannot be read: MDB Tools' library (libmdb3) is of another version");
        library.unload();
        return nullptr;
    }
    // The library stays loaded to the end of the run.
    return functions;
}

const AccessLibrary *AccessLibrary::load(QString *why)
{
    // Must stand before library, whose initializer writes into it. Being static too, it keeps the
    // reason for later calls, when loadNamed() does not run again.
    static QString failure;
    static const std::unique_ptr<AccessLibrary> library = loadNamed(QStringLiteral("mdb"), LibraryVersion, &failure);
    if (!library && why)
        *why = failure;
    return library.get();
}
