#pragma once

#include <QCommandLineParser>
#include <QStringList>

#include <optional>

// The program's command line, its texts in the program's language (it is
// made once the translation is in place):
//   arcovan [--language de|en] [--tables WHERE] [FILE]
//   arcovan --tables WHERE --copy-tables-to-server
//   arcovan --import-table TABLE FILE [--source-table NAME]
//           [--column FIELD=SOURCE]... [--decimal-mark point|comma]
//   arcovan --export-table TABLE FILE
// An unknown option, a missing or malformed value and a surplus argument
// end the program with a message on standard error and exit code 2.
class CommandLine
{
public:
    CommandLine();

    // The --language the arguments ask for, before they are parsed in full.
    static QString languageAsked(const QStringList &arguments);

    // Parses the arguments and does what ends the program there (--help, a
    // usage error, the tables' options, an import or export): its exit
    // code, or nothing when the windows are to open.
    std::optional<int> process(const QStringList &arguments);
    // The job file to open, or an empty text.
    QString jobFile() const;

private:
    std::optional<int> checkUsage();
    std::optional<int> runTableCommand();

    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_language;
    QCommandLineOption m_importTable;
    QCommandLineOption m_exportTable;
    QCommandLineOption m_sourceTable;
    QCommandLineOption m_column;
    QCommandLineOption m_decimalMark;
};
