/*
 * Splits a pattern into literal pieces and splices each argument into that list behind the piece
 * that precedes its placeholder. The constructor records, for each placeholder number, an iterator
 * to that piece. Append streams one argument, and Commit inserts it behind every such iterator.
 * str joins the list.
 */
#include "records/StringFormat.h"

#include <climits>

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

StringFormat::StringFormat(std::string pattern) {
    size_t i = 0;
    size_t piece_start = 0;
    while (i < pattern.size()) {
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            const char next = pattern[i + 1];
            if (next == '%') {
                // "%%" keeps one percent sign as literal text.
                pattern.erase(i + 1, 1);
                // Steps past the kept percent sign, so it is never read as the start of a
                // placeholder.
                ++i;
                continue;
            }
            if (is_digit(next)) {
                // The text before the placeholder is pushed even when it is empty, so every
                // placeholder has its own anchor piece and two adjacent placeholders keep their
                // order.
                pieces_.push_back(pattern.substr(piece_start, i - piece_start));
                size_t j = i + 1;
                int number = 0;
                while (j < pattern.size() && is_digit(pattern[j])) {
                    const int digit = pattern[j] - '0';
                    // A number that does not fit names a placeholder no argument reaches.
                    number = number > (INT_MAX - digit) / 10 ? INT_MAX : number * 10 + digit;
                    ++j;
                }
                placeholders_.emplace(number, std::prev(pieces_.end()));
                ++placeholder_count_;
                // The first non-digit ends the number: "%12a" is placeholder 12 followed by the
                // literal "a".
                piece_start = i = j;
                continue;
            }
        }
        ++i;
    }
    // Text after the last placeholder, or a lone "%" at the very end, is kept here as a literal.
    if (piece_start < pattern.size()) {
        pieces_.push_back(pattern.substr(piece_start));
    }
}

StringFormat& StringFormat::Append(const char* text, size_t length) {
    argument_.write(text, static_cast<std::streamsize>(length));
    Commit();
    return *this;
}

StringFormat& StringFormat::Append(unsigned int value) {
    argument_ << value;
    Commit();
    return *this;
}

void StringFormat::Commit() {
    const std::string text = argument_.str();
    if (!text.empty()) {
        auto range = placeholders_.equal_range(next_argument_);
        for (auto it = range.first; it != range.second; ++it) {
            // Inserting behind the anchor puts the argument where the placeholder stood. For
            // "a%1b%1" with argument "X", the list "a","b" becomes "a","X","b","X", giving "aXbX".
            pieces_.insert(std::next(it->second), text);
        }
    }
    argument_.str(std::string());
    argument_.clear();
    // Every argument counts, an empty one too, so that argument k always fills placeholder k.
    ++next_argument_;
}

std::string StringFormat::str() const {
    std::string result;
    for (const std::string& piece : pieces_) {
        result += piece;
    }
    return result;
}

std::string Format(const std::string& pattern, const std::string& arg1) {
    StringFormat format(pattern);
    format.Append(arg1);
    return format.str();
}

std::string Format(const std::string& pattern, const std::string& arg1, const std::string& arg2) {
    StringFormat format(pattern);
    format.Append(arg1).Append(arg2);
    return format.str();
}

std::string Format(const std::string& pattern, const std::string& arg1, unsigned int arg2) {
    StringFormat format(pattern);
    format.Append(arg1).Append(arg2);
    return format.str();
}

std::string Format(const std::string& pattern, unsigned int arg1) {
    StringFormat format(pattern);
    format.Append(arg1);
    return format.str();
}
