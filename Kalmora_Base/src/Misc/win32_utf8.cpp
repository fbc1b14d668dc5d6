/*
 * Converts text between UTF-8 and UTF-16, writing U+FFFD for each invalid sequence or unpaired
 * surrogate, passes UTF-8 paths unchanged to access and fopen, and reports on the effective user.
 * The user functions reach the account through source(). That is the UserAccountSource given to
 * set_user_account_source, or else a static system source built on getpwuid_r, getgrgid_r and
 * getgroups. user_id hashes the account name once and keeps the result in an atomic cache that
 * set_user_id can overwrite or reset to -1.
 */
#include "Misc/win32_utf8.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "Misc/md5.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Code points from U+10000 up become a surrogate pair: for U+1F600, 0x1F600 - 0x10000 = 0xF600
// gives 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00; lower values are one unit as they are.
void append_utf16(std::u16string& out, char32_t code) {
    if (code >= 0x10000) {
        code -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (code >> 10));
        out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
        out += static_cast<char16_t>(code);
    }
}

void append_utf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Length and the allowed range of the second byte of a sequence led by `lead`; the
// narrowed ranges shut out overlong forms, surrogates and code points past U+10FFFF.
// Returns 0 for a byte that cannot lead a sequence.
int sequence_length(unsigned char lead, unsigned char& second_low, unsigned char& second_high) {
    second_low = 0x80;
    second_high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (lead == 0xE0) {
            second_low = 0xA0;
        } else if (lead == 0xED) {
            second_high = 0x9F;
        }
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (lead == 0xF0) {
            second_low = 0x90;
        } else if (lead == 0xF4) {
            second_high = 0x8F;
        }
        return 4;
    }
    return 0;
}

struct PasswdEntry {
    bool found = false;
    std::string name;
    std::string gecos;
};

// Uses the reentrant lookup and doubles the buffer on ERANGE, starting from sysconf's suggestion
// or 1024 bytes (1024, 2048, ...) and stopping at 1 MiB, after which the entry counts as not
// found. A null name or GECOS pointer becomes an empty string.
PasswdEntry read_passwd(uid_t uid) {
    PasswdEntry entry;
    long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    passwd pw{};
    passwd* result = nullptr;
    int rc;
    while ((rc = getpwuid_r(uid, &pw, buffer.data(), buffer.size(), &result)) == ERANGE &&
           buffer.size() < (1u << 20)) {
        buffer.resize(buffer.size() * 2);
    }
    if (rc == 0 && result != nullptr) {
        entry.found = true;
        entry.name = pw.pw_name ? pw.pw_name : "";
        entry.gecos = pw.pw_gecos ? pw.pw_gecos : "";
    }
    return entry;
}

// Grows its buffer the same way as read_passwd; an unknown gid or a failed lookup gives an empty
// name.
std::string group_name(gid_t gid) {
    long suggested = sysconf(_SC_GETGR_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    group gr{};
    group* result = nullptr;
    int rc;
    while ((rc = getgrgid_r(gid, &gr, buffer.data(), buffer.size(), &result)) == ERANGE &&
           buffer.size() < (1u << 20)) {
        buffer.resize(buffer.size() * 2);
    }
    return rc == 0 && result != nullptr && gr.gr_name ? gr.gr_name : "";
}

// The effective gid comes first, then the supplementary list, whose length a first getgroups call
// with size 0 reports; a gid may appear twice, and gids without a name are left out.
std::vector<std::string> process_group_names() {
    std::vector<gid_t> gids(1, getegid());
    int count = getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> supplementary(static_cast<std::size_t>(count));
        count = getgroups(count, supplementary.data());
        if (count > 0) {
            gids.insert(gids.end(), supplementary.begin(), supplementary.begin() + count);
        }
    }
    std::vector<std::string> names;
    for (gid_t gid : gids) {
        std::string name = group_name(gid);
        if (!name.empty()) {
            names.push_back(name);
        }
    }
    return names;
}

// The source set by set_user_account_source, or null for the system's; only the pointer is kept,
// so the object must outlive its use.
std::atomic<const UserAccountSource*> account_source{nullptr};

const UserAccountSource& source() {
    const UserAccountSource* injected = account_source.load();
    return injected ? *injected : system_user_account_source();
}

PasswdEntry own_account() {
    PasswdEntry entry;
    const UserAccountSource& s = source();
    entry.found = s.passwd_entry(s.effective_uid(), entry.name, entry.gecos);
    return entry;
}

std::atomic<std::int32_t> cached_user_id{-1};

}  // namespace

// Example: the bytes C3 28 give lead 0xC3 and length 2, but 0x28 is below the second-byte range,
// so the loop stops at taken 1; one U+FFFD is written, i advances by 1, and '(' is read next.
std::u16string to_wide(const std::string& utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    const std::size_t n = utf8.size();
    while (i < n) {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out += static_cast<char16_t>(lead);
            ++i;
            continue;
        }
        unsigned char low, high;
        int length = sequence_length(lead, low, high);
        if (length == 0) {
            out += static_cast<char16_t>(kReplacement);
            ++i;
            continue;
        }
        // The lead keeps only its payload bits: the mask 0xFF >> (length + 1) is 0x1F, 0x0F or
        // 0x07 for two, three or four bytes.
        char32_t code = lead & (0xFF >> (length + 1));
        int taken = 1;
        for (; taken < length; ++taken) {
            if (i + taken >= n) {
                break;
            }
            unsigned char c = static_cast<unsigned char>(utf8[i + taken]);
            // Only the second byte gets the narrowed range from sequence_length; later
            // continuation bytes may be anything from 0x80 to 0xBF.
            if (taken == 1 ? (c < low || c > high) : (c < 0x80 || c > 0xBF)) {
                break;
            }
            code = code << 6 | (c & 0x3F);
        }
        // A sequence cut short is replaced as a whole, by one U+FFFD; the byte that
        // broke it starts the next character.
        append_utf16(out, taken == length ? code : kReplacement);
        i += static_cast<std::size_t>(taken);
    }
    return out;
}

std::string to_narrow(const std::u16string& utf16) {
    std::string out;
    out.reserve(utf16.size());
    const std::size_t n = utf16.size();
    for (std::size_t i = 0; i < n; ++i) {
        char32_t unit = utf16[i];
        // A high surrogate followed by a low one joins into one code point and both units are
        // consumed; any other surrogate unit is replaced on its own.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < n && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            append_utf8(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            append_utf8(out, kReplacement);
        } else {
            append_utf8(out, unit);
        }
    }
    return out;
}

int utf8_access(const char* path, int mode) {
    if (path == nullptr) {
        throw std::logic_error("utf8_access: null path");
    }
    return access(path, mode);
}

std::FILE* utf8_fopen(const char* path, const char* mode) {
    if (path == nullptr || mode == nullptr) {
        throw std::logic_error("utf8_fopen: null path or mode");
    }
    return std::fopen(path, mode);
}

const UserAccountSource& system_user_account_source() {
    static const UserAccountSource system{
        [] { return geteuid(); },
        [](uid_t uid, std::string& name, std::string& gecos) {
            PasswdEntry entry = read_passwd(uid);
            name = entry.name;
            gecos = entry.gecos;
            return entry.found;
        },
        process_group_names,
    };
    return system;
}

void set_user_account_source(const UserAccountSource* source) {
    account_source.store(source);
}

std::string windows_user_name() {
    PasswdEntry entry = own_account();
    if (entry.found && !entry.name.empty()) {
        return entry.name;
    }
    // Containers often run under a uid without a password entry.
    const char* user = std::getenv("USER");
    return user ? user : "";
}

// A GECOS field without a comma is returned whole; an empty field gives an empty name, as does a
// missing entry.
std::string windows_display_name() {
    PasswdEntry entry = own_account();
    if (!entry.found) {
        return std::string();
    }
    // The GECOS field holds "Full Name,Room,Work phone,Home phone,Other".
    return entry.gecos.substr(0, entry.gecos.find(','));
}

// Root gets true without the groups being read; otherwise only the exact group names sudo, wheel
// and admin count.
bool is_administrator() {
    const UserAccountSource& s = source();
    if (s.effective_uid() == 0) {
        return true;
    }
    std::vector<std::string> groups = s.group_names();
    return std::any_of(groups.begin(), groups.end(),
                       [](const std::string& g) { return g == "sudo" || g == "wheel" || g == "admin"; });
}

std::int32_t user_id() {
    std::int32_t id = cached_user_id.load();
    // A computed id that happens to be -1 looks like an empty cache and is computed again on every
    // call; threads racing here store the same value.
    if (id != -1) {
        return id;
    }
    std::string name = windows_user_name();
    // The hashed bytes include the terminating zero, so an empty name still hashes one byte.
    std::string digest = md5(std::string(name.c_str(), name.size() + 1));
    std::uint32_t bits = 0;
    // Bytes 3 down to 0 are shifted in so that byte 0 ends lowest: digest bytes 01 02 03 04 give
    // 0x04030201.
    for (int i = 3; i >= 0; --i) {
        bits = bits << 8 | static_cast<unsigned char>(digest[static_cast<std::size_t>(i)]);
    }
    id = static_cast<std::int32_t>(bits);
    cached_user_id.store(id);
    return id;
}

void set_user_id(std::int32_t id) {
    cached_user_id.store(id);
}
