/*
 * Keeps one PendingWrite per wrench serial as an own setting named pending_write_ followed by the
 * serial. Saving joins a version tag, family, type code and the three byte strings as hex with
 * ';'. Loading splits the text again and parses each field, and any mismatch counts as nothing
 * kept. Dropping stores an empty value, which LoadOwnSetting reports as absent.
 */
#include "store/PendingWrite.h"

#include <cstddef>
#include <vector>

#include "store/OwnSettings.h"
#include "store/Schema.h"

namespace QXlib {

namespace {

constexpr char kNamePrefix[] = "pending_write_";
// The stored text: this version, then family, type code and the three byte strings in hex,
// separated by ';'.
constexpr char kVersion[] = "1";
constexpr char kSeparator = ';';
constexpr size_t kFields = 6;

std::string name_of(uint32_t serial) {
    return kNamePrefix + std::to_string(serial);
}

// Only lowercase hex digits count, so a text with an uppercase digit does not load.
int digit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Two digits give one byte, so "0a" gives the byte 10; an odd length or any non-digit rejects the
// field, and an empty field gives empty bytes.
bool from_hex(const std::string& text, std::string& bytes) {
    if (text.size() % 2 != 0) {
        return false;
    }
    bytes.clear();
    bytes.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = digit(text[i]);
        const int low = digit(text[i + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        bytes += static_cast<char>(high << 4 | low);
    }
    return true;
}

bool to_int(const std::string& text, int& value) {
    // At most nine digits keeps the value below int overflow (999999999 at most); there is no
    // sign, so a negative family or type code does not load.
    if (text.empty() || text.size() > 9) {
        return false;
    }
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    return true;
}

// It starts with one field, so an empty text gives one empty field and n separators give n+1
// fields: "1;2;" gives "1", "2" and "".
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> fields(1);
    for (char c : text) {
        if (c == kSeparator) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

}  // namespace

void SavePendingWrite(uint32_t serial, const PendingWrite& write) {
    const std::string text = std::string(kVersion) + kSeparator + std::to_string(write.family) + kSeparator +
                             std::to_string(write.typeCode) + kSeparator + BytesToHex(write.presets) +
                             kSeparator + BytesToHex(write.blocks) + kSeparator + BytesToHex(write.before);
    SaveOwnSetting(name_of(serial), text);
}

bool LoadPendingWrite(uint32_t serial, PendingWrite& write) {
    std::string text;
    if (!LoadOwnSetting(name_of(serial), text)) {
        return false;
    }
    const std::vector<std::string> fields = split(text);
    // Fields parse into a local copy, so a text rejected halfway leaves the caller's write
    // untouched.
    PendingWrite read;
    // A text with another version tag or with an extra ';' inside a field is treated as none kept.
    if (fields.size() != kFields || fields[0] != kVersion || !to_int(fields[1], read.family) ||
        !to_int(fields[2], read.typeCode) || !from_hex(fields[3], read.presets) ||
        !from_hex(fields[4], read.blocks) || !from_hex(fields[5], read.before)) {
        return false;
    }
    write = read;
    return true;
}

void DropPendingWrite(uint32_t serial) {
    SaveOwnSetting(name_of(serial), std::string());
}

}  // namespace QXlib
