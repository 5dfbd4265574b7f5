#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures: the SVG drawings of resources/pictures, compiled
// into the program as the paint commands that draw them (CompiledPicture),
// named by their file name without ".svg" ("btn-material", "app-icon").
namespace Pictures {

QString path(const QString &name);
QIcon icon(const QString &name);
// The picture at path drawn as large as it fits into size, centred, its
// proportions kept, on a transparent ground, for a screen of this device
// pixel ratio. A window that opens again with the same picture at the same
// size gets the same pixmap, not a new rendering.
QPixmap fitted(const QString &path, const QSize &size, qreal ratio);

} // namespace Pictures
