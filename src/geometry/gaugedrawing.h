#pragma once

#include "livedrawing.h"

// The bridge gauge standing on the bent piece, to scale: the bridge resting
// with both ends on the inner face, the circle of the bend radius less the
// material size, and the measuring pin in its middle reaching down to the
// face, with the bridge length and the value to measure as dimensions.
// While the gauge is not known it shows nothing; while the bend is not
// known, or the bridge is too long to stand on it, the gauge alone.
class GaugeDrawing : public LiveDrawing
{
    Q_OBJECT

public:
    explicit GaugeDrawing(const JobSheet &sheet, QWidget *parent = nullptr) : LiveDrawing(sheet, parent) { }

protected:
    void drawScene(QPainter &painter, const QRectF &area) const override;
};
