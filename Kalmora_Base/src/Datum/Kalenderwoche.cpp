#include "Datum/Kalenderwoche.h"

const char* Kalenderwoche::error::what() const noexcept {
    return "Kalenderwoche::error";
}

Kalenderwoche::Kalenderwoche(int year, int week) {
    if (year < 1900) {
        year += 1900;
    }
    if (year < 1970) {
        year += 100;
    }
    if (year < 1970 || year > 2100 || week < 1 || week > 53) {
        throw error();
    }
    value_ = year * 100 + week;
}
