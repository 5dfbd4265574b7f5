#include "application.h"
#include "eingang.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepareApplication(app);

    QCommandLineParser parser;
    parser.setApplicationDescription(QApplication::translate("main", "Set-up calculator for ring rollers"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QApplication::translate("main", "a job file to open"),
                                 QStringLiteral("[FILE]"));
    parser.process(app);

    Eingang window;
    window.showMaximized();
    // Shown first, so that a file that cannot be opened is told over the
    // main window.
    if (const QStringList files = parser.positionalArguments(); !files.isEmpty())
        window.openJob(files.constFirst());
    return app.exec();
}
