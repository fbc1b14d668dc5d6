#pragma once

#include <string>

// Decimal text of integers, booleans and doubles. None of them depends on the
// process's locale: the decimal point of dtos is always ".".

std::string itos(int value);
// value zero-padded on the left to width (the sign before the zeros); a longer value
// is not cut. A negative width pads with blanks on the right instead. Widths are
// capped at 20 either way.
std::string itos0(int value, int width);
std::string utos(unsigned int value);
std::string ulltos(unsigned long long value);
std::string lltos(long long value);
std::string btos(bool value);
// Empty when value is null_value; otherwise the number, with "+" before a value
// that is not negative when plus is set.
std::string itos_nullable(int value, int null_value, bool plus);
// Six significant digits in fixed or exponent form, as a default text stream writes
// a double under the "C" locale (0.5, 3.14159, 1e+06).
std::string dtos(double value);
