// The watch that ends the game when the X server reports its window destroyed,
// fed the events as xcb delivers them.
#include <gtest/gtest.h>

#include <QByteArray>
#include <array>
#include <cstdint>
#include <cstring>

#include "app/window_gone_watch.h"

namespace {

// An xcb event of 32 bytes: its code, then for DestroyNotify the event and
// window ids at bytes 4 and 8.
std::array<uint8_t, 32> xcbEvent(uint8_t code, uint32_t window)
{
    std::array<uint8_t, 32> bytes{};
    bytes[0] = code;
    std::memcpy(&bytes[4], &window, 4);
    std::memcpy(&bytes[8], &window, 4);
    return bytes;
}

TEST(WindowGoneWatch, OnlyTheServersReportOfTheTablesOwnWindowEndsTheGame)
{
    constexpr uint32_t kTable = 0x200006;
    struct Case {
        const char* what;
        QByteArray type;
        uint8_t code;
        uint32_t window;
        quintptr current;
        bool gone;
    };
    const Case cases[] = {
        {"the table's window destroyed", "xcb_generic_event_t", 17, kTable, kTable, true},
        {"another window destroyed", "xcb_generic_event_t", 17, 0x200008, kTable, false},
        {"an unmap of the window", "xcb_generic_event_t", 18, kTable, kTable, false},
        {"a destroy another client sent", "xcb_generic_event_t", 17 | 0x80, kTable, kTable, false},
        {"while the table has no window", "xcb_generic_event_t", 17, kTable, 0, false},
        {"not an X event", "windows_generic_MSG", 17, kTable, kTable, false},
    };
    for (const Case& c : cases) {
        int told = 0;
        WindowGoneWatch watch([&] { return c.current; }, [&] { ++told; });
        auto event = xcbEvent(c.code, c.window);
        EXPECT_FALSE(watch.nativeEventFilter(c.type, event.data(), nullptr)) << c.what;
        EXPECT_EQ(told, c.gone ? 1 : 0) << c.what;
        // Told once only, however many reports follow.
        watch.nativeEventFilter(c.type, event.data(), nullptr);
        EXPECT_EQ(told, c.gone ? 1 : 0) << c.what;
    }
}

} // namespace
