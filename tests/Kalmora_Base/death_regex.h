#pragma once

#include <string>

// The text as a POSIX extended regular expression that matches exactly it.
inline std::string regex_escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (std::string(".[]{}()\\*+?^$|").find(c) != std::string::npos)
            out += '\\';
        out += c;
    }
    return out;
}
