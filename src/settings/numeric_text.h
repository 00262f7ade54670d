#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// The numeric text that the balance dialog and the stored-value readers take,
// and its exact conversion to whole numbers.
//
// Accepted, and nothing else:
//   [blanks] [+|-] mantissa [(e|E) [+|-] digits] [blanks]
// where blanks are spaces or tabs and the mantissa is digits with an optional
// '.' and fraction digits (".5" and "5." count; at least one digit in all).
// The digits before the point may carry ',' thousands separators, but only in
// proper groups: 1 to 3 digits, then groups of exactly 3 ("1,000", "12,345,678").
// So "12,5" is refused rather than silently read as 125.

bool isNumericText(std::string_view text);

enum class NumericStatus {
    Ok,
    NotNumeric, // the text fails isNumericText
    OutOfRange, // numeric, but the rounded value does not fit the width asked for
};

template <typename T>
struct NumericResult {
    NumericStatus status = NumericStatus::NotNumeric;
    T value = 0;          // meaningful only when status is Ok
    bool rounded = false; // a non-zero fraction was rounded away
    bool ok() const { return status == NumericStatus::Ok; }
};

// Converts numeric text to a whole number, rounding a fraction to the nearest
// whole number and a half to the even neighbour ("12.5" -> 12, "13.5" -> 14).
// Exact on the decimal text: no floating point, any number of digits.
NumericResult<int32_t> convertToInt32(std::string_view text);
NumericResult<int16_t> convertToInt16(std::string_view text);

// The same, for callers that need only the value.
std::optional<int32_t> toInt32RoundHalfEven(std::string_view text);
std::optional<int16_t> toInt16RoundHalfEven(std::string_view text);
