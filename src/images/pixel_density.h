#pragma once
#include <array>
#include <cmath>
#include <string>
#include <string_view>

// Every picture of the game exists at three pixel densities, drawn by the
// build from the same drawing code: the 1x file the layout was made for and,
// beside it, denser copies for high-density screens named with Qt's suffix
// ("Cards/13s.gif", "Cards/13s@1.5x.gif", "Cards/13s@2x.gif"). The generator
// writes them and the window picks one; both use these rules, so they agree
// on every file name and pixel size.

inline constexpr std::array<double, 3> kPictureDensities{1.0, 1.5, 2.0};

// The pixel length of a side that is `base` pixels at 1x, drawn at `ratio`:
// base x ratio rounded to the nearest whole pixel, halves up (a 93 px card
// is 140 px at 1.5x and 186 px at 2x). Each side is rounded on its own.
constexpr int densitySize(int base, double ratio)
{
    return static_cast<int>(base * ratio + 0.5); // base and ratio are positive: truncation is floor
}

// "" at 1x, else "@2x", "@1.5x" (ratios in tenths; more is never needed).
inline std::string densitySuffix(double ratio)
{
    const long tenths = std::lround(ratio * 10);
    if (tenths == 10)
        return {};
    std::string s = "@" + std::to_string(tenths / 10);
    if (tenths % 10 != 0)
        s += "." + std::to_string(tenths % 10);
    return s + "x";
}

// The file of a picture at `ratio`: the suffix goes before the extension,
// "Cards/small cards/13s.gif" -> "Cards/small cards/13s@2x.gif".
inline std::string densityPath(std::string_view path, double ratio)
{
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    const size_t at = dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash) ? path.size()
                                                                                                         : dot;
    return std::string(path.substr(0, at)) + densitySuffix(ratio) + std::string(path.substr(at));
}
