#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "settings/settings_store.h"

// The player's zoom of the table, in percent. Kept in the additions file
// (additions_store.h), never in the table's own settings.
namespace settings_keys {
inline constexpr std::string_view kViewApp = "Vantoro";
inline constexpr std::string_view kViewSection = "View";
inline constexpr std::string_view kZoomKey = "Zoom"; // "100", "125", "150" or "200"
} // namespace settings_keys

namespace view_zoom {
// The zooms offered, smallest first; the first is the table as written.
inline constexpr std::array<int, 4> kSteps{100, 125, 150, 200};
inline constexpr int kNone = kSteps[0];

// The zoom a text names: exactly one of the steps' digits, nothing else
// (no blanks, signs or "%"); none otherwise.
std::optional<int> parse(std::string_view text);
// The next step up (+1) or down (-1) from zoom, or 100 (0); none past the
// largest or the smallest step.
std::optional<int> stepped(int zoom, int step);
} // namespace view_zoom

// The stored zoom; 100 when there is none or it is not one of the steps.
int readZoom(ISettingsStore& store);
bool writeZoom(ISettingsStore& store, int zoom);
