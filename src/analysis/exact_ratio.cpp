/*
 * Keeps a non-negative fraction in lowest terms with 128-bit integers and writes it as a fraction,
 * a rounded decimal or a rounded percentage. The constructor reduces by the gcd. scaledText makes
 * the decimal forms by long division, one digit at a time, rounding half up, and integerText
 * writes each integer out digit by digit.
 */
#include "analysis/exact_ratio.h"

#include <algorithm>
#include <stdexcept>

namespace analysis {

namespace {

// Euclid's algorithm; gcd(0, d) is d, so a zero numerator reduces to 0/1.
ExactRatio::Integer gcd(ExactRatio::Integer a, ExactRatio::Integer b)
{
    while (b) {
        const ExactRatio::Integer r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// The ratio times 10^shift, rounded half up to `decimals` digits after the
// point. Digits come one at a time, so nothing grows beyond ten denominators.
std::string scaledText(ExactRatio::Integer num, ExactRatio::Integer den, int decimals, int shift)
{
    decimals = std::clamp(decimals, 0, 30);
    ExactRatio::Integer rest = num % den;
    std::string digits = integerText(num / den);
    // This makes one digit more than is kept, for the rounding: 1/8 at two decimals gives "0",
    // then 1, 2 and 5, so "0125" rounds to "013" and reads "0.13".
    for (int d = 0; d < shift + decimals + 1; ++d) {
        rest *= 10;
        digits.push_back(static_cast<char>('0' + static_cast<int>(rest / den)));
        rest %= den;
    }
    // The last digit only decides the rounding.
    const bool up = digits.back() >= '5';
    digits.pop_back();
    if (up) {
        int i = static_cast<int>(digits.size()) - 1;
        // The carry runs through trailing nines, and a 1 goes in front when every digit is a nine:
        // 9.7 at no decimals gives "97", then "9", then "10".
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0)
            ++digits[i];
        else
            digits.insert(digits.begin(), '1');
    }
    const size_t wholeDigits = digits.size() - decimals;
    std::string text = digits.substr(0, wholeDigits);
    // The shift can leave leading zeros: 1/2 as a percent at one decimal gives "0500", whole part
    // "050", shown as "50.0".
    const size_t firstNonZero = text.find_first_not_of('0');
    text = firstNonZero == std::string::npos ? "0" : text.substr(firstNonZero);
    if (decimals > 0)
        text += "." + digits.substr(wholeDigits);
    return text;
}

} // namespace

std::string integerText(ExactRatio::Integer value)
{
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value);
    return text;
}

ExactRatio::ExactRatio(Integer numerator, Integer denominator)
{
    if (denominator == 0)
        throw std::invalid_argument("a ratio needs a denominator other than zero");
    const Integer g = gcd(numerator, denominator);
    m_numerator = numerator / g;
    m_denominator = denominator / g;
}

double ExactRatio::value() const
{
    return static_cast<double>(static_cast<long double>(m_numerator) / static_cast<long double>(m_denominator));
}

std::string ExactRatio::decimalText(int decimals) const
{
    return scaledText(m_numerator, m_denominator, decimals, 0);
}

std::string ExactRatio::percentText(int decimals) const
{
    return scaledText(m_numerator, m_denominator, decimals, 2) + "%";
}

std::string ExactRatio::fractionText() const
{
    return integerText(m_numerator) + "/" + integerText(m_denominator);
}

} // namespace analysis
