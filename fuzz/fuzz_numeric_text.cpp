// The balance dialog's numeric text: the test and the conversion, checked
// against a plain regular expression and an exact 128-bit reference.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "settings/numeric_text.h"

namespace {

// The grammar written as one regular expression, in its own words.
const std::regex& grammar()
{
    static const std::regex re(R"([ \t]*([+-]?)((?:\d{1,3}(?:,\d{3})+|\d*))(?:\.(\d*))?(?:[eE]([+-]?\d+))?[ \t]*)");
    return re;
}

using i128 = __int128;

// The exact value rounded half to even, or nothing when it is beyond any
// 64-bit width (or the reference cannot say: then it checks nothing).
std::optional<i128> reference(const std::smatch& m, bool& tooBig)
{
    tooBig = false;
    std::string digits;
    for (char c : m[2].str())
        if (c != ',')
            digits += c;
    const std::string frac = m[3].str();
    long exponent = 0;
    if (m[4].matched) {
        const std::string e = m[4].str();
        if (e.size() > 6)
            return std::nullopt; // an exponent this long is left to the unit tests
        exponent = std::stol(e);
    }
    std::string all = digits + frac;
    while (!all.empty() && all.front() == '0')
        all.erase(0, 1);
    if (all.empty())
        return i128(0);
    // value = all * 10^scale
    long scale = exponent - static_cast<long>(frac.size());
    // Trailing zeros only make the number longer.
    while (!all.empty() && all.back() == '0' && all.size() > 1) {
        all.pop_back();
        ++scale;
    }
    if (static_cast<long>(all.size()) + scale > 20) {
        tooBig = true; // at least 10^20: beyond int64 with either sign
        return std::nullopt;
    }
    if (all.size() > 36)
        return std::nullopt;
    i128 n = 0;
    for (char c : all)
        n = n * 10 + (c - '0');
    if (scale >= 0) {
        for (long k = 0; k < scale; ++k)
            n *= 10;
        return m[1].str() == "-" ? -n : n;
    }
    if (-scale > 37)
        return i128(0); // far below one half
    i128 div = 1;
    for (long k = 0; k < -scale; ++k)
        div *= 10;
    i128 q = n / div, r = n % div;
    if (2 * r > div || (2 * r == div && q % 2 == 1))
        ++q;
    return m[1].str() == "-" ? -q : q;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool numeric = isNumericText(text);
    const auto r32 = convertToInt32(text);
    const auto r16 = convertToInt16(text);

    CHECK(numeric == (r32.status != NumericStatus::NotNumeric));
    CHECK(numeric == (r16.status != NumericStatus::NotNumeric));
    if (r16.ok())
        CHECK(r32.ok() && r32.value == r16.value);
    CHECK(toInt32RoundHalfEven(text).has_value() == r32.ok());

    // std::regex recurses per character; keep its input short.
    if (size > 96)
        return 0;
    const std::string s(text);
    std::smatch m;
    const bool matches = std::regex_match(s, m, grammar()) &&
                         (!m[2].str().empty() || (m[3].matched && !m[3].str().empty()));
    CHECK(numeric == matches);
    if (!matches)
        return 0;

    bool tooBig = false;
    const auto exact = reference(m, tooBig);
    if (tooBig)
        CHECK(r32.status == NumericStatus::OutOfRange && r16.status == NumericStatus::OutOfRange);
    if (!exact)
        return 0;
    const bool fits32 = *exact >= INT32_MIN && *exact <= INT32_MAX;
    const bool fits16 = *exact >= INT16_MIN && *exact <= INT16_MAX;
    CHECK(r32.ok() == fits32);
    CHECK(r16.ok() == fits16);
    if (fits32)
        CHECK(r32.value == static_cast<int32_t>(*exact));

    // Plain integers once more against the standard library's own reader.
    if (!m[3].matched && !m[4].matched && m[2].str().find(',') == std::string::npos) {
        const std::string plain = (m[1].str() == "-" ? "-" : "") + m[2].str();
        int32_t v = 0;
        const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), v);
        CHECK(end == plain.data() + plain.size());
        CHECK((ec == std::errc()) == r32.ok());
        if (r32.ok())
            CHECK(v == r32.value);
    }
    return 0;
}
