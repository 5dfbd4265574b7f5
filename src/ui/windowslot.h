#pragma once

#include "secondarywindow.h"

#include <QPointer>

// Holds one secondary window of the main window: at most one instance, made
// afresh on each opening, only brought to the front while it is open.
template <typename Window>
class WindowSlot
{
public:
    // The open window, or nullptr.
    Window *get() const
    {
        return m_window && !m_window->isClosing() ? m_window.data() : nullptr;
    }

    // Opens the window, creating it with make() when it is not open.
    template <typename Make>
    Window *open(Make &&make)
    {
        Window *window = get();
        if (!window) {
            window = make();
            m_window = window;
        }
        window->show();
        window->raise();
        window->activateWindow();
        return window;
    }

    void close()
    {
        if (Window *window = get())
            window->close();
    }

private:
    QPointer<Window> m_window;
};
