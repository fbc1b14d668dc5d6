// Date texts: the forms databases and files deliver, and the long form with the
// translated month.

#include <glib.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Datum/Datum.h"

int digits_value(const char* text, int width) {
    int value = 0;
    int i = 0;
    while (i < width && text[i] == ' ') {
        ++i;
    }
    for (; i < width && text[i] != '\0'; ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            value = value * 10 + (text[i] - '0');
        }
    }
    return value;
}

namespace Kalmora {

namespace {

// The month abbreviations, message ids of the domain "Kalmora_Base" in the context
// "shortcut".
const char* const kMonthAbbreviations[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Reads a decimal number as strtol does; returns the position after it.
const char* read_number(const char* text, long& value) {
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end;
}

// Values a date field cannot hold stay out of int range trouble and still fail the check.
int clamp_field(long value) {
    if (value < -1000000) {
        return -1000000;
    }
    if (value > 1000000) {
        return 1000000;
    }
    return static_cast<int>(value);
}

}  // namespace

void Datum::parse(const char* text, const char** end) {
    const char* p = text;
    while (*p != '\0' && std::isspace(static_cast<unsigned char>(*p))) {
        ++p;
    }
    if (*p == '\0') {
        bits_ = 0;
        if (end) {
            *end = p;
        }
        return;
    }
    std::size_t digits = 0;
    while (p[digits] >= '0' && p[digits] <= '9') {
        ++digits;
    }

    long day = 0, month = 0, year = 0;
    const char* after = nullptr;
    if (digits >= 8) {  // YYYYMMDD
        year = digits_value(p, 4);
        month = digits_value(p + 4, 2);
        day = digits_value(p + 6, 2);
        after = p + 8;
    } else if (digits == 6) {  // DDMMYY
        day = digits_value(p, 2);
        month = digits_value(p + 2, 2);
        year = digits_value(p + 4, 2);
        after = p + 6;
    } else if (digits == 4 && p[4] == '-') {  // YYYY-M-D
        year = digits_value(p, 4);
        const char* q = read_number(p + 5, month);
        if (*q != '-') {
            throw Formatfehler();
        }
        after = read_number(q + 1, day);
    } else if (digits <= 2 && p[digits] == '.') {  // D.M.Y; a leading "." is day 0
        day = digits_value(p, static_cast<int>(digits));
        const char* q = read_number(p + digits + 1, month);
        if (*q != '.') {
            throw Formatfehler();
        }
        after = read_number(q + 1, year);
    } else {
        throw Formatfehler();
    }

    if (year >= 0 && year <= 99) {
        year += year < 50 ? 2000 : 1900;
    }
    set(clamp_field(day), clamp_field(month), clamp_field(year), false);
    if (end) {
        *end = after;
    }
}

Datum Datum::parse_fixed(const char* text) {
    Datum date;
    std::size_t length = std::strlen(text);
    if (length == 0 || std::strncmp(text, "01/01/00", 8) == 0) {
        return date;
    }
    if (length <= 7) {
        throw Formatfehler();
    }
    int day, month, year;
    if (text[2] == '.') {  // DD.MM.YYYY
        if (text[5] != '.' || !std::isdigit(static_cast<unsigned char>(text[6])) ||
            !std::isdigit(static_cast<unsigned char>(text[8]))) {
            throw Formatfehler();
        }
        year = digits_value(text + 6, 4);
        month = digits_value(text + 3, 2);
        day = digits_value(text, 2);
    } else if (text[2] == '/') {  // MM/DD/YY
        if (text[5] != '/') {
            throw Formatfehler();
        }
        month = digits_value(text, 2);
        day = digits_value(text + 3, 2);
        year = digits_value(text + 6, 2);
    } else {
        throw Formatfehler();
    }
    if (year <= 99) {
        year += year < 70 ? 2000 : 1900;
    }
    date.set(day, month, year, false);
    return date;
}

int Datum::long_text(char* buffer, std::size_t size) const {
    check();
    const char* month_name = g_dpgettext2("Kalmora_Base", "shortcut", kMonthAbbreviations[month() - 1]);
    return std::snprintf(buffer, size, "%d %s %04d", day(), month_name, year());
}

const char* Datum::long_c_str() const {
    thread_local char buffer[32];
    long_text(buffer, sizeof buffer);
    return buffer;
}

}  // namespace Kalmora
