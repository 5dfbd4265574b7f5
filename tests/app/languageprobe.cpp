// Prints the language the program would choose at start, for the command
// line given as its argument, in the environment it runs in.
#include "translation.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Arcovan"));
    QCoreApplication::setApplicationName(QStringLiteral("Arcovan"));
    const QString commandLine = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    std::printf("%s\n", qPrintable(Translation::choose(commandLine)));
    return 0;
}
