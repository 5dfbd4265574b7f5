/*
 * Replays recorded paint commands stretched into a rectangle. A file that fails to load leaves the
 * size empty, and render() then draws nothing.
 */
#include "compiledpicture.h"

#include <QPainter>

CompiledPicture::CompiledPicture(const QString &path)
{
    // Bounds that start elsewhere than 0,0 count as invalid too, since render() scales from that
    // origin.
    if (m_commands.load(path) && m_commands.boundingRect().topLeft() == QPoint(0, 0))
        m_size = m_commands.boundingRect().size();
}

void CompiledPicture::render(QPainter &painter, const QRectF &bounds) const
{
    if (!isValid() || bounds.isEmpty())
        return;
    painter.save();
    painter.translate(bounds.topLeft());
    painter.scale(bounds.width() / m_size.width(), bounds.height() / m_size.height());
    painter.drawPicture(0, 0, m_commands);
    painter.restore();
}

void CompiledPicture::render(QPainter &painter) const
{
    if (painter.device())
        render(painter, QRectF(0, 0, painter.device()->width(), painter.device()->height()));
}
