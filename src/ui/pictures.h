#pragma once

#include <QIcon>
#include <QString>

// The program's pictures: the SVG drawings of resources/pictures, compiled
// into the program as the paint commands that draw them (CompiledPicture),
// named by their file name without ".svg" ("btn-material", "app-icon").
namespace Pictures {

QString path(const QString &name);
QIcon icon(const QString &name);

} // namespace Pictures
