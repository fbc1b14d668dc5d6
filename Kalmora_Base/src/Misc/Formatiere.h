#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "Misc/fixedpoint.h"

// Grouped decimal text of fixed-point values.
//
// width: the result is padded on the left with the fill character to this width
//        (a longer result is not cut);
// separator: written between groups of three digits, before and after the point;
// point: written before the decimals;
// a null separator or point counts as the empty text.
//
// The fixed-point overloads first take the sign off (the "-" stands before the fill,
// and the width shrinks by its place), and with trim drop trailing zero decimals;
// they fill with blanks. The cores hold 11 (32-bit) or 19 (64-bit) decimals at
// most and throw std::out_of_range beyond that.

std::string Formatiere(const basic_fixedpoint<std::int32_t>& value, bool trim, unsigned width,
                       const char* separator, const char* point);
std::string Formatiere(const ufixedpoint& value, bool trim, unsigned width, const char* separator,
                       const char* point);
std::string Formatiere(const fixedpoint64& value, bool trim, unsigned width, const char* separator,
                       const char* point);
std::string Formatiere(const ufixedpoint64& value, bool trim, unsigned width, const char* separator,
                       const char* point);

std::string Formatiere(std::uint32_t mantissa, std::uint64_t decimals, unsigned width, const char* separator,
                       const char* point, char fill);
std::string Formatiere(std::uint64_t mantissa, std::uint64_t decimals, unsigned width, const char* separator,
                       const char* point, char fill);
std::ostream& Formatiere(std::ostream& out, std::uint32_t mantissa, std::uint64_t decimals, unsigned width,
                         const char* separator, const char* point, char fill);
std::ostream& Formatiere(std::ostream& out, std::uint64_t mantissa, std::uint64_t decimals, unsigned width,
                         const char* separator, const char* point, char fill);

// Whole number with "." between thousands ("-1.234"); empty for 0.
std::string FormatiereInt(int value);

// Hundredths for TeX: 2 decimals, thin space "\," between thousands, decimal comma.
std::string TeX_Formatiere2(int hundredths);
// Thousandths for TeX: the hundredths as TeX_Formatiere2, the last digit raised
// (12345 gives 12,34$^{5}$).
std::string TeX_Formatiere3(int thousandths);
