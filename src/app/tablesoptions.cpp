#include "tablesoptions.h"

#include "tablecopy.h"
#include "tabledefinitions.h"
#include "tablelocation.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

const QString TablesOption = QStringLiteral("tables");
const QString CopyOption = QStringLiteral("copy-tables-to-server");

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
                                      "TablesOptions", "Copy the working folder's three tables to an empty server "
                                                       "database, all records or none, and end.")});
}

std::optional<int> apply(const QCommandLineParser &parser)
{
    if (parser.isSet(TablesOption)) {
        const std::optional<TableLocation> location = TableLocation::fromText(parser.value(TablesOption));
        if (!location) {
            std::fprintf(stderr, "%s\n",
                         qPrintable(QCoreApplication::translate("TablesOptions",
                                                                "--tables: neither \"files\" nor a postgresql:// "
                                                                "address without a password")));
            return 2;
        }
        TableLocation::setForThisRun(*location);
    }
    if (!parser.isSet(CopyOption))
        return std::nullopt;
    const TableLocation server = TableLocation::current();
    if (!server.isServer()) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate("TablesOptions",
                                                            "--copy-tables-to-server: no server named (--tables)")));
        return 2;
    }
    const TableCopy::Outcome outcome = TableCopy::toServer(TableDefinitions::all(), server);
    std::fprintf(outcome.copied ? stdout : stderr, "%s\n", qPrintable(outcome.message));
    return outcome.copied ? 0 : 1;
}

} // namespace TablesOptions
