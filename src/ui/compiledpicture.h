#pragma once

#include <QPicture>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

// One of the program's pictures as the build compiled it from its SVG
// drawing: the paint commands that draw it, at the drawing's own size. The
// file is read when the picture is made.
class CompiledPicture
{
public:
    explicit CompiledPicture(const QString &path);

    // False when the file is missing or holds no picture.
    bool isValid() const { return !m_size.isEmpty(); }
    // The drawing's own size, empty when there is none.
    QSize defaultSize() const { return m_size; }
    // Draws the picture stretched into bounds.
    void render(QPainter &painter, const QRectF &bounds) const;
    // Draws the picture over all of the painter's device.
    void render(QPainter &painter) const;

private:
    QPicture m_commands;
    QSize m_size;
};
