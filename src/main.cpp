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
    parser.addHelpOption();
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("Language of the program's texts: de or en (default: the setting "
                                                     "ui/language, else the system's)."),
                                      QStringLiteral("de|en"));
    parser.addOption(language);
    parser.process(app);
    if (parser.isSet(language) && !Translation::isKnown(parser.value(language))) {
        std::fprintf(stderr, "arcovan: unknown language \"%s\" (de or en)\n", qPrintable(parser.value(language)));
        return 2;
    }

    const Translation translation(Translation::choose(parser.value(language)));
    Eingang window;
    window.showMaximized();
    return app.exec();
}
