/*
 * Writes unsigned mantissas as grouped decimal text and builds every other formatter on that.
 * write_grouped is the one core: it checks the decimal limit, pads the digits, pads on the left to
 * the width, and then writes the groups. The two ostream overloads differ only in the limit they
 * pass, and the string overloads wrap them in a string stream. The fixed-point overloads split off
 * the sign, optionally trim zeros, and call the string core. The German and TeX helpers fix the
 * separator and point.
 */
#include "Misc/Formatiere.h"

#include <cstring>
#include <sstream>
#include <stdexcept>

namespace {

// Decimals a core can show: its digit places (12 or 20) less the one integer digit.
constexpr std::uint64_t kMaxDecimals32 = 11;
constexpr std::uint64_t kMaxDecimals64 = 19;

// Lets callers pass null for separator or point, so that null acts as the empty text.
const char* or_empty(const char* text) {
    return text ? text : "";
}

// Writes the digits of mantissa as described in the header; max_decimals is the
// limit of the core the caller stands for.
void write_grouped(std::ostream& out, std::uint64_t mantissa, std::uint64_t decimals, unsigned width,
                   const char* separator, const char* point, char fill, std::uint64_t max_decimals) {
    // The limit is checked before anything is written, so a throw leaves the stream untouched.
    if (decimals > max_decimals) {
        throw std::out_of_range("Formatiere: too many decimals");
    }
    separator = or_empty(separator);
    point = or_empty(point);
    std::size_t separator_size = std::strlen(separator);
    std::size_t point_size = std::strlen(point);
    std::size_t n = static_cast<std::size_t>(decimals);

    // Zero becomes all padding zeros, so (0, 2) prints 0.00 rather than an empty text.
    std::string digits = mantissa == 0 ? std::string() : std::to_string(mantissa);
    // At least one digit before the point: 0.05, not .05.
    if (digits.size() < n + 1) {
        digits.insert(0, n + 1 - digits.size(), '0');
    }
    // After padding this is always at least 1.
    std::size_t integer_digits = digits.size() - n;

    // Counts the output before writing it, for the padding. Example: 1234567 with 2 decimals and
    // "." gives 5 integer digits plus 1 separator, plus the point and 2 decimals.
    std::size_t length = integer_digits + (integer_digits - 1) / 3 * separator_size;
    if (n > 0) {
        length += point_size + n + (n - 1) / 3 * separator_size;
    }
    // A result wider than the width gets no fill and is not cut.
    if (width >= length) {
        for (std::size_t i = length; i < width; ++i) {
            out.put(fill);
        }
    }

    // The leftmost group takes the remainder. Example: 7 integer digits give a first group of 1,
    // so 1234567 prints as 1.234.567.
    std::size_t first_group = integer_digits % 3 == 0 ? 3 : integer_digits % 3;
    for (std::size_t i = 0; i < integer_digits; ++i) {
        if (i >= first_group && (i - first_group) % 3 == 0) {
            out.write(separator, static_cast<std::streamsize>(separator_size));
        }
        out.put(digits[i]);
    }
    if (n > 0) {
        out.write(point, static_cast<std::streamsize>(point_size));
        // Decimals are grouped from the point outward, so 5 decimals print as 123, a separator,
        // then 45.
        for (std::size_t i = 0; i < n; ++i) {
            if (i > 0 && i % 3 == 0) {
                out.write(separator, static_cast<std::streamsize>(separator_size));
            }
            out.put(digits[integer_digits + i]);
        }
    }
}

template <typename Unsigned>
void trim_zeros(Unsigned& mantissa, std::uint64_t& decimals) {
    // This stops at zero decimals, so integer zeros stay. Example: (1200, 3) becomes (12, 1).
    while (decimals > 0 && mantissa % 10 == 0) {
        mantissa /= 10;
        --decimals;
    }
}

// The fixed-point overloads: sign, trimming, then the core with blanks as fill.
template <typename Unsigned>
std::string format_fixed(bool negative, Unsigned magnitude, std::uint64_t decimals, bool trim, unsigned width,
                         const char* separator, const char* point) {
    // The sign takes one place of the width, so the padded digits plus "-" still fill the width
    // exactly.
    std::string sign;
    if (negative) {
        sign = "-";
        if (width != 0) {
            --width;
        }
    }
    if (trim) {
        trim_zeros(magnitude, decimals);
    }
    // The type of magnitude picks the 32-bit or the 64-bit core, and with it the decimal limit.
    return sign + Formatiere(magnitude, decimals, width, separator, point, ' ');
}

}  // namespace

std::ostream& Formatiere(std::ostream& out, std::uint32_t mantissa, std::uint64_t decimals, unsigned width,
                         const char* separator, const char* point, char fill) {
    write_grouped(out, mantissa, decimals, width, separator, point, fill, kMaxDecimals32);
    return out;
}

std::ostream& Formatiere(std::ostream& out, std::uint64_t mantissa, std::uint64_t decimals, unsigned width,
                         const char* separator, const char* point, char fill) {
    write_grouped(out, mantissa, decimals, width, separator, point, fill, kMaxDecimals64);
    return out;
}

std::string Formatiere(std::uint32_t mantissa, std::uint64_t decimals, unsigned width, const char* separator,
                       const char* point, char fill) {
    std::ostringstream out;
    Formatiere(out, mantissa, decimals, width, separator, point, fill);
    return out.str();
}

std::string Formatiere(std::uint64_t mantissa, std::uint64_t decimals, unsigned width, const char* separator,
                       const char* point, char fill) {
    std::ostringstream out;
    Formatiere(out, mantissa, decimals, width, separator, point, fill);
    return out.str();
}

std::string Formatiere(const basic_fixedpoint<std::int32_t>& value, bool trim, unsigned width,
                       const char* separator, const char* point) {
    bool negative = value.mantissa < 0;
    // Negating in unsigned arithmetic keeps the magnitude of the smallest value.
    std::uint32_t magnitude = negative ? 0u - static_cast<std::uint32_t>(value.mantissa)
                                       : static_cast<std::uint32_t>(value.mantissa);
    return format_fixed(negative, magnitude, value.decimals, trim, width, separator, point);
}

std::string Formatiere(const ufixedpoint& value, bool trim, unsigned width, const char* separator,
                       const char* point) {
    return format_fixed(false, value.mantissa, value.decimals, trim, width, separator, point);
}

std::string Formatiere(const fixedpoint64& value, bool trim, unsigned width, const char* separator,
                       const char* point) {
    bool negative = value.mantissa < 0;
    std::uint64_t magnitude = negative ? 0u - static_cast<std::uint64_t>(value.mantissa)
                                       : static_cast<std::uint64_t>(value.mantissa);
    return format_fixed(negative, magnitude, value.decimals, trim, width, separator, point);
}

std::string Formatiere(const ufixedpoint64& value, bool trim, unsigned width, const char* separator,
                       const char* point) {
    return format_fixed(false, value.mantissa, value.decimals, trim, width, separator, point);
}

// Zero gives the empty text. Any other value is its magnitude grouped by ".", with a leading "-"
// for negatives.
std::string FormatiereInt(int value) {
    if (value == 0) {
        return std::string();
    }
    std::uint32_t magnitude =
        value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    return (value < 0 ? "-" : "") + Formatiere(magnitude, 0, 0, ".", ",", ' ');
}

// Example: 123456 becomes 1\,234,56.
std::string TeX_Formatiere2(int hundredths) {
    return Formatiere(fixedpoint(hundredths, 2), false, 0, "\\,", ",");
}

std::string TeX_Formatiere3(int thousandths) {
    std::uint32_t magnitude = thousandths < 0 ? 0u - static_cast<std::uint32_t>(thousandths)
                                              : static_cast<std::uint32_t>(thousandths);
    // The raised digit is taken from the magnitude, so the sign appears only once, on the
    // hundredths.
    char last_digit = static_cast<char>('0' + magnitude % 10);
    // -0.009 .. -0.001: the hundredths part is 0 and carries no sign of its own.
    const char* sign = (thousandths < 0 && thousandths > -10) ? "-" : "";
    // Example: -12345 gives -1234 for the hundredths, so the result is -12,34$^{5}$.
    return sign + TeX_Formatiere2(thousandths / 10) + "$^{" + last_digit + "}$";
}
