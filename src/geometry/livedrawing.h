#pragma once

#include <QWidget>

class JobSheet;

// A drawing of what the job sheet holds, to scale, beside the fields that
// make it, drawn anew whenever the sheet changes.
class LiveDrawing : public QWidget
{
    Q_OBJECT

public:
    // Paints the drawing into area with the painter's font; what the widget
    // shows. Never fails, whatever the job sheet holds.
    void draw(QPainter &painter, const QRectF &area) const;

public slots:
    // The job sheet changed: draw it again.
    void refresh() { update(); }

protected:
    LiveDrawing(const JobSheet &sheet, QWidget *parent);

    const JobSheet &sheet() const { return m_sheet; }
    // What the sheet shows, over the background already filled; the
    // painter is antialiased and restored afterwards.
    virtual void drawScene(QPainter &painter, const QRectF &area) const = 0;

    void paintEvent(QPaintEvent *event) override;

private:
    const JobSheet &m_sheet;
};
