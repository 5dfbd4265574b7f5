/*
 * Turns picture names into resource paths and icons, and draws fitted pixmaps that are kept in the
 * application's pixmap cache.
 */
#include "pictures.h"

#include "compiledpicture.h"
#include "pictureengine.h"

#include <QPainter>
#include <QPixmapCache>

namespace Pictures {

QString path(const QString &name)
{
    return QStringLiteral(":/pictures/%1.pic").arg(name);
}

QIcon icon(const QString &name)
{
    return QIcon(new PictureEngine(path(name)));
}

QPixmap fitted(const QString &path, const QSize &size, qreal ratio)
{
    const QSize pixels = size * ratio;
    const QString key = QStringLiteral("arcovan-fitted:%1:%2x%3").arg(path).arg(pixels.width()).arg(pixels.height());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap(pixels);
    pixmap.fill(Qt::transparent);
    // An invalid picture leaves the pixmap transparent, and that result is cached as well.
    const CompiledPicture drawing(path);
    if (drawing.isValid() && !pixels.isEmpty()) {
        QPainter painter(&pixmap);
        const QSizeF drawn = QSizeF(drawing.defaultSize()).scaled(pixels, Qt::KeepAspectRatio);
        // A 200 by 100 drawing in 100 by 100 pixels is drawn 100 by 50, its corner at 0,25.
        const QPointF corner((pixels.width() - drawn.width()) / 2, (pixels.height() - drawn.height()) / 2);
        drawing.render(painter, QRectF(corner, drawn));
    }
    // Set after painting, so that the painter above worked in device pixels.
    pixmap.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace Pictures
