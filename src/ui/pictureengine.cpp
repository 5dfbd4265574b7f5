/*
 * Draws an icon from a compiled picture that is read when first needed. Asking for validity or a
 * size reads the file and notes both; the drawing then waits for render(), which uses it and lets
 * it go. pixmap() answers from the mode's last rendering while the fitted size stays the same, and
 * paint() goes through pixmap().
 */
#include "pictureengine.h"

#include "compiledpicture.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

PictureEngine::PictureEngine(const QString &path) : m_path(path) { }

PictureEngine::~PictureEngine() = default;

CompiledPicture &PictureEngine::drawing()
{
    if (!m_drawing) {
        m_drawing = std::make_unique<CompiledPicture>(m_path);
        m_valid = m_drawing->isValid();
        m_defaultSize = m_drawing->defaultSize();
        m_read = true;
    }
    return *m_drawing;
}

void PictureEngine::learn()
{
    if (!m_read)
        drawing();
}

bool PictureEngine::isNull()
{
    learn();
    return !m_valid;
}

QSize PictureEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    learn();
    if (!m_valid)
        return QSize();
    if (m_defaultSize.isNull())
        return size;
    // A 200 by 100 drawing asked for at 50 by 50 gives 50 by 25.
    return m_defaultSize.scaled(size, Qt::KeepAspectRatio);
}

QPixmap PictureEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    const QSize fitted = actualSize(size, mode, state);
    if (fitted.isEmpty())
        return QPixmap();
    QPixmap &kept = m_rendered[mode];
    // A mode not rendered before holds a null pixmap, whose size differs from any non-empty one,
    // so it is rendered here too.
    if (kept.size() != fitted)
        kept = render(fitted, mode);
    return kept;
}

QPixmap PictureEngine::render(const QSize &size, QIcon::Mode mode)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing().render(painter);
    painter.end();
    // A reference got from drawing() ends here; the next call reads the file again.
    m_drawing.reset();
    QPixmap rendered = QPixmap::fromImage(std::move(image));
    // Disabled and selected pictures look as the style makes them look.
    if (mode != QIcon::Normal && qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QStyleOption option;
        option.palette = QApplication::palette();
        rendered = QApplication::style()->generatedIconPixmap(mode, rendered, &option);
    }
    return rendered;
}

void PictureEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    // Rendered in device pixels, so that a high-resolution screen shows it sharp.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
}

QIconEngine *PictureEngine::clone() const
{
    // The open drawing is not passed on: the copy takes over the renderings and reads the file
    // itself for a new size or mode.
    auto *copy = new PictureEngine(m_path);
    copy->m_read = m_read;
    copy->m_valid = m_valid;
    copy->m_defaultSize = m_defaultSize;
    copy->m_rendered = m_rendered;
    return copy;
}
