#pragma once

#include <string>

#include "Misc/Handles"

// The value of one table cell, shown as text and read as integer, boolean or double.
// Cells are counted objects held through Handle<EntryValueBase>; they compare by what
// their own views (text, as_int) give, so cells of different classes compare too.
// A plain EntryValueBase is the empty cell.
class EntryValueBase : public HandleContent {
public:
    ~EntryValueBase() override = default;

    // What a view shows; the text unless a cell knows better.
    virtual std::string display_text() const;
    virtual std::string text() const;
    // Both integers known (not -1): equal integers and equal texts. Otherwise equal texts.
    virtual bool equals(const EntryValueBase& other) const;
    // Both integers known and different: the smaller one. Otherwise the texts byte by
    // byte as unsigned characters, a prefix before the longer text.
    virtual bool less(const EntryValueBase& other) const;
    virtual bool as_bool() const;
    // An integer is known, or the text is not empty.
    virtual bool has_value() const;
    virtual long as_long() const;
    // -1 when the cell holds no number.
    virtual int as_int() const;
};
