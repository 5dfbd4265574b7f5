#include "survey.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>

#include <algorithm>

namespace {

bool reachable(const QWidget *widget)
{
    return widget->isVisible() && widget->isEnabled();
}

template <typename Control>
QList<Control *> reachableIn(QWidget *window)
{
    QList<Control *> found;
    const QList<Control *> all = window->findChildren<Control *>();
    for (Control *control : all) {
        if (reachable(control) && control->window() == window)
            found.append(control);
    }
    return found;
}

template <typename Control>
QList<Control *> reachableEverywhere()
{
    QList<Control *> found;
    const QList<QWidget *> windows = Survey::openWindows();
    for (QWidget *window : windows)
        found += reachableIn<Control>(window);
    return found;
}

} // namespace

namespace Survey {

QList<QWidget *> openWindows()
{
    QList<QWidget *> windows;
    const QList<QWidget *> all = QApplication::topLevelWidgets();
    for (QWidget *window : all) {
        const Qt::WindowType type = window->windowType();
        if (window->isVisible() && type != Qt::ToolTip && type != Qt::Popup)
            windows.append(window);
    }
    std::sort(windows.begin(), windows.end(),
              [](const QWidget *a, const QWidget *b) { return a->objectName() < b->objectName(); });
    return windows;
}

QWidget *openWindow(const QString &name)
{
    const QList<QWidget *> windows = openWindows();
    for (QWidget *window : windows) {
        if (window->objectName() == name)
            return window;
    }
    return nullptr;
}

QList<QLineEdit *> editableFields(QWidget *window)
{
    QList<QLineEdit *> fields = reachableIn<QLineEdit>(window);
    fields.removeIf([](const QLineEdit *field) { return field->isReadOnly() || !(field->focusPolicy() & Qt::ClickFocus); });
    return fields;
}

QList<QLineEdit *> editableFields()
{
    QList<QLineEdit *> fields;
    const QList<QWidget *> windows = openWindows();
    for (QWidget *window : windows)
        fields += editableFields(window);
    return fields;
}

QList<QAbstractButton *> buttons(QWidget *window)
{
    return reachableIn<QAbstractButton>(window);
}

QList<QAbstractButton *> buttons()
{
    return reachableEverywhere<QAbstractButton>();
}

QList<QAbstractItemView *> grids()
{
    QList<QAbstractItemView *> views = reachableEverywhere<QAbstractItemView>();
    // The headers are item views too; their clicks come with the clicks anywhere.
    views.removeIf([](const QAbstractItemView *view) {
        return qobject_cast<const QHeaderView *>(view) || !view->model() || view->model()->rowCount() == 0;
    });
    return views;
}

QString nameOf(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("(none)");
    const QWidget *window = widget->window();
    if (window == widget)
        return widget->objectName();
    return window->objectName() + u'.' + widget->objectName();
}

} // namespace Survey
