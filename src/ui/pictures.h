#pragma once

#include <QIcon>
#include <QString>

// The program's pictures: scalable drawings compiled into the program,
// named by their file name without ".svg" ("btn-material", "app-icon").
namespace Pictures {

QString path(const QString &name);
QIcon icon(const QString &name);

} // namespace Pictures
