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
    return pixelsAt(twips, m_surface->logicalDpiY());
}

int DesignLayout::pixelsAt(int twips, int dpi) const
{
    return int(std::lround(twips * dpi / TwipsPerInch * m_scale));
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
    apply(item, m_surface->logicalDpiY());
    m_items.push_back(item);
}

void DesignLayout::replace(QWidget *widget, int left, int top, int width, int height)
{
    for (Item &item : m_items) {
        if (item.widget == widget) {
            item.twips = QRect(left, top, width, height);
            apply(item, m_surface->logicalDpiY());
            return;
        }
    }
    place(widget, left, top, width, height);
}

void DesignLayout::setScale(qreal scale)
{
    m_scale = scale;
    applyAll();
}

void DesignLayout::setWideningBand(int leftTwips, int rightTwips)
{
    m_bandLeft = leftTwips;
    m_bandRight = qMax(leftTwips, rightTwips);
}

void DesignLayout::fit(int designWidthTwips, int designHeightTwips)
{
    const qreal designWidth = pixels(designWidthTwips) / m_scale;
    const qreal designHeight = pixels(designHeightTwips) / m_scale;
    const QSize area = m_surface->size();
    m_scale = qMax(1.0, qMin(area.width() / designWidth, area.height() / designHeight));
    const QSize used = size(designWidthTwips, designHeightTwips);
    m_freeWidth = m_bandRight > m_bandLeft ? qMax(0, area.width() - used.width()) : 0;
    const int freeHeight = qMax(0, area.height() - used.height());
    m_freeTop = freeHeight / 2;
    // Without a band the free width is shared left and right as well.
    m_shiftLeft = m_bandRight > m_bandLeft ? 0 : qMax(0, area.width() - used.width()) / 2;
    applyAll();
    m_surface->setProperty(ScaleProperty, m_scale);
    m_surface->setProperty(ShiftProperty, QPoint(m_shiftLeft + m_freeWidth, m_freeTop));
}

// The screen's resolution is asked once for all controls: asking a widget
// goes through its window and its screen, for every edge of every control.
void DesignLayout::applyAll()
{
    const int dpi = m_surface->logicalDpiY();
    for (const Item &item : m_items)
        apply(item, dpi);
}

QPoint DesignLayout::map(QPoint twips, int dpi) const
{
    QPoint pixel = QPoint(pixelsAt(twips.x(), dpi), pixelsAt(twips.y(), dpi)) + QPoint(m_shiftLeft, m_freeTop);
    if (m_freeWidth > 0) {
        const qreal inBand = qBound(m_bandLeft, twips.x(), m_bandRight) - m_bandLeft;
        pixel.rx() += int(std::lround(m_freeWidth * inBand / (m_bandRight - m_bandLeft)));
    }
    return pixel;
}

QPoint DesignLayout::origin(const QWidget *parent) const
{
    if (!parent || parent == m_surface)
        return {};
    for (const Item &item : m_items) {
        if (item.widget == parent)
            return origin(parent->parentWidget()) + item.twips.topLeft();
    }
    return {};
}

void DesignLayout::apply(const Item &item, int dpi) const
{
    if (!item.widget)
        return;
    // A control inside a placed group is placed in the group's design
    // coordinates: map it on the surface and take the group's place off.
    const QWidget *parent = item.widget->parentWidget();
    const QPoint parentTwips = origin(parent);
    const QPoint parentPixels = parent && parent != m_surface ? map(parentTwips, dpi) : QPoint();
    const QRect r = item.twips.translated(parentTwips);
    // Right and bottom edges are converted on their own, so that controls
    // that touch in the design still touch after rounding.
    const QPoint topLeft = map(r.topLeft(), dpi) - parentPixels;
    const QPoint bottomRight = map(QPoint(r.left() + r.width(), r.top() + r.height()), dpi) - parentPixels;
    item.widget->setGeometry(QRect(topLeft, bottomRight - QPoint(1, 1)));
    // A font already at its size is left as it is: setting it again, even
    // unchanged, makes it the control's own and sends a font change through
    // the control and everything in it (a text box lays out its text anew).
    // A control that takes its font from its group at the right size keeps
    // taking it (a group is placed before the controls in it).
    if (item.pointSize > 0 && item.widget->font().pointSizeF() != item.pointSize * m_scale) {
        QFont font = item.widget->font();
        font.setPointSizeF(item.pointSize * m_scale);
        item.widget->setFont(font);
    }
}
