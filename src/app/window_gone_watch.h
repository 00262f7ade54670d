#pragma once
#include <QAbstractNativeEventFilter>
#include <functional>

// Under X11 another client (a window manager, a kill tool) may destroy the
// table's window without a close: Qt then keeps running with no window, and
// the player would have a game left running that cannot be seen. This watch
// sees the X server's DestroyNotify for the window and reports it once.
class WindowGoneWatch : public QAbstractNativeEventFilter {
public:
    // currentWindow: the X id of the table's window now, 0 while it has none
    // (so a window Qt itself destroys and makes anew is not taken for gone).
    WindowGoneWatch(std::function<quintptr()> currentWindow, std::function<void()> gone);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<quintptr()> m_currentWindow;
    std::function<void()> m_gone;
    bool m_told = false;
};
