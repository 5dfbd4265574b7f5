#include "application.h"
#include "commandline.h"
#include "eingang.h"
#include "translation.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Scripts run the program over ssh and from cron, with no display: what
    // ends at the command line (--help, --version, a usage error, the
    // tables' commands) is told apart before any object of the windows'
    // toolkit exists, and runs without one.
    if (!CommandLine::opensWindows(argc, argv))
        return CommandLine::runWithoutWindows(argc, argv);
    QApplication app(argc, argv);
    prepareApplication(app);

    if (const std::optional<int> ended = CommandLine::refuseUnknownLanguage(QCoreApplication::arguments()))
        return *ended;
    // The command line's own texts (its messages) are in the program's
    // language too.
    const Translation translation(Translation::choose(CommandLine::languageAsked(QCoreApplication::arguments())));
    CommandLine commandLine;
    if (const std::optional<int> ended = commandLine.process(QCoreApplication::arguments()))
        return *ended;
    Eingang window;
    window.showMaximized();
    // Shown first, so that a file that cannot be opened is told over the
    // main window.
    if (const QString file = commandLine.jobFile(); !file.isEmpty())
        window.openJob(file);
    return app.exec();
}
