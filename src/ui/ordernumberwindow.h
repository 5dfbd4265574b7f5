#pragma once

#include <QtPlugin>

class Field;

// A window in which the operator types the job's order number: the print
// window. The job commands read and set the number through this interface
// (a qobject_cast finds it), not through the window's children.
class OrderNumberWindow
{
public:
    virtual ~OrderNumberWindow() = default;

    // The field that holds the order number as typed.
    virtual Field *orderNumberField() const = 0;
};

#define ArcovanOrderNumberWindow_iid "org.arcovan.Arcovan.OrderNumberWindow/1"
Q_DECLARE_INTERFACE(OrderNumberWindow, ArcovanOrderNumberWindow_iid)
