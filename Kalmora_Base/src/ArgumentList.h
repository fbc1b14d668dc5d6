// The typed arguments of a statement, in binding order, with their PostgreSQL type numbers.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "SQLerror.h"

// PostgreSQL type numbers of bound arguments.
enum ArgumentType {
    ARG_BOOL = 16,
    ARG_CHAR = 18,
    ARG_INT8 = 20,
    ARG_INT4 = 23,
    ARG_TEXT = 25,
    ARG_FLOAT4 = 700,
    ARG_FLOAT8 = 701,
    ARG_DATE = 1082,
    ARG_TIME = 1083,
    ARG_TIMESTAMP = 1114,
    ARG_TIMESTAMPTZ = 1184,
    ARG_INTERVAL = 1186,
    ARG_TIMETZ = 1266,
};

// One bound argument. Which of text, integer and real carries the value depends on the type.
struct ArgumentEntry {
    int type = ARG_TEXT;
    bool null = false;
    std::string text;
    long long integer = 0;
    double real = 0.0;
};

// Arguments in binding order. A list that belongs to a statement takes exactly as many
// arguments as the statement has placeholders; a free-standing list takes any number.
class ArgumentList {
public:
    ArgumentList() = default;
    explicit ArgumentList(int remaining) : remaining_(remaining) {}

    ArgumentList& add(const std::string& text, int type);
    ArgumentList& add(const ArgumentEntry& entry);
    ArgumentList& add_null(int type);

    // Placeholders still unbound; -1 for a free-standing list.
    int remaining() const { return remaining_; }
    const std::vector<ArgumentEntry>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }

private:
    int remaining_ = -1;
    std::vector<ArgumentEntry> entries_;
};

ArgumentList& operator<<(ArgumentList& list, const std::string& text);
ArgumentList& operator<<(ArgumentList& list, const char* text);
// A control character, DEL and the backslash travel as a backslash and three octal digits.
ArgumentList& operator<<(ArgumentList& list, char c);
ArgumentList& operator<<(ArgumentList& list, int value);
ArgumentList& operator<<(ArgumentList& list, long value);
ArgumentList& operator<<(ArgumentList& list, long long value);
ArgumentList& operator<<(ArgumentList& list, double value);
// Binds 0 or 1.
ArgumentList& operator<<(ArgumentList& list, bool value);
ArgumentList& operator<<(ArgumentList& list, const ArgumentList& more);

// A text that is bound as NULL when it is empty.
struct NullIfEmpty {
    explicit NullIfEmpty(std::string text_) : text(std::move(text_)), null(text.empty()) {}
    std::string text;
    bool null;
};
ArgumentList& operator<<(ArgumentList& list, const NullIfEmpty& value);
