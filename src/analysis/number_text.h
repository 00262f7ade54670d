#pragma once
#include <charconv>
#include <string_view>

namespace analysis {

// The whole text as one number of type T (std::from_chars' grammar): false for
// an empty text, a text with anything after the number, or one out of range.
template <typename T>
bool parseNumber(std::string_view text, T& out)
{
    if (text.empty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace analysis
