#pragma once

#include <QPicture>
#include <QRectF>

class QPagedPaintDevice;
class QPainter;
class QWidget;

// The image of a window on paper. The window is recorded as drawing
// commands, not as pixels, and replayed at the resolution of the device, so
// that its texts stay sharp text on the page. Hidden children are not part
// of the image.

// The window with its visible children as it looks now, in its own pixels.
QPicture recordWindow(QWidget &window);

// Draws the recording into the area, scaled to fit it with its proportions
// kept, centred.
void drawFitted(QPainter &painter, const QPicture &picture, const QSizeF &size, const QRectF &area);

// Prints the window's image on one page of the device, fitted to the
// printable area. False when the device cannot be painted on.
bool printWindowImage(QWidget &window, QPagedPaintDevice &device);
