#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>

// A modeless window beside the main window: no close, minimise or maximise
// box; created when it is opened and destroyed when it closes. It closes
// only through the program (its own buttons, NEW or END), never through the
// window manager. A window with a fixed place cannot be moved.
class SecondaryWindow : public QWidget
{
    Q_OBJECT

public:
    SecondaryWindow(const QString &name, const QString &caption, QWidget *mainWindow);

    // Keeps the window's top left corner at this offset from the top left
    // corner of the main window's client area, as far as the screen lets
    // the window stand there whole.
    void setFixedPlace(QPoint offset);

    // True from the moment the window accepted to close.
    bool isClosing() const { return m_closing; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QPoint fixedPosition() const;
    QPoint onScreen(QPoint wanted) const;

    QPointer<QWidget> m_mainWindow;
    std::optional<QPoint> m_fixedOffset;
    bool m_closing = false;
    bool m_placing = false;
};
