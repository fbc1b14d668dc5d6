#pragma once

#include <climits>
#include <cmath>
#include <cstdint>

namespace QXlib {

// Nearest integer with halves away from zero, as the wrench firmware rounds; values beyond the
// int range are held at its ends instead of wrapping.
inline int RoundToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    const double rounded = std::round(value);
    if (rounded >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (rounded <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(rounded);
}

// Cuts the fraction (towards zero), held at the ends of the int range.
inline int TruncToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    const double cut = std::trunc(value);
    if (cut >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (cut <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(cut);
}

}  // namespace QXlib
