#include "designlayout.h"

#include <QVariant>

#include <cmath>

namespace {
constexpr qreal TwipsPerInch = 1440.0;
}

DesignLayout::DesignLayout(QWidget *surface) : m_surface(surface)
{
    if (const QWidget *owner = surface->parentWidget()) {
        const QVariant scale = owner->window()->property(ScaleProperty);
        if (scale.isValid() && scale.toReal() > 0)
            m_scale = scale.toReal();
    }
}

int DesignLayout::pixels(int twips) const
{
    return int(std::lround(twips * m_surface->logicalDpiY() / TwipsPerInch * m_scale));
}

QSize DesignLayout::size(int widthTwips, int heightTwips) const
{
    return {pixels(widthTwips), pixels(heightTwips)};
}

QPoint DesignLayout::point(int leftTwips, int topTwips) const
{
    return {pixels(leftTwips), pixels(topTwips)};
}

void DesignLayout::place(QWidget *widget, int left, int top, int width, int height)
{
    Item item{widget, QRect(left, top, width, height), widget->font().pointSizeF()};
    apply(item);
    m_items.push_back(item);
}

void DesignLayout::setScale(qreal scale)
{
    m_scale = scale;
    for (const Item &item : m_items)
        apply(item);
}

void DesignLayout::apply(const Item &item) const
{
    if (!item.widget)
        return;
    const QRect &r = item.twips;
    // Right and bottom edges are converted on their own, so that controls
    // that touch in the design still touch after rounding.
    const QPoint topLeft = point(r.left(), r.top());
    const QPoint bottomRight = point(r.left() + r.width(), r.top() + r.height());
    item.widget->setGeometry(QRect(topLeft, bottomRight - QPoint(1, 1)));
    if (item.pointSize > 0) {
        QFont font = item.widget->font();
        font.setPointSizeF(item.pointSize * m_scale);
        item.widget->setFont(font);
    }
}
