#include "Placeholders.h"

std::size_t next_placeholder(const std::string& sql, std::size_t from) {
    bool quoted = false;
    // The quote state depends on everything before from, so the scan starts at the
    // beginning.
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\'') {
            quoted = !quoted;
        } else if (c == '?' && !quoted && i >= from) {
            return i;
        }
    }
    return std::string::npos;
}

int count_placeholders(const std::string& sql) {
    int count = 0;
    for (std::size_t at = next_placeholder(sql); at != std::string::npos; at = next_placeholder(sql, at + 1))
        ++count;
    return count;
}
