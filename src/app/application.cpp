#include "application.h"

#include "pictures.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Arcovan"));
    QCoreApplication::setOrganizationName(QStringLiteral("Arcovan"));
}

void prepareApplication(QApplication &app)
{
    // No display name: Qt would add it to every window's title, and the
    // title bars show each window's caption alone. The menu entry and the
    // task bar take the name from the desktop entry.
    nameApplication();
    QApplication::setDesktopFileName(QStringLiteral("org.arcovan.Arcovan"));
    QApplication::setWindowIcon(Pictures::icon(QStringLiteral("app-icon")));
    // One style on every desktop, so that the coloured buttons show their
    // colour everywhere.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(style);
    QFont font = QApplication::font();
    font.setPointSizeF(8.0);
    QApplication::setFont(font);
}
