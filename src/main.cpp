#include "application.h"
#include "commandline.h"
#include "eingang.h"
#include "translation.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepareApplication(app);

    const QString language = CommandLine::languageAsked(QCoreApplication::arguments());
    if (!language.isEmpty() && !Translation::isKnown(language)) {
        std::fprintf(stderr, "arcovan: unknown language \"%s\" (de or en)\n", qPrintable(language));
        return 2;
    }
    // The command line's own texts (--help, its messages) are in the
    // program's language too.
    const Translation translation(Translation::choose(language));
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
