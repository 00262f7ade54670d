#include "app/window_gone_watch.h"

#include <QByteArray>
#include <cstdint>

namespace {
// The X protocol's DestroyNotify event as xcb delivers it (X11 protocol,
// event code 17); spelled out here so the game needs no X headers to build.
struct DestroyNotify {
    uint8_t responseType;
    uint8_t pad;
    uint16_t sequence;
    uint32_t event;
    uint32_t window;
};
constexpr uint8_t kDestroyNotify = 17;
} // namespace

WindowGoneWatch::WindowGoneWatch(std::function<quintptr()> currentWindow, std::function<void()> gone)
    : m_currentWindow(std::move(currentWindow)), m_gone(std::move(gone))
{
}

bool WindowGoneWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (m_told || eventType != QByteArrayLiteral("xcb_generic_event_t") || !message)
        return false;
    const auto* event = static_cast<const DestroyNotify*>(message);
    // A sent event proves nothing: only the server's own report counts. An
    // event another client sent has the top bit set, so it never matches.
    if (event->responseType != kDestroyNotify)
        return false;
    const quintptr current = m_currentWindow();
    if (current == 0 || event->window != current)
        return false;
    m_told = true;
    m_gone();
    return false; // Qt may still tidy up after its window
}
