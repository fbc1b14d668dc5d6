#include "Misc/EntryValueIntString.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "Misc/itos.h"

EntryValueIntString::EntryValueIntString(int value) : text_(itos(value)), value_(value) {}

EntryValueIntString::EntryValueIntString(const std::string& text) : text_(text), value_(-1) {
    std::size_t i = 0;
    while (i < text_.size() && std::isspace(static_cast<unsigned char>(text_[i]))) {
        ++i;
    }
    if (i < text_.size() && text_[i] >= '0' && text_[i] <= '9') {
        // A digit run beyond 32 bits is no number here either: -1, the text kept.
        errno = 0;
        const long long value = std::strtoll(text_.c_str() + i, nullptr, 10);
        if (errno != ERANGE && value <= INT_MAX)
            value_ = static_cast<int>(value);
    }
}

std::string EntryValueIntString::text() const {
    return text_;
}

// Boolean columns arrive from PostgreSQL as "t" and "f".
bool EntryValueIntString::as_bool() const {
    return text_ == "t";
}

int EntryValueIntString::as_int() const {
    return value_;
}

double EntryValueIntString::as_double() const {
    return value_;
}
