#pragma once

#include <QIconEngine>
#include <QMap>
#include <QPixmap>

#include <memory>

class CompiledPicture;

// One of the program's compiled pictures as an icon. The file is read when
// the picture is first drawn, not when it is made, and let go once
// rendered. Each mode keeps its last rendering, so a button redrawn at the
// same size only copies it; a new size reads the file again.
class PictureEngine : public QIconEngine
{
public:
    explicit PictureEngine(const QString &path);
    ~PictureEngine() override;

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    // The drawing's own proportions, fitted into the size.
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    // True when the file is missing or holds no drawing.
    bool isNull() override;

private:
    CompiledPicture &drawing();
    void learn();
    QPixmap render(const QSize &size, QIcon::Mode mode);

    QString m_path;
    std::unique_ptr<CompiledPicture> m_drawing; // from the first use to the next rendering
    bool m_read = false;                     // the file was read once: the two below are known
    bool m_valid = false;
    QSize m_defaultSize;
    QMap<QIcon::Mode, QPixmap> m_rendered; // the last rendering in each mode
};
