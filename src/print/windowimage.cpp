#include "windowimage.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QWidget>

#include <algorithm>

QPicture recordWindow(QWidget &window)
{
    QPicture picture;
    QPainter painter(&picture);
    window.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.end();
    return picture;
}

void drawFitted(QPainter &painter, const QPicture &picture, const QSizeF &size, const QRectF &area)
{
    if (size.isEmpty() || area.isEmpty())
        return;
    const qreal scale = std::min(area.width() / size.width(), area.height() / size.height());
    const QSizeF fitted = size * scale;
    const QPointF origin = area.center() - QPointF(fitted.width() / 2, fitted.height() / 2);
    painter.save();
    painter.translate(origin);
    painter.scale(scale, scale);
    painter.setClipRect(QRectF(QPointF(0, 0), size));
    // Playing a recording scales it by the device's resolution over the
    // recording's, to keep its size in inches; the fit above already sets
    // its size on the page.
    const QPaintDevice *device = painter.device();
    painter.scale(qreal(picture.logicalDpiX()) / device->logicalDpiX(),
                  qreal(picture.logicalDpiY()) / device->logicalDpiY());
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

bool printWindowImage(QWidget &window, QPagedPaintDevice &device)
{
    const QPicture picture = recordWindow(window);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The painter's coordinates on a printer are the printable area of the
    // page, in device pixels.
    drawFitted(painter, picture, window.size(), QRectF(0, 0, device.width(), device.height()));
    return painter.end();
}
