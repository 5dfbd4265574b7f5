#pragma once

#include <QCommandLineParser>
#include <QStringList>

#include <optional>

// The program's command line, its texts in the program's language (it is
// made once the translation is in place):
//   arcovan [--language de|en] [--tables WHERE] [FILE]
//   arcovan --help | --version
//   arcovan --tables WHERE --copy-tables-to-server
//   arcovan --import-table TABLE FILE [--source-table NAME]
//           [--column FIELD=SOURCE]... [--decimal-mark point|comma]
//   arcovan --export-table TABLE FILE
// An unknown option, a missing or malformed value and a surplus argument
// end the program with a message on standard error and exit code 2.
// Everything that ends at the command line runs without a display (over
// ssh, from cron): on a QCoreApplication, no window object made.
class CommandLine
{
public:
    CommandLine();

    // Whether these arguments (main's, the toolkit's options among them)
    // open the windows; told before any object of the toolkit exists, and
    // without a parser for a start with no option.
    static bool opensWindows(int argc, char **argv);
    // A run that ends at the command line, on a QCoreApplication of its
    // own: its exit code.
    static int runWithoutWindows(int &argc, char **argv);
    // An unknown --language ends the run (exit code 2) before anything is
    // read in a language.
    static std::optional<int> refuseUnknownLanguage(const QStringList &arguments);

    // The --language the arguments ask for, before they are parsed in full.
    static QString languageAsked(const QStringList &arguments);

    // Parses the arguments and does what ends the program there (--help, a
    // usage error, the tables' options, an import or export): its exit
    // code, or nothing when the windows are to open.
    std::optional<int> process(const QStringList &arguments);
    // The job file to open, or an empty text.
    QString jobFile() const;

private:
    bool endsHere(const QStringList &arguments);
    QString usageProblem() const;
    std::optional<int> checkUsage();
    std::optional<int> runTableCommand();

    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
    QCommandLineOption m_language;
    QCommandLineOption m_importTable;
    QCommandLineOption m_exportTable;
    QCommandLineOption m_sourceTable;
    QCommandLineOption m_column;
    QCommandLineOption m_decimalMark;
};
