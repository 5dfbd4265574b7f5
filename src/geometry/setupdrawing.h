#pragma once

#include "livedrawing.h"

// The set-up as the job sheet describes it, to scale: the two lower rolls
// and their shaft distance, the workpiece bent to the bend radius and lying
// on both, the centre roll lowered onto it from where it stood on the
// straight piece, and the adjustment steps and the direct adjustment as
// dimensions. While the machine is not known it shows nothing; while the
// bend is not known, or cannot be made on this machine, only the machine.
class SetupDrawing : public LiveDrawing
{
    Q_OBJECT

public:
    explicit SetupDrawing(const JobSheet &sheet, QWidget *parent = nullptr) : LiveDrawing(sheet, parent) { }

protected:
    void drawScene(QPainter &painter, const QRectF &area) const override;
};
