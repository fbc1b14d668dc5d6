/*
 * Boolean cell whose 1 or 0 lets it compare by number with other number cells.
 */
#include "Misc/EntryValueBool.h"

std::string EntryValueBool::text() const {
    return value_ ? "Ja" : "Nein";
}

bool EntryValueBool::as_bool() const {
    return value_;
}

int EntryValueBool::as_int() const {
    return value_ ? 1 : 0;
}
