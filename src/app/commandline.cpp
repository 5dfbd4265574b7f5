/*
 * Reads the program's arguments and carries out the runs that need no window: help, version, usage
 * errors, and table import or export. opensWindows tells the two kinds of run apart, and
 * runWithoutWindows handles the second kind from set-up to exit code. endsHere and process both
 * rely on usageProblem, so they judge the arguments by the same rules. The parser keeps the result
 * of its last parse, so whatever asks it for options or files, jobFile included, needs a parse
 * first.
 */
#include "commandline.h"

#include "application.h"
#include "tablesoptions.h"
#include "toolkitoptions.h"
#include "translation.h"
#include "windowmodule.h"
#include "windowmoduleloader.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// Kept apart from 1, which stands for a run that was understood but failed, such as output that
// could not be written.
constexpr int UsageError = 2;

QString tr(const char *text)
{
    return QCoreApplication::translate("CommandLine", text);
}

// Hands the code back so that a caller can report and return in one statement.
int complain(int code, const QString &text)
{
    std::fprintf(stderr, "arcovan: %s\n", text.toLocal8Bit().constData());
    return code;
}

// What was written to the standard output reached it: a full disk or a
// closed output is a failure, never an exit 0.
int written()
{
    // The flush comes first because buffered text may fail only when it is really written; ferror
    // then catches a write that failed earlier.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    return complain(1, QCoreApplication::translate("CommandLine", "the output cannot be written"));
}

} // namespace

// The option texts are translated while the object is built, so a translation has to be in place
// before that to show in the help.
CommandLine::CommandLine()
    : m_help({QStringLiteral("h"), QStringLiteral("help")}, tr("Show this help and end.")),
      m_version({QStringLiteral("v"), QStringLiteral("version")}, tr("Show the program's version and end.")),
      m_language(QStringLiteral("language"),
                 tr("Language of the program's texts: de or en (default: the setting ui/language, else the "
                    "system's)."),
                 QStringLiteral("de|en")),
      m_importTable(QStringLiteral("import-table"),
                    tr("Import FILE (CSV, or Access with --source-table) into the reference table TABLE (maschine, "
                       "walzen, test, werkstoff) without a window, and end."),
                    QStringLiteral("TABLE")),
      m_exportTable(QStringLiteral("export-table"),
                    tr("Export the reference table TABLE to the CSV file FILE without a window, and end."),
                    QStringLiteral("TABLE")),
      m_sourceTable(QStringLiteral("source-table"), tr("The table of the Access file to import."),
                    QStringLiteral("NAME")),
      m_column(QStringLiteral("column"),
               tr("The column of the file a field of the table takes (otherwise matched by name); may be "
                  "given for each field."),
               QStringLiteral("FIELD=SOURCE")),
      m_decimalMark(QStringLiteral("decimal-mark"),
                    tr("The decimal mark of a file that does not show its own."), QStringLiteral("point|comma"))
{
    m_parser.setApplicationDescription(tr("Set-up calculator for ring rollers"));
    m_parser.addOption(m_help);
    m_parser.addOption(m_version);
    m_parser.addOption(m_language);
    TablesOptions::add(m_parser);
    for (const QCommandLineOption &option : {m_importTable, m_exportTable, m_sourceTable, m_column, m_decimalMark})
        m_parser.addOption(option);
    // This only feeds the help text. The parser takes any number of files, and usageProblem does
    // the counting.
    m_parser.addPositionalArgument(QStringLiteral("FILE"),
                                   tr("a job file to open; with --import-table and --export-table the table's file"),
                                   QStringLiteral("[FILE]"));
}

// Searches the plain list without the parser, because the language must be known before the
// parser's own texts are translated. The first match wins, and an empty result means that no
// language was named.
QString CommandLine::languageAsked(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == u"--")
            break;
        if (arguments[i].startsWith(QStringLiteral("--language=")))
            return arguments[i].section(u'=', 1);
        // As the last argument, "--language" has nothing after it and gives an empty text; the
        // parser then reports the missing value.
        if (arguments[i] == u"--language")
            return arguments.value(i + 1);
    }
    return QString();
}

// Decides from the raw arguments and creates no application object, since the answer settles which
// kind is needed.
bool CommandLine::opensWindows(int argc, char **argv)
{
    bool options = false;
    int files = 0;
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-')
            options = true;
        else
            ++files;
    }
    // Without options no parsing is needed: no file or one file opens windows, while two or more
    // are a usage error, which is reported without a window.
    if (!options)
        return files <= 1;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Read untranslated: only whether the run ends here counts.
    return !CommandLine().endsHere(ToolkitOptions::removed(arguments));
}

int CommandLine::runWithoutWindows(int &argc, char **argv)
{
    const QCoreApplication app(argc, argv);
    // The settings are found by this name, so it is set before the language is chosen.
    nameApplication();
    // The toolkit's own options, which QApplication would take away, are
    // no usage error here: they have nothing to act on.
    const QStringList arguments = ToolkitOptions::removed(QCoreApplication::arguments());
    if (const std::optional<int> ended = refuseUnknownLanguage(arguments))
        return *ended;
    // Must come before the CommandLine below, whose constructor translates its texts, and lives
    // until process has returned.
    const Translation translation(Translation::choose(languageAsked(arguments)));
    CommandLine commandLine;
    // A run told apart as ending here ends here; nothing else is left to do.
    return commandLine.process(arguments).value_or(UsageError);
}

// Runs before any translation is chosen, hence the untranslated message. An empty language passes,
// as it leaves the choice to the default.
std::optional<int> CommandLine::refuseUnknownLanguage(const QStringList &arguments)
{
    const QString language = languageAsked(arguments);
    if (language.isEmpty() || Translation::isKnown(language))
        return std::nullopt;
    std::fprintf(stderr, "arcovan: unknown language \"%s\" (de or en)\n", qPrintable(language));
    return UsageError;
}

// Parses and judges but carries nothing out and prints nothing. Arguments that do not parse count
// as ending, because all that is left is to report them.
bool CommandLine::endsHere(const QStringList &arguments)
{
    if (!m_parser.parse(arguments))
        return true;
    for (const QCommandLineOption *option : {&m_help, &m_version, &m_importTable, &m_exportTable}) {
        if (m_parser.isSet(*option))
            return true;
    }
    return !usageProblem().isEmpty() || TablesOptions::endsTheRun(m_parser);
}

// Gives the exit code of a run that is finished, or nothing when the program should go on to its
// windows. The steps stand in order of precedence: help and version answer before the usage check,
// so "--help a b" prints the help although two files are refused otherwise.
std::optional<int> CommandLine::process(const QStringList &arguments)
{
    if (!m_parser.parse(arguments))
        return complain(UsageError, m_parser.errorText());
    if (m_parser.isSet(m_help)) {
        std::fprintf(stdout, "%s", m_parser.helpText().toLocal8Bit().constData());
        return written();
    }
    if (m_parser.isSet(m_version)) {
        std::fprintf(stdout, "arcovan %s\n", ARCOVAN_VERSION);
        return written();
    }
    if (const std::optional<int> ended = checkUsage())
        return ended;
    // Placed after the usage check, so that refused arguments never get as far as being applied.
    if (const std::optional<int> ended = TablesOptions::apply(m_parser))
        return ended;
    return runTableCommand();
}

QString CommandLine::jobFile() const
{
    return m_parser.positionalArguments().value(0);
}

// What makes the arguments unusable beyond the parser's own errors, or an
// empty text.
QString CommandLine::usageProblem() const
{
    // languageAsked takes the first --language, the parser's value the last. With "--language=de
    // --language=fr" the early check passes "de", and "fr" is refused here.
    if (m_parser.isSet(m_language) && !Translation::isKnown(m_parser.value(m_language)))
        return tr("unknown language \"%1\" (de or en)").arg(m_parser.value(m_language));
    const bool import = m_parser.isSet(m_importTable);
    const bool exporting = m_parser.isSet(m_exportTable);
    if (import && exporting)
        return tr("--import-table and --export-table: one at a time");
    const QStringList files = m_parser.positionalArguments();
    if ((import || exporting) && files.size() != 1)
        return tr("--import-table and --export-table take one FILE");
    // Reached only without a table command, where having no file at all is fine.
    if (files.size() > 1)
        return tr("one job file at a time");
    const bool importOptions = m_parser.isSet(m_sourceTable) || m_parser.isSet(m_column) || m_parser.isSet(m_decimalMark);
    if (importOptions && !import)
        return tr("--source-table, --column and --decimal-mark go with --import-table");
    return QString();
}

std::optional<int> CommandLine::checkUsage()
{
    const QString problem = usageProblem();
    if (problem.isEmpty())
        return std::nullopt;
    return complain(UsageError, problem);
}

// Relies on checkUsage having run: at most one of the two commands is set, and it has exactly one
// file. The window module is fetched only once a command is certain, so other runs do not depend
// on it.
std::optional<int> CommandLine::runTableCommand()
{
    const bool import = m_parser.isSet(m_importTable);
    if (!import && !m_parser.isSet(m_exportTable))
        return std::nullopt;
    WindowModule *module = WindowModuleLoader::module();
    if (!module)
        return complain(1, WindowModuleLoader::errorString());
    if (!import)
        return module->exportTable(m_parser.value(m_exportTable), jobFile());
    TableImportRequest request;
    request.table = m_parser.value(m_importTable);
    request.file = jobFile();
    request.sourceTable = m_parser.value(m_sourceTable);
    // values() keeps every --column given, where value() would keep just the last. Options left
    // out arrive in the request as empty texts.
    request.columns = m_parser.values(m_column);
    request.decimalMark = m_parser.value(m_decimalMark);
    return module->importTable(request);
}
