#include "Misc/text_escape.h"

bool utf8_input = true;

namespace {

bool is_continuation(unsigned char c) {
    return c >= 0x80 && c <= 0xBF;
}

// Reads one character at pos: a well-formed two-, three- or four-byte UTF-8 sequence
// while utf8_input is set, otherwise one byte whose code point is its value.
// Returns the code point and sets size to the bytes it took.
unsigned read_character(const std::string& text, std::size_t pos, std::size_t& size) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char first = byte(pos);
    std::size_t left = text.size() - pos;
    if (utf8_input) {
        // Four-byte characters (outside the basic plane) are read whole as well, so
        // that none of their trailing bytes is taken for a Latin-1 sign.
        if (first >= 0xF0 && first <= 0xF4 && left >= 4 && is_continuation(byte(pos + 1)) &&
            is_continuation(byte(pos + 2)) && is_continuation(byte(pos + 3))) {
            size = 4;
            return (first & 0x07u) << 18 | (byte(pos + 1) & 0x3Fu) << 12 | (byte(pos + 2) & 0x3Fu) << 6 |
                   (byte(pos + 3) & 0x3Fu);
        }
        if (first >= 0xE0 && first <= 0xEF && left >= 3 && is_continuation(byte(pos + 1)) &&
            is_continuation(byte(pos + 2))) {
            size = 3;
            return (first & 0x0Fu) << 12 | (byte(pos + 1) & 0x3Fu) << 6 | (byte(pos + 2) & 0x3Fu);
        }
        if (first >= 0xC0 && first <= 0xDF && left >= 2 && is_continuation(byte(pos + 1))) {
            size = 2;
            return (first & 0x1Fu) << 6 | (byte(pos + 1) & 0x3Fu);
        }
    }
    size = 1;
    return first;
}

}  // namespace

std::string escape_quotes(const std::string& text) {
    // No byte of a multi-byte UTF-8 character is a quote, so bytes can be copied
    // one by one whatever the input encoding.
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\'') {
            out += '\\';
        }
        out += c;
    }
    return out;
}

std::string TeX_escape(const std::string& text, int flags) {
    const bool no_empty_lines = flags & TeX_no_empty_lines;
    std::string out;
    out.reserve(text.size());
    // Whether the current line has content; a line break and the three text
    // macros below do not count as content.
    bool line_has_content = false;

    auto content = [&](const std::string& s) {
        out += s;
        line_has_content = true;
    };
    auto line_break = [&]() {
        if (no_empty_lines && !line_has_content) {
            out += '~';
        }
        out += "\\\\\n";
        line_has_content = false;
    };

    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t size = 1;
        unsigned code = read_character(text, pos, size);
        switch (code) {
            case ' ':
                content(flags & TeX_space_is_tie ? "~" : " ");
                break;
            case '"':
                content("\\dq{}");
                break;
            case '#':
            case '%':
            case '&':
            case '_':
            case '{':
            case '}':
                content(std::string("\\") + static_cast<char>(code));
                break;
            case '*':
            case '<':
            case '>':
                content(std::string("$") + static_cast<char>(code) + "$");
                break;
            case '[':
            case ']':
                content(std::string("{") + static_cast<char>(code) + "}");
                break;
            case '\\':
                content("$\\backslash$");
                break;
            case '|':
                if (flags & TeX_bar_breaks_line) {
                    line_break();
                } else {
                    content("|");
                }
                break;
            case 0xA0:  // no-break space
                content(" ");
                break;
            case 0xA7:  // section sign
                out += "\\S";
                break;
            case 0xAE:  // registered sign
                out += "\\textsuperscript{\\textregistered}";
                break;
            case 0xB5:  // micro sign
                content("$\\mu$");
                break;
            case 0x20AC:  // euro sign
                out += "\\euro{}";
                break;
            default:
                // Copied as it came, in the same encoding.
                content(text.substr(pos, size));
                break;
        }
        pos += size;
    }
    if (no_empty_lines && !line_has_content) {
        out += '~';
    }
    return out;
}
