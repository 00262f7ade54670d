#pragma once
// The few statistics the fairness tests need: the chi-square distribution's
// upper tail and quantile, and Pearson's statistic.
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

namespace stats {

// Upper regularized incomplete gamma Q(a, x) = Γ(a, x) / Γ(a).
inline double gammaQ(double a, double x)
{
    if (x <= 0)
        return 1.0;
    const double logPrefix = a * std::log(x) - x - std::lgamma(a);
    if (x < a + 1) { // series for P, converges fast here
        double term = 1.0 / a, sum = term;
        for (int n = 1; n < 10000 && std::fabs(term) > std::fabs(sum) * 1e-16; ++n) {
            term *= x / (a + n);
            sum += term;
        }
        return 1.0 - sum * std::exp(logPrefix);
    }
    // Continued fraction for Q (modified Lentz).
    const double tiny = 1e-300;
    double b = x + 1 - a, c = 1 / tiny, d = 1 / b, h = d;
    for (int i = 1; i < 10000; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        if (std::fabs(d) < tiny)
            d = tiny;
        c = b + an / c;
        if (std::fabs(c) < tiny)
            c = tiny;
        d = 1 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1) < 1e-16)
            break;
    }
    return std::exp(logPrefix) * h;
}

// P(X >= x) for X chi-square with df degrees of freedom.
inline double chiSquareUpperTail(double x, double df) { return gammaQ(df / 2, x / 2); }

// The x with P(X >= x) = alpha, by bisection on the upper tail.
inline double chiSquareCritical(double df, double alpha)
{
    double lo = 0, hi = df + 100 * std::sqrt(2 * df) + 100;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (chiSquareUpperTail(mid, df) > alpha ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

// Pearson's sum of (observed - expected)^2 / expected over the cells.
inline double pearson(std::span<const int64_t> observed, std::span<const double> expected)
{
    double chi2 = 0;
    for (size_t i = 0; i < observed.size(); ++i) {
        const double d = static_cast<double>(observed[i]) - expected[i];
        chi2 += d * d / expected[i];
    }
    return chi2;
}

// The z with P(|Z| >= z) = alpha for a standard normal Z.
inline double normalCriticalTwoSided(double alpha)
{
    double lo = 0, hi = 40;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (std::erfc(mid / std::sqrt(2.0)) > alpha ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

// Two-sided normal critical value at the 99.9% level.
inline constexpr double kZ999TwoSided = 3.2905267314919255;
inline constexpr double kAlpha = 0.001;

} // namespace stats
