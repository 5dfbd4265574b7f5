#include "application.h"
#include "eingang.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepareApplication(app);
    Eingang window;
    window.showMaximized();
    return app.exec();
}
