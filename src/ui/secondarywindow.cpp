#include "secondarywindow.h"

#include "designlayout.h"

#include <QCloseEvent>
#include <QScreen>

#include <algorithm>

SecondaryWindow::SecondaryWindow(const QString &name, const QString &caption, QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_mainWindow(mainWindow)
{
    setObjectName(name);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
}

void SecondaryWindow::setFixedPlace(QPoint offset)
{
    m_fixedOffset = offset;
    m_placing = true;
    move(fixedPosition());
    m_placing = false;
}

QPoint SecondaryWindow::fixedPosition() const
{
    if (!m_fixedOffset)
        return pos();
    if (!m_mainWindow)
        return *m_fixedOffset;
    // Over the main window's command column, wherever its free space moved it.
    const QPoint shift = m_mainWindow->window()->property(DesignLayout::ShiftProperty).toPoint();
    return onScreen(m_mainWindow->mapToGlobal(QPoint(0, 0)) + shift + *m_fixedOffset);
}

// Moved back just so far as the window would run past the screen's free
// area: a main window at the full width of a 1280-pixel screen would
// otherwise cut off the right edge of the table dialogs over its commands.
// Never farther than the main window itself reaches, where it is larger
// than the screen.
QPoint SecondaryWindow::onScreen(QPoint wanted) const
{
    const QScreen *screen = m_mainWindow->screen();
    if (!screen)
        return wanted;
    const QRect area = screen->availableGeometry().united(m_mainWindow->window()->frameGeometry());
    const QSize size = frameGeometry().size();
    wanted.setX(std::max(area.left(), std::min(wanted.x(), area.left() + area.width() - size.width())));
    wanted.setY(std::max(area.top(), std::min(wanted.y(), area.top() + area.height() - size.height())));
    return wanted;
}

void SecondaryWindow::closeEvent(QCloseEvent *event)
{
    // A close from the window manager (Alt+F4, a taskbar menu) is refused:
    // these windows close through their own buttons.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    m_closing = true;
    QWidget::closeEvent(event);
}

void SecondaryWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (!m_fixedOffset || m_placing || !isVisible())
        return;
    const QPoint wanted = fixedPosition();
    if (pos() != wanted) {
        m_placing = true;
        move(wanted);
        m_placing = false;
    }
}

// A window that grows while open (the bend radius dialog by its advice)
// is kept whole on the screen as well.
void SecondaryWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_fixedOffset && isVisible() && !m_placing)
        setFixedPlace(*m_fixedOffset);
}

void SecondaryWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_fixedOffset)
        setFixedPlace(*m_fixedOffset);
}
