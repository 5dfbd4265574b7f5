#include "spiraldiagram.h"

#include "look.h"

#include <QPainter>
#include <QPixmap>

SpiralDiagram::SpiralDiagram(const QString &name, const QString &picture, const QList<Letter> &letters,
                             QWidget *parent)
    : QLabel(parent), m_drawing(picture), m_letters(letters)
{
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
    for (const Letter &letter : letters) {
        auto *label = new QLabel(letter.text, this);
        label->setObjectName(name + letter.text);
        label->setAlignment(Qt::AlignCenter);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        Look::setFont(label, {10, true});
        m_letterLabels.append(label);
    }
}

void SpiralDiagram::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    render();
    placeLetters();
}

// The largest rectangle of the drawing's proportions, centred in the label.
QRect SpiralDiagram::drawingRect() const
{
    const QSize drawing = m_drawing.defaultSize().scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - drawing.width()) / 2, (height() - drawing.height()) / 2), drawing);
}

void SpiralDiagram::render()
{
    if (!m_drawing.isValid() || width() <= 0 || height() <= 0)
        return;
    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap(drawingRect().size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    m_drawing.render(painter, QRectF(QPointF(0, 0), drawingRect().size()));
    painter.end();
    setPixmap(pixmap);
}

void SpiralDiagram::placeLetters()
{
    const QRect drawing = drawingRect();
    for (qsizetype i = 0; i < m_letters.size(); ++i) {
        QLabel *label = m_letterLabels[i];
        label->adjustSize();
        const QPoint centre(drawing.left() + qRound(m_letters[i].x * drawing.width()),
                            drawing.top() + qRound(m_letters[i].y * drawing.height()));
        label->move(centre - QPoint(label->width() / 2, label->height() / 2));
    }
}
