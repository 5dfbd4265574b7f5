#include "firstpaint.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace {

// Notes the window's first paint event. The window's children are painted
// within the same repaint of the backing store, so once the event loop
// returns from the event that brought it, the whole window is drawn.
class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

bool showUntilFirstPaint(QWidget &window, Shown shown)
{
    PaintWatch watch;
    window.installEventFilter(&watch);
    if (shown == Shown::Maximised) {
        // Where no window manager maximises (a bare X server such as Xvfb),
        // the window takes the screen's free area itself, as maximised.
        window.setGeometry(window.screen()->availableGeometry());
        window.showMaximized();
    }
    else
        window.show();
    const QDeadlineTimer deadline(10000);
    while (!watch.painted && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    window.removeEventFilter(&watch);
    return watch.painted;
}
