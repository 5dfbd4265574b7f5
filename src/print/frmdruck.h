#pragma once

#include "designlayout.h"
#include "ordernumberwindow.h"
#include "secondarywindow.h"

#include <functional>

class CommandButton;
class Field;
class JobSheet;
class QLabel;
class QPrinter;

// The print window: the job sheet laid out as a sheet for the workshop, with
// an order number typed by the operator, printed as the window's own image.
// It copies the values as they stand, each time the order field gets the
// focus, and computes nothing.
class FrmDruck : public SecondaryWindow, public OrderNumberWindow
{
    Q_OBJECT
    Q_INTERFACES(OrderNumberWindow)

public:
    // The text of the spiral window's radius field, or an empty text when
    // the spiral window is not open.
    using SpiralRadius = std::function<QString()>;

    FrmDruck(JobSheet &sheet, SpiralRadius spiralRadius, QWidget *mainWindow);

    Field *field(const QString &name) const;

    // OrderNumberWindow
    Field *orderNumberField() const override { return m_auftrag; }

    // Copies the job sheet and the spiral radius into the fields; the order
    // number stays as typed.
    void fill();

    // The "cancel" command.
    void cancel();
    // The "PRINT" command: asks for the printer, prints, closes.
    void print();
    // The printing itself on a printer already chosen: the sheet turns
    // white, the buttons go, and the window's image goes on the page.
    void printOn(QPrinter &printer);

private:
    void buildRows();
    void buildMeasuringToolRow(int top);
    void buildButtons();
    QLabel *addLabel(const QString &name, const QString &caption);
    Field *addValue(const QString &name, const QString &caption);
    void copy(const char *field, const char *source);
    void showRadiusToSet();

    JobSheet &m_sheet;
    SpiralRadius m_spiralRadius;
    DesignLayout m_layout;
    Field *m_auftrag = nullptr;
    CommandButton *m_cancel = nullptr;
    CommandButton *m_print = nullptr;
};
