#pragma once

#include <QList>
#include <QString>

class QAbstractButton;
class QAbstractItemView;
class QLineEdit;
class QWidget;

// What the operator can reach on the screen right now: the open windows,
// sorted by name so that a run does the same on every replay, and their
// fields, buttons and grids that are visible and enabled.
namespace Survey {

QList<QWidget *> openWindows();
QWidget *openWindow(const QString &name);

QList<QLineEdit *> editableFields(QWidget *window);
QList<QLineEdit *> editableFields();
QList<QAbstractButton *> buttons(QWidget *window);
QList<QAbstractButton *> buttons();
QList<QAbstractItemView *> grids();

// "window.control", for the log.
QString nameOf(const QWidget *widget);

} // namespace Survey
