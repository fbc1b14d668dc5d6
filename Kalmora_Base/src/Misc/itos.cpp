#include "Misc/itos.h"

#include <charconv>
#include <cstdio>

namespace {

// The widest padded text itos0 produces.
constexpr int kMaxPadding = 20;

}  // namespace

std::string itos(int value) {
    return std::to_string(value);
}

std::string itos0(int value, int width) {
    if (width > kMaxPadding) {
        width = kMaxPadding;
    } else if (width < -kMaxPadding) {
        width = -kMaxPadding;
    }
    char buffer[32];
    int length = std::snprintf(buffer, sizeof buffer, "%0*i", width, value);
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::string utos(unsigned int value) {
    return std::to_string(value);
}

std::string ulltos(unsigned long long value) {
    return std::to_string(value);
}

std::string lltos(long long value) {
    return std::to_string(value);
}

std::string btos(bool value) {
    return value ? "true" : "false";
}

std::string itos_nullable(int value, int null_value, bool plus) {
    if (value == null_value) {
        return std::string();
    }
    if (plus && value >= 0) {
        return "+" + itos(value);
    }
    return itos(value);
}

std::string dtos(double value) {
    // to_chars formats as printf's %g does under the "C" locale, without touching
    // the locale of the process or the thread.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return std::string(buffer, result.ptr);
}
