#include "settings/numeric_text.h"

#include <limits>
#include <string>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Numeric text taken apart. Its value is 0.digits x 10^pointPos after the
// leading zeros are gone, i.e. pointPos is where the decimal point sits
// counted from the first digit (negative: that many zeros after the point).
struct Decimal {
    bool negative = false;
    std::string digits; // mantissa digits, no separators, no leading zeros
    int64_t pointPos = 0;
};

// Big enough that no value this far left of the point fits 64 bits, small
// enough that adding the mantissa's length cannot overflow.
constexpr int64_t kExponentCap = 1'000'000'000'000;

std::optional<Decimal> parse(std::string_view s)
{
    size_t i = 0;
    size_t end = s.size();
    while (i < end && isBlank(s[i]))
        ++i;
    while (end > i && isBlank(s[end - 1]))
        --end;

    Decimal d;
    if (i < end && (s[i] == '+' || s[i] == '-')) {
        d.negative = s[i] == '-';
        ++i;
    }

    // Whole part, with thousands separators checked group by group.
    int64_t intDigits = 0;
    size_t groupLen = 0;
    int groups = 1;
    for (; i < end && (isDigit(s[i]) || s[i] == ','); ++i) {
        if (s[i] == ',') {
            if (groupLen == 0 || (groups > 1 && groupLen != 3) || (groups == 1 && groupLen > 3))
                return std::nullopt;
            ++groups;
            groupLen = 0;
            continue;
        }
        d.digits.push_back(s[i]);
        ++intDigits;
        ++groupLen;
    }
    if (groups > 1 && groupLen != 3)
        return std::nullopt;

    if (i < end && s[i] == '.') {
        ++i;
        for (; i < end && isDigit(s[i]); ++i)
            d.digits.push_back(s[i]);
    }
    if (d.digits.empty())
        return std::nullopt;

    int64_t exponent = 0;
    if (i < end && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (s[i] == '+' || s[i] == '-')) {
            negativeExponent = s[i] == '-';
            ++i;
        }
        if (i == end || !isDigit(s[i]))
            return std::nullopt;
        for (; i < end && isDigit(s[i]); ++i)
            if (exponent < kExponentCap)
                exponent = exponent * 10 + (s[i] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != end)
        return std::nullopt;

    size_t zeros = 0;
    while (zeros < d.digits.size() && d.digits[zeros] == '0')
        ++zeros;
    d.digits.erase(0, zeros);
    d.pointPos = intDigits + exponent - static_cast<int64_t>(zeros);
    return d;
}

// Rounds half to even and checks the range [lo, hi].
NumericResult<int64_t> convert(std::string_view text, int64_t lo, int64_t hi)
{
    NumericResult<int64_t> r;
    auto parsed = parse(text);
    if (!parsed)
        return r; // NotNumeric
    const Decimal& d = *parsed;
    const auto len = static_cast<int64_t>(d.digits.size());

    uint64_t whole = 0;
    bool roundUp = false;
    if (len > 0) { // otherwise the value is zero
        // More than 18 digits before the point is beyond every width we offer.
        if (d.pointPos > 18) {
            r.status = NumericStatus::OutOfRange;
            return r;
        }
        for (int64_t k = 0; k < d.pointPos; ++k)
            whole = whole * 10 + (k < len ? static_cast<uint64_t>(d.digits[k] - '0') : 0);

        // The fraction starts at pointPos; before the first digit it is zeros.
        const int64_t fracStart = d.pointPos < 0 ? 0 : d.pointPos;
        for (int64_t k = fracStart; k < len && !r.rounded; ++k)
            r.rounded = d.digits[k] != '0';
        if (d.pointPos >= 0 && d.pointPos < len) {
            const char first = d.digits[d.pointPos];
            bool restNonZero = false;
            for (int64_t k = d.pointPos + 1; k < len && !restNonZero; ++k)
                restNonZero = d.digits[k] != '0';
            if (first > '5' || (first == '5' && restNonZero))
                roundUp = true;
            else if (first == '5')
                roundUp = (whole % 2) == 1; // an exact half goes to the even neighbour
        }
    }
    if (roundUp)
        ++whole;

    // whole < 10^18 + 1, so it fits int64 with either sign.
    const int64_t value = parsed->negative ? -static_cast<int64_t>(whole) : static_cast<int64_t>(whole);
    if (value < lo || value > hi) {
        r.status = NumericStatus::OutOfRange;
        return r;
    }
    r.status = NumericStatus::Ok;
    r.value = value;
    return r;
}

template <typename T>
NumericResult<T> convertTo(std::string_view text)
{
    const auto wide = convert(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    NumericResult<T> r;
    r.status = wide.status;
    r.rounded = wide.rounded;
    if (wide.ok())
        r.value = static_cast<T>(wide.value);
    return r;
}

} // namespace

bool isNumericText(std::string_view text) { return parse(text).has_value(); }

NumericResult<int32_t> convertToInt32(std::string_view text) { return convertTo<int32_t>(text); }
NumericResult<int16_t> convertToInt16(std::string_view text) { return convertTo<int16_t>(text); }

std::optional<int32_t> toInt32RoundHalfEven(std::string_view text)
{
    const auto r = convertToInt32(text);
    return r.ok() ? std::optional<int32_t>(r.value) : std::nullopt;
}

std::optional<int16_t> toInt16RoundHalfEven(std::string_view text)
{
    const auto r = convertToInt16(text);
    return r.ok() ? std::optional<int16_t>(r.value) : std::nullopt;
}
