#pragma once

#include <exception>

// An ISO calendar week: year * 100 + week.
class Kalenderwoche {
public:
    class error : public std::exception {
    public:
        const char* what() const noexcept override;
    };

    // A year below 1900 counts from 1900, and one that is then below 1970 from 2000
    // (99 is 1999, 5 is 2005). Years outside 1970-2100 and weeks outside 1-53 throw
    // Kalenderwoche::error.
    Kalenderwoche(int year, int week);

    int year() const { return value_ / 100; }
    int week() const { return value_ % 100; }
    // year * 100 + week, as in 202453.
    int value() const { return value_; }

    bool operator==(const Kalenderwoche& other) const { return value_ == other.value_; }
    bool operator!=(const Kalenderwoche& other) const { return value_ != other.value_; }

private:
    int value_;
};
