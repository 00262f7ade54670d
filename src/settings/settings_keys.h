#pragma once
#include <string_view>

// Where each stored value lives: application, section, key. The two sound
// counters' keys end in a backslash; that backslash is part of the key.
namespace settings_keys {
inline constexpr std::string_view kBalanceApp = "MOX50";
inline constexpr std::string_view kBalanceSection = "Fsec";
inline constexpr std::string_view kBalanceKey = "Fset";

inline constexpr std::string_view kSoundApp = "System64 Runtime Certificate";
inline constexpr std::string_view kSoundSection = "REG50";
inline constexpr std::string_view kSoundLevelKey = "Fsound";
inline constexpr std::string_view kQuittingKey = "quitting\\";
inline constexpr std::string_view kStartupKey = "startup\\";
} // namespace settings_keys
