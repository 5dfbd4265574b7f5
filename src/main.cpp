#include "application.h"
#include "eingang.h"
#include "tablesoptions.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepareApplication(app);
    QCommandLineParser parser;
    parser.addHelpOption();
    TablesOptions::add(parser);
    parser.process(app);
    if (const std::optional<int> ended = TablesOptions::apply(parser))
        return *ended;
    Eingang window;
    window.showMaximized();
    return app.exec();
}
