/*
 * Declares two command-line options, tells whether they end the run, and carries them out. add()
 * must run before the parser reads the arguments, or the other two functions find nothing set.
 * endsTheRun() just looks, while apply() acts: it records the place of the tables first and then,
 * if asked, copies the tables through the window module.
 */
#include "tablesoptions.h"

#include "tablelocation.h"
#include "windowmodule.h"
#include "windowmoduleloader.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QUrl>

#include <cstdio>

namespace {

const QString TablesOption = QStringLiteral("tables");
const QString CopyOption = QStringLiteral("copy-tables-to-server");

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
                                                       "records or none, and end; a server with all four has nothing "
                                                       "to take, one with only some of them is refused.")});
}

// An address the tables cannot use is told before any window exists: the
// run ends at the command line, with no display needed to say so.
bool endsTheRun(const QCommandLineParser &parser)
{
    // A copy ends the run whatever the place; --tables by itself ends it just when refusal()
    // returns a text.
    return parser.isSet(CopyOption) ||
           (parser.isSet(TablesOption) && !TableLocation::refusal(parser.value(TablesOption)).isEmpty());
}

// Gives 2 for a refused place, 1 when the module does not load or the copy fails, 0 after a copy,
// and no value when the program goes on.
std::optional<int> apply(const QCommandLineParser &parser)
{
    if (parser.isSet(TablesOption)) {
        const QString where = parser.value(TablesOption);
        if (const QString refusal = TableLocation::refusal(where); !refusal.isEmpty()) {
            complain(QCoreApplication::translate("TablesOptions", "--tables: no place the tables can live (%1)")
                         .arg(refusal));
            return 2;
        }
        // The empty refusal above is what allows fromText() to be dereferenced here.
        TableLocation::setForThisRun(*TableLocation::fromText(where));
        // Has to come before module() below: the loader hands the place to the module once, when
        // it first finds it, so a later setting would not reach the module.
        WindowModuleLoader::setTablesForThisRun(where);
    }
    if (!parser.isSet(CopyOption))
        return std::nullopt;
    WindowModule *module = WindowModuleLoader::module();
    if (!module) {
        complain(WindowModuleLoader::errorString());
        return 1;
    }
    QString message;
    const bool copied = module->copyTablesToServer(message);
    // The module fills message on success and on failure alike; the result picks the stream and
    // the exit code.
    std::fprintf(copied ? stdout : stderr, "%s\n", qPrintable(message));
    return copied ? 0 : 1;
}

} // namespace TablesOptions
