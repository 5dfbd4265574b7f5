#include "application.h"
#include "eingang.h"
#include "translation.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepareApplication(app);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Set-up calculator for ring rollers"));
    parser.addHelpOption();
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("Language of the program's texts: de or en (default: the setting "
                                                     "ui/language, else the system's)."),
                                      QStringLiteral("de|en"));
    parser.addOption(language);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("a job file to open"),
                                 QStringLiteral("[FILE]"));
    parser.process(app);
    if (parser.isSet(language) && !Translation::isKnown(parser.value(language))) {
        std::fprintf(stderr, "arcovan: unknown language \"%s\" (de or en)\n", qPrintable(parser.value(language)));
        return 2;
    }

    const Translation translation(Translation::choose(parser.value(language)));
    Eingang window;
    window.showMaximized();
    // Shown first, so that a file that cannot be opened is told over the
    // main window.
    if (const QStringList files = parser.positionalArguments(); !files.isEmpty())
        window.openJob(files.constFirst());
    return app.exec();
}
