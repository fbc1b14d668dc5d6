#include "Datum/Zeitpunkt_new.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "Misc/Formatiere.h"
#include "Misc/itos.h"

namespace {

// Offsets beyond twelve hours are taken for garbage.
constexpr int kMaxOffsetMinutes = 720;

long long floor_div(long long a, long long b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// Reads the digits at p; returns the position after them, count receives their number.
const char* read_digits(const char* p, long long& value, int& count) {
    value = 0;
    count = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        if (value < 100000000000LL) {
            value = value * 10 + (*p - '0');
        }
        ++p;
        ++count;
    }
    return p;
}

// Reads a field number written after a separator; a field without digits is malformed.
const char* read_field(const char* p, int& field, long long limit) {
    char* end = nullptr;
    long value = std::strtol(p, &end, 10);
    if (end == p) {
        throw Kalmora::Datum::Formatfehler();
    }
    field = value < 0 || value > limit ? 0 : static_cast<int>(value);
    return end;
}

std::string two_digits(int value) {
    return itos0(value, 2);
}

}  // namespace

Zeitpunkt_new::Zeitpunkt_new(std::time_t t) : precision_(seconds) {
    std::tm tm{};
    if (localtime_r(&t, &tm) == nullptr) {
        return;
    }
    date_.set(tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900, true);
    hour_ = tm.tm_hour;
    minute_ = tm.tm_min;
    second_ = tm.tm_sec;
    offset_ = static_cast<int>(tm.tm_gmtoff / 60);
}

void Zeitpunkt_new::parse(const std::string& text) {
    *this = Zeitpunkt_new();
    if (text.empty()) {
        return;
    }
    const char* rest = nullptr;
    date_.parse(text.c_str(), &rest);
    if (date_.packed() == 0) {  // blank text: no time either
        return;
    }
    std::size_t n = std::strlen(rest);

    // Compact form: HHMMSS followed by up to six digits of fraction.
    if (n >= 4 && std::isdigit(static_cast<unsigned char>(rest[1])) &&
        std::isdigit(static_cast<unsigned char>(rest[2])) &&
        std::isdigit(static_cast<unsigned char>(rest[3]))) {
        hour_ = digits_value(rest, 2);
        minute_ = digits_value(rest + 2, 2);
        precision_ = minutes;
        if (n >= 6) {
            second_ = digits_value(rest + 4, 2);
            precision_ = seconds;
        }
        if (n >= 8) {
            microsecond_ = digits_value(rest + 6, 6);
            for (std::size_t i = n; i < 12; ++i) {
                microsecond_ *= 10;
            }
            precision_ = microseconds;
        }
        if (hour_ > 23) {
            hour_ = 0;
        }
        if (minute_ > 59) {
            minute_ = 0;
        }
        if (second_ > 59) {
            second_ = 0;
        }
        if (microsecond_ > 999999) {
            microsecond_ = 0;
        }
        recompute_offset(-1);
        return;
    }

    // Separated form: " H:M:S.f+HH:MM", each part optional from the right.
    if (n > 0) {
        if (rest[0] != ' ') {
            throw Kalmora::Datum::Formatfehler();
        }
        const char* p = rest + 1;
        if (*p != '\0') {
            p = read_field(p, hour_, 23);
            precision_ = hours;
            if (*p != '\0') {
                if (*p != ':') {
                    throw Kalmora::Datum::Formatfehler();
                }
                p = read_field(p + 1, minute_, 59);
                precision_ = minutes;
            }
            if (*p != '\0') {
                if (*p != ':') {
                    throw Kalmora::Datum::Formatfehler();
                }
                p = read_field(p + 1, second_, 59);
                precision_ = seconds;
            }
            if (*p != '\0') {
                if (*p == '.') {
                    long long fraction;
                    int count;
                    p = read_digits(p + 1, fraction, count);
                    for (int i = count; i < 6; ++i) {
                        fraction *= 10;
                    }
                    microsecond_ = fraction > 999999 ? 0 : static_cast<int>(fraction);
                    precision_ = microseconds;
                }
                if (*p != '\0') {
                    if (*p != '+' && *p != '-') {
                        throw Kalmora::Datum::Formatfehler();
                    }
                    int sign = *p == '-' ? -1 : 1;
                    long long hours_east, minutes_east = 0;
                    int count;
                    p = read_digits(p + 1, hours_east, count);
                    if (count == 0) {
                        throw Kalmora::Datum::Formatfehler();
                    }
                    // Half-hour zones (India: +05:30) carry their minutes.
                    if (*p == ':') {
                        read_digits(p + 1, minutes_east, count);
                    }
                    long long offset = sign * (hours_east * 60 + minutes_east);
                    offset_ = offset < -kMaxOffsetMinutes || offset > kMaxOffsetMinutes
                                  ? 0
                                  : static_cast<int>(offset);
                    return;
                }
            }
        }
    }
    recompute_offset(-1);
}

std::tm Zeitpunkt_new::broken_down(int daylight_saving) const {
    std::tm tm{};
    tm.tm_year = date_.year() - 1900;
    tm.tm_mon = date_.month() - 1;
    tm.tm_mday = date_.day();
    tm.tm_hour = precision_ >= hours ? hour_ : 0;
    tm.tm_min = precision_ >= minutes ? minute_ : 0;
    tm.tm_sec = precision_ >= seconds ? second_ : 0;
    tm.tm_isdst = daylight_saving;
    return tm;
}

std::time_t Zeitpunkt_new::to_time_t() const {
    std::tm tm = broken_down(0);
    return timegm(&tm) - static_cast<std::time_t>(offset_) * 60;
}

Zeitpunkt_new& Zeitpunkt_new::recompute_offset(int daylight_saving) {
    std::tm tm = broken_down(daylight_saving);
    std::time_t t = std::mktime(&tm);
    // The offset in force at that instant, summer time included.
    std::tm local{};
    if (localtime_r(&t, &local) != nullptr) {
        offset_ = static_cast<int>(local.tm_gmtoff / 60);
    }
    return *this;
}

Zeitpunkt_new& Zeitpunkt_new::recompute_offset() {
    tzset();
    return recompute_offset(offset_ * 60 != -timezone ? 1 : 0);
}

Zeitpunkt_new& Zeitpunkt_new::set_precision(Precision p) {
    precision_ = p;
    switch (p) {
        case days:
            hour_ = 0;
            [[fallthrough]];
        case hours:
            minute_ = 0;
            [[fallthrough]];
        case minutes:
            second_ = 0;
            [[fallthrough]];
        case seconds:
            microsecond_ = 0;
            break;
        case milliseconds:
            microsecond_ -= microsecond_ % 1000;
            break;
        case microseconds:
            break;
    }
    return *this;
}

Zeitpunkt_new& Zeitpunkt_new::normalize() {
    if (microsecond_ > 999999) {
        second_ += microsecond_ / 1000000;
        microsecond_ %= 1000000;
    }
    if (second_ >= 60) {
        minute_ += second_ / 60;
        second_ %= 60;
    }
    if (minute_ >= 60) {
        hour_ += minute_ / 60;
        minute_ %= 60;
    }
    if (hour_ > 23) {
        int days_on = hour_ / 24;
        hour_ %= 24;
        for (int i = 0; i < days_on; ++i) {
            ++date_;
        }
    }
    return *this;
}

Zeitpunkt_new& Zeitpunkt_new::to_nearest(Precision p) {
    switch (p) {
        case days:
            if (hour_ > 11) {
                ++date_;
            }
            normalize();
            hour_ = minute_ = second_ = microsecond_ = 0;
            break;
        case hours:
            if (minute_ >= 30) {
                ++hour_;
            }
            normalize();
            minute_ = second_ = microsecond_ = 0;
            break;
        case minutes:
            if (second_ >= 30) {
                ++minute_;
            }
            normalize();
            second_ = microsecond_ = 0;
            break;
        case seconds:
            if (microsecond_ > 499999) {
                ++second_;
            }
            normalize();
            microsecond_ = 0;
            break;
        case milliseconds:
            if (microsecond_ % 1000 >= 500) {
                microsecond_ += 500;
            }
            normalize();
            microsecond_ -= microsecond_ % 1000;
            break;
        case microseconds:
            normalize();
            break;
        default:
            throw std::invalid_argument("Zeitpunkt_new::to_nearest: no such precision");
    }
    precision_ = p;
    return *this;
}

long long Zeitpunkt_new::difference64(const Zeitpunkt_new& other, Precision p) const {
    long long d = date_ - other.date_;
    if (p == days) {
        return d;
    }
    if (p == hours) {
        return hour_ + 24 * d + (other.offset_ - offset_) / 60 - other.hour_;
    }
    long long m = (hour_ + 24 * d - other.hour_) * 60 + minute_ + other.offset_ - other.minute_ - offset_;
    if (p == minutes) {
        return m;
    }
    long long s = m * 60 + second_ - other.second_;
    switch (p) {
        case seconds:
            return s;
        case milliseconds:
            return s * 1000 + (microsecond_ - other.microsecond_) / 1000;
        case microseconds:
            return s * 1000000 + microsecond_ - other.microsecond_;
        default:
            throw std::invalid_argument("Zeitpunkt_new::difference: no such precision");
    }
}

std::int32_t Zeitpunkt_new::difference(const Zeitpunkt_new& other, Precision p) const {
    return static_cast<std::int32_t>(difference64(other, p));
}

std::int32_t Zeitpunkt_new::operator-(const Zeitpunkt_new& other) const {
    return difference(other, precision_ < other.precision_ ? precision_ : other.precision_);
}

namespace {

// The unit two points are compared in: the coarser precision, with milliseconds
// compared by the whole microsecond field.
Zeitpunkt_new::Precision comparison_unit(Zeitpunkt_new::Precision a, Zeitpunkt_new::Precision b) {
    Zeitpunkt_new::Precision p = a < b ? a : b;
    return p >= Zeitpunkt_new::milliseconds ? Zeitpunkt_new::microseconds : p;
}

}  // namespace

bool Zeitpunkt_new::operator<(const Zeitpunkt_new& other) const {
    return difference64(other, comparison_unit(precision_, other.precision_)) < 0;
}

namespace {

bool checks(const Kalmora::Datum& date) {
    try {
        date.check();
        return true;
    } catch (const Kalmora::Datumsfehler&) {
        return false;
    }
}

}  // namespace

bool Zeitpunkt_new::operator==(const Zeitpunkt_new& other) const {
    const Precision p = comparison_unit(precision_, other.precision_);
    if (checks(date_) && checks(other.date_)) {
        return difference64(other, p) == 0;
    }
    // An unset point (a NULL column) has no date to count days with: the fields are
    // compared as they stand, the hours and minutes shifted by the difference of the offsets.
    const int delta = other.offset_ - offset_;
    if (!(date_ == other.date_)) {
        return false;
    }
    if (p == days) {
        return true;
    }
    if (hour_ != other.hour_ - delta / 60) {
        return false;
    }
    if (p == hours) {
        return true;
    }
    if (minute_ != other.minute_ - delta % 60) {
        return false;
    }
    if (p == minutes) {
        return true;
    }
    return second_ == other.second_ && (p == seconds || microsecond_ == other.microsecond_);
}

Zeitpunkt_new Zeitpunkt_new::plus_days(int n) const {
    Zeitpunkt_new copy = *this;
    copy.date_ = date_ + n;
    copy.recompute_offset();
    return copy;
}

Zeitpunkt_new Zeitpunkt_new::plus_minutes(int n) const {
    Zeitpunkt_new copy = *this;
    long long m = static_cast<long long>(minute_) + n;
    long long h = hour_ + floor_div(m, 60);
    copy.minute_ = static_cast<int>(m - floor_div(m, 60) * 60);
    long long days_on = floor_div(h, 24);
    copy.hour_ = static_cast<int>(h - days_on * 24);
    copy.date_ = date_ + static_cast<int>(days_on);
    copy.recompute_offset();
    return copy;
}

int Zeitpunkt_new::write(char* buffer, std::size_t size) const {
    int h = precision_ >= hours ? hour_ : 0;
    int m = precision_ >= minutes ? minute_ : 0;
    int s = precision_ >= seconds ? second_ : 0;

    char fraction[16] = "";
    if (precision_ >= milliseconds && microsecond_ != 0) {
        std::snprintf(fraction, sizeof fraction, ".%06d", microsecond_);
        std::size_t length = std::strlen(fraction);
        while (length > 2 && fraction[length - 1] == '0') {
            fraction[--length] = '\0';
        }
    }

    // Whole hours as "+1"; zones with minutes as "+5:30".
    char zone[32];
    int magnitude = offset_ < 0 ? -offset_ : offset_;
    if (magnitude % 60 == 0) {
        std::snprintf(zone, sizeof zone, "%+d", offset_ / 60);
    } else {
        std::snprintf(zone, sizeof zone, "%c%d:%02d", offset_ < 0 ? '-' : '+', magnitude / 60,
                      magnitude % 60);
    }
    return std::snprintf(buffer, size, "%04d-%d-%d %d:%02d:%02d%s%s", date_.year(), date_.month(),
                         date_.day(), h, m, s, fraction, zone);
}

std::string Zeitpunkt_new::text() const {
    if (!date_.valid()) {
        return std::string();
    }
    char buffer[64];
    write(buffer, sizeof buffer);
    return buffer;
}

std::string Zeitpunkt_new::datetime_text() const {
    return date_.iso_text_padded() + " " + two_digits(hour_) + ":" + two_digits(minute_) + ":" +
           two_digits(second_);
}

std::string Zeitpunkt_new::iso8601() const {
    int magnitude = offset_ < 0 ? -offset_ : offset_;
    return date_.iso_text_padded() + "T" + two_digits(hour_) + ":" + two_digits(minute_) + ":" +
           two_digits(second_) + (offset_ > 0 ? "+" : "-") + two_digits(magnitude / 60) + ":" +
           two_digits(magnitude % 60);
}

std::string Zeitpunkt_new::time_part() const {
    std::string out = itos(hour_) + ":" + two_digits(minute_);
    if (second_ != 0 || microsecond_ != 0) {
        out += ":" + two_digits(second_);
    }
    if (microsecond_ != 0) {
        out += "," + Formatiere(static_cast<std::uint32_t>(microsecond_), 0, 6, nullptr, nullptr, '0');
    }
    return out;
}

std::string Zeitpunkt_new::long_text() const {
    if (!date_.valid()) {
        return std::string();
    }
    return std::string(date_.long_c_str()) + " " + time_part();
}

std::string Zeitpunkt_new::short_text(const Kalmora::Datum& reference) const {
    std::string out;
    if (date_ != reference) {
        out = date_.day_month_text() + " ";
    }
    return out + time_part();
}
