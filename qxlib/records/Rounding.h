#pragma once

#include <climits>
#include <cmath>
#include <cstdint>

namespace QXlib {

// A whole number as an int; values beyond the int range are held at its ends instead of
// wrapping, NaN gives 0.
inline int WholeToInt(double whole) {
    if (std::isnan(whole)) {
        return 0;
    }
    if (whole >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (whole <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(whole);
}

// Nearest integer with halves away from zero, as the wrench firmware rounds.
inline int RoundToInt(double value) {
    return WholeToInt(std::round(value));
}

// Cuts the fraction (towards zero).
inline int TruncToInt(double value) {
    return WholeToInt(std::trunc(value));
}

}  // namespace QXlib
