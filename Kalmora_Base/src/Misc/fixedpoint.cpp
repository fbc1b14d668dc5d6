/*
 * Parses decimal text into a 32-bit fixedpoint, character by character, and converts a fixedpoint
 * to double. The mantissa grows digit by digit, and decimals counts only the digits that were kept
 * after the point.
 */
#include "Misc/fixedpoint.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <iostream>
#include <stdexcept>

namespace {

// A mantissa at or above this takes no further digit: one more could leave 32 bits.
constexpr std::int32_t kMantissaLimit = 214748364;

// An empty or null part never matches, so a missing separator or point is simply never recognised.
bool continues_with(const std::string& text, std::size_t pos, const char* part, std::size_t part_size) {
    return part_size > 0 && text.compare(pos, part_size, part, part_size) == 0;
}

}  // namespace

fixedpoint::fixedpoint(const std::string& text, const char* thousands_separator, const char* decimal_point) {
    std::size_t separator_size = thousands_separator ? std::strlen(thousands_separator) : 0;
    std::size_t point_size = decimal_point ? std::strlen(decimal_point) : 0;
    bool negative = false;
    bool after_point = false;
    std::int32_t m = 0;
    std::uint64_t d = 0;

    std::size_t pos = 0;
    while (pos < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[pos]);
        if (std::isspace(c)) {
            ++pos;
        } else if (c == '-') {
            negative = true;
            ++pos;
        } else if (continues_with(text, pos, thousands_separator, separator_size)) {
            pos += separator_size;
        } else if (continues_with(text, pos, decimal_point, point_size)) {
            pos += point_size;
            after_point = true;
        } else if (c >= '0' && c <= '9') {
            int digit = c - '0';
            // Example: "1.234,5" with separator "." and point "," gives mantissa 12345 with 1
            // decimal.
            if (m < kMantissaLimit) {
                m = m * 10 + digit;
                if (after_point) {
                    ++d;
                }
            } else if (!after_point) {
                throw std::overflow_error(text);
            } else if (digit != 0) {
                std::cerr << "precision lost parsing " << text << "\n";
            }
            ++pos;
        } else {
            throw std::invalid_argument("not a decimal number: " + text);
        }
    }
    // The limit keeps m at most 2147483639, so negating it cannot overflow.
    mantissa = negative ? -m : m;
    decimals = d;
}

double fixedpoint_to_double(const fixedpoint& value) {
    // Example: mantissa 12345 with 2 decimals gives 123.45.
    return value.mantissa / std::pow(10.0, static_cast<double>(value.decimals));
}
