#include "Placeholders.h"

namespace {

// Walks the text once and calls found(position) for each placeholder until it answers false.
// A backslash hides the character after it (a trailing one ends the text); single quotes
// toggle the literal state.
template <typename Found>
void scan_placeholders(const std::string& sql, Found found) {
    bool quoted = false;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\'') {
            quoted = !quoted;
        } else if (c == '?' && !quoted && !found(i)) {
            return;
        }
    }
}

}  // namespace

std::size_t next_placeholder(const std::string& sql, std::size_t from) {
    // The quote state depends on everything before from, so the scan starts at the
    // beginning.
    std::size_t next = std::string::npos;
    scan_placeholders(sql, [&](std::size_t at) {
        if (at < from)
            return true;
        next = at;
        return false;
    });
    return next;
}

int count_placeholders(const std::string& sql) {
    int count = 0;
    scan_placeholders(sql, [&](std::size_t) {
        ++count;
        return true;
    });
    return count;
}
