#include "commandbutton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

CommandButton::CommandButton(const QString &name, const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    setAccessibleName(caption);
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
}

void CommandButton::setPicture(const QIcon &picture)
{
    m_picture = picture;
    update();
}

QSize CommandButton::sizeHint() const
{
    return QPushButton::sizeHint();
}

void CommandButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const int margin = qMax(2, height() / 20);
    QRect area = rect().adjusted(margin, margin, -margin, -margin);
    const int flags = Qt::AlignHCenter | Qt::TextWordWrap;
    if (!m_picture.isNull()) {
        // The text's height is measured only to leave it room under the
        // picture: measuring lays the text out as drawing it does again.
        const QRect textBox = fontMetrics().boundingRect(area, flags, text());
        const int side = qMax(0, qMin(area.width(), area.height() - textBox.height() - margin));
        const QRect pictureBox(area.center().x() - side / 2, area.top(), side, side);
        m_picture.paint(&painter, pictureBox, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        area.setTop(pictureBox.bottom() + 1);
    }
    const int textFlags = (m_picture.isNull() ? Qt::AlignVCenter : Qt::AlignTop) | flags;
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(area, textFlags, text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void CommandButton::focusInEvent(QFocusEvent *event)
{
    QPushButton::focusInEvent(event);
    emit focusEntered();
}

void CommandButton::focusOutEvent(QFocusEvent *event)
{
    QPushButton::focusOutEvent(event);
    emit focusLeft();
}
