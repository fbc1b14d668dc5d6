#pragma once

#include <string>

#include "Misc/EntryValueBase.h"

// A text cell that also carries the number at its start.
class EntryValueIntString : public EntryValueBase {
public:
    // The number and its decimal text.
    explicit EntryValueIntString(int value);
    // The text unchanged; the number is read from it when its first character after
    // leading white space is a digit (as atoi reads it), else -1. A sign is no digit,
    // so "-5" holds no number; neither does a digit run beyond the 32-bit range.
    explicit EntryValueIntString(const std::string& text);

    std::string text() const override;
    bool as_bool() const override;
    int as_int() const override;
    virtual double as_double() const;

private:
    std::string text_;
    int value_;
};
