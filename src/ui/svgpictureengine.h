#pragma once

#include <QIconEngine>
#include <QMap>
#include <QPixmap>

#include <memory>

class QSvgRenderer;

// A picture drawn from an SVG file. The file is read when the picture is
// first drawn, not when it is made (Qt's own SVG icons read it when they are
// made, only to check it, and again to draw it), and the drawing is let go
// once rendered. Each mode keeps its last rendering, so a button redrawn at
// the same size only copies it; a new size reads the file again.
class SvgPictureEngine : public QIconEngine
{
public:
    explicit SvgPictureEngine(const QString &path);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    // The drawing's own proportions, fitted into the size.
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    // True when the file is missing or holds no drawing.
    bool isNull() override;

private:
    QSvgRenderer &drawing();
    void learn();
    QPixmap render(const QSize &size, QIcon::Mode mode);

    QString m_path;
    std::unique_ptr<QSvgRenderer> m_drawing; // from the first use to the next rendering
    bool m_read = false;                     // the file was read once: the two below are known
    bool m_valid = false;
    QSize m_defaultSize;
    QMap<QIcon::Mode, QPixmap> m_rendered; // the last rendering in each mode
};
