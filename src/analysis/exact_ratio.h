#pragma once
#include <string>

namespace analysis {

// A non-negative rational number kept exactly, in lowest terms. The sums
// behind a game's return pass 2^64, hence 128 bits.
class ExactRatio {
public:
    using Integer = unsigned __int128;

    ExactRatio() = default;
    // Throws std::invalid_argument for a zero denominator.
    ExactRatio(Integer numerator, Integer denominator);

    Integer numerator() const { return m_numerator; }
    Integer denominator() const { return m_denominator; }
    double value() const;

    // The value rounded half up to `decimals` digits after the point ("0.995439").
    std::string decimalText(int decimals) const;
    // The value times 100 the same way, with a percent sign ("99.5439%").
    std::string percentText(int decimals) const;
    // "numerator/denominator" in decimal.
    std::string fractionText() const;

    friend bool operator==(const ExactRatio&, const ExactRatio&) = default;

private:
    Integer m_numerator = 0;
    Integer m_denominator = 1;
};

std::string integerText(ExactRatio::Integer value);

} // namespace analysis
