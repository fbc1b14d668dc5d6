#pragma once

#include <string>

// While true (from the start), escape_quotes and TeX_escape read their input as
// UTF-8; while false, every byte is one character (Latin-1).
extern bool utf8_input;

// The text with a backslash before every single quote.
std::string escape_quotes(const std::string& text);

// Flags of TeX_escape.
enum TeX_escape_flags {
    TeX_no_empty_lines = 1,   // a "~" stands on every line that would be empty
    TeX_bar_breaks_line = 2,  // "|" becomes a line break
    TeX_space_is_tie = 4,     // a blank becomes "~"
};

// The text with TeX's special characters escaped, for inclusion in a TeX document.
std::string TeX_escape(const std::string& text, int flags);
