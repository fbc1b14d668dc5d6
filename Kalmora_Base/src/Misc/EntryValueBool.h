#pragma once

#include "Misc/EntryValueBase.h"

// A yes/no cell: shown as "Ja" or "Nein", 1 or 0 as a number.
class EntryValueBool : public EntryValueBase {
public:
    explicit EntryValueBool(bool value) : value_(value) {}

    std::string text() const override;
    bool as_bool() const override;
    int as_int() const override;

private:
    bool value_;
};
