/*
 * Builds the bound arguments of a statement: every overload of operator<< turns one C++ value into
 * an ArgumentEntry with a PostgreSQL type number, and all of them end in add(const
 * ArgumentEntry&). That one method keeps count of the placeholders still open. A free-standing
 * list starts at -1 and takes any number of entries. A statement's list starts at its placeholder
 * count and counts down to 0.
 */
#include "ArgumentList.h"

ArgumentList& ArgumentList::add(const ArgumentEntry& entry) {
    // At 0 every placeholder is bound. For example, ArgumentList(2) takes two entries, and a third
    // reports SQLERR_TOO_MANY_ARGUMENTS.
    if (remaining_ == 0)
        throw_SQLerror(SQLerror_base("", SQLERR_TOO_MANY_ARGUMENTS, "too many arguments"));
    entries_.push_back(entry);
    // Only a positive count goes down, so -1 (free-standing) stays -1 however many entries arrive.
    if (remaining_ > 0)
        --remaining_;
    return *this;
}

ArgumentList& ArgumentList::add(const std::string& text, int type) {
    ArgumentEntry entry;
    entry.type = type;
    entry.text = text;
    return add(entry);
}

ArgumentList& ArgumentList::add_null(int type) {
    ArgumentEntry entry;
    entry.type = type;
    entry.null = true;
    return add(entry);
}

namespace {

// Shared by the int, long, long long and bool overloads; the value sits in the integer field
// whatever type number it is bound under.
ArgumentList& add_integer(ArgumentList& list, long long value, int type) {
    ArgumentEntry entry;
    entry.type = type;
    entry.integer = value;
    return list.add(entry);
}

}  // namespace

ArgumentList& operator<<(ArgumentList& list, const std::string& text) {
    return list.add(text, ARG_TEXT);
}

ArgumentList& operator<<(ArgumentList& list, const char* text) {
    return list.add(text, ARG_TEXT);
}

ArgumentList& operator<<(ArgumentList& list, char c) {
    const auto byte = static_cast<unsigned char>(c);
    std::string text;
    // Example: '\n' (10) gives "\012" and '\\' (92 = 1*64 + 3*8 + 4) gives "\134"; every other
    // byte travels as itself.
    if (byte < 32 || byte == 127 || byte == '\\') {
        text = {'\\', static_cast<char>('0' + (byte >> 6)), static_cast<char>('0' + ((byte >> 3) & 7)),
                static_cast<char>('0' + (byte & 7))};
    } else {
        text = std::string(1, c);
    }
    return list.add(text, ARG_CHAR);
}

ArgumentList& operator<<(ArgumentList& list, int value) {
    return add_integer(list, value, ARG_INT4);
}

ArgumentList& operator<<(ArgumentList& list, long value) {
    return add_integer(list, value, ARG_INT4);
}

ArgumentList& operator<<(ArgumentList& list, long long value) {
    return add_integer(list, value, ARG_INT8);
}

ArgumentList& operator<<(ArgumentList& list, bool value) {
    return add_integer(list, value ? 1 : 0, ARG_BOOL);
}

ArgumentList& operator<<(ArgumentList& list, double value) {
    ArgumentEntry entry;
    entry.type = ARG_FLOAT8;
    entry.real = value;
    return list.add(entry);
}

ArgumentList& operator<<(ArgumentList& list, const ArgumentList& more) {
    // Copied first: a list may be appended to itself.
    const std::vector<ArgumentEntry> entries = more.entries();
    // Each entry goes through add(), so a statement's list runs out of placeholders here just as
    // it would with single arguments.
    for (const ArgumentEntry& entry : entries) list.add(entry);
    return list;
}

ArgumentList& operator<<(ArgumentList& list, const NullIfEmpty& value) {
    return value.null ? list.add_null(ARG_TEXT) : list.add(value.text, ARG_TEXT);
}
