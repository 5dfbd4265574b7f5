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
//
// A surface of another shape than the design's has room left over at the
// scale that fits: the free width goes to a band of the design (the
// controls inside it widen evenly, those right of it move over by all of
// it), the free height is shared above and below. Positions keep their
// order, so controls that do not overlap in the design never do. Fonts keep
// the one scale. The surface publishes how far its right-hand part and its
// content moved as "designShift", so that a window placed over that part
// keeps its place on it.
class DesignLayout
{
public:
    static constexpr const char *ScaleProperty = "designScale";
    static constexpr const char *ShiftProperty = "designShift";

    explicit DesignLayout(QWidget *surface);

    void place(QWidget *widget, int left, int top, int width, int height);
    // Gives a control placed before another place and size, its font kept
    // at its design size.
    void replace(QWidget *widget, int left, int top, int width, int height);

    int pixels(int twips) const;
    QSize size(int widthTwips, int heightTwips) const;
    QPoint point(int leftTwips, int topTwips) const;

    qreal scale() const { return m_scale; }
    void setScale(qreal scale);

    // The design columns from left to right (twips) that take the free
    // width; none by default.
    void setWideningBand(int leftTwips, int rightTwips);
    // The scale that fits the design into the surface's size (never below
    // 1), with the free width and height given out as above.
    void fit(int designWidthTwips, int designHeightTwips);

private:
    struct Item
    {
        QPointer<QWidget> widget;
        QRect twips;
        qreal pointSize;
    };

    int pixelsAt(int twips, int dpi) const;
    void apply(const Item &item, int dpi) const;
    void applyAll();
    // Where a design point of the surface lands, in pixels of the surface.
    QPoint map(QPoint twips, int dpi) const;
    // The design position of a control's parent on the surface.
    QPoint origin(const QWidget *parent) const;

    QWidget *m_surface;
    qreal m_scale = 1.0;
    int m_bandLeft = 0;
    int m_bandRight = 0;
    int m_freeWidth = 0; // pixels
    int m_freeTop = 0;   // pixels
    int m_shiftLeft = 0; // pixels
    std::vector<Item> m_items;
};
