#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

// Places a window's controls at their design positions and sizes, given in
// twips (1/1440 inch), converted with the screen's logical DPI. The window
// can be scaled as a whole, positions, sizes and fonts alike, in one place.
// Set a control's font before placing it: its point size is taken as the
// design size.
//
// The main window publishes its scale as the property "designScale"; a
// window opened over it (its parent) starts at the same scale, so that the
// dialogs grow with the main window and keep their places on it.
class DesignLayout
{
public:
    static constexpr const char *ScaleProperty = "designScale";

    explicit DesignLayout(QWidget *surface);

    void place(QWidget *widget, int left, int top, int width, int height);

    int pixels(int twips) const;
    QSize size(int widthTwips, int heightTwips) const;
    QPoint point(int leftTwips, int topTwips) const;

    qreal scale() const { return m_scale; }
    void setScale(qreal scale);

private:
    struct Item
    {
        QPointer<QWidget> widget;
        QRect twips;
        qreal pointSize;
    };

    void apply(const Item &item) const;

    QWidget *m_surface;
    qreal m_scale = 1.0;
    std::vector<Item> m_items;
};
