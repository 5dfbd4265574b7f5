#include "tablesoptions.h"

#include "windowmodule.h"
#include "windowmoduleloader.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QUrl>

#include <cstdio>

namespace {

const QString TablesOption = QStringLiteral("tables");
const QString CopyOption = QStringLiteral("copy-tables-to-server");

// The form of the place: the tables' module, loaded when the tables are
// first used, reads it in full.
bool namesAPlace(const QString &where)
{
    if (where.trimmed() == u"files")
        return true;
    const QUrl url(where.trimmed(), QUrl::StrictMode);
    return url.isValid() && (url.scheme() == u"postgresql" || url.scheme() == u"postgres") && url.password().isEmpty();
}

void complain(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

namespace TablesOptions {

void add(QCommandLineParser &parser)
{
    parser.addOption({TablesOption,
                      QCoreApplication::translate("TablesOptions",
                                                  "Where the reference tables live for this run: \"files\" or "
                                                  "postgresql://user@host:port/database?sslmode=mode."),
                      QStringLiteral("where")});
    parser.addOption({CopyOption, QCoreApplication::translate(
                                      "TablesOptions", "Copy the working folder's four tables (maschine, walzen, "
                                                       "test, werkstoff) to a server database without them, all "
                                                       "records or none, and end; tables there already are left as "
                                                       "they are.")});
}

bool endsTheRun(const QCommandLineParser &parser)
{
    return parser.isSet(CopyOption) || (parser.isSet(TablesOption) && !namesAPlace(parser.value(TablesOption)));
}

std::optional<int> apply(const QCommandLineParser &parser)
{
    if (parser.isSet(TablesOption)) {
        const QString where = parser.value(TablesOption);
        if (!namesAPlace(where)) {
            complain(QCoreApplication::translate("TablesOptions",
                                                 "--tables: neither \"files\" nor a postgresql:// address without a "
                                                 "password"));
            return 2;
        }
        // The tables' module reads the address in full: one it cannot use
        // ends the run here, never a start on the settings' tables.
        if (WindowModule *module = WindowModuleLoader::module(); module && !module->useTablesForThisRun(where)) {
            complain(QCoreApplication::translate("TablesOptions", "--tables: no place the tables can live"));
            return 2;
        }
        WindowModuleLoader::setTablesForThisRun(where);
    }
    if (!parser.isSet(CopyOption))
        return std::nullopt;
    WindowModule *module = WindowModuleLoader::module();
    if (!module) {
        complain(WindowModuleLoader::errorString());
        return 1;
    }
    if (parser.isSet(TablesOption) && !module->useTablesForThisRun(parser.value(TablesOption))) {
        complain(QCoreApplication::translate("TablesOptions", "--tables: no place the tables can live"));
        return 2;
    }
    QString message;
    const bool copied = module->copyTablesToServer(message);
    std::fprintf(copied ? stdout : stderr, "%s\n", qPrintable(message));
    return copied ? 0 : 1;
}

} // namespace TablesOptions
