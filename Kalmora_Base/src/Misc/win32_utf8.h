#pragma once

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// Text encoding between UTF-8 (all texts of the library) and UTF-16, file access by
// UTF-8 paths, and the logged-on user's names and numeric id.

// Invalid input (broken or overlong sequences, surrogates, code points beyond
// U+10FFFF in UTF-8; unpaired surrogates in UTF-16) becomes U+FFFD.
std::u16string to_wide(const std::string& utf8);
std::string to_narrow(const std::u16string& utf16);

// access(2) and fopen(3) on a UTF-8 path; a null path or mode throws std::logic_error.
int utf8_access(const char* path, int mode);
std::FILE* utf8_fopen(const char* path, const char* mode);

// The account name of the effective user (the password database's entry, else $USER;
// empty when neither knows one).
std::string windows_user_name();
// The user's full name: the GECOS field of the account up to its first ","; empty
// when the account has none.
std::string windows_display_name();
// Whether the process runs as root or as a member of the group sudo, wheel or admin.
bool is_administrator();

// A number that stands for the user in stored settings: the first four bytes of the
// MD5 digest of the account name with its terminating zero, read as a little-endian
// signed integer. Computed once and cached; -1 in the cache means not yet computed.
std::int32_t user_id();
void set_user_id(std::int32_t id);

// The account lookups behind the user functions. The system's read the password and
// group databases; tests put their own in place.
struct UserAccountSource {
    std::function<uid_t()> effective_uid;
    // Name and GECOS field of a uid's account; false when the uid has no entry.
    std::function<bool(uid_t uid, std::string& name, std::string& gecos)> passwd_entry;
    // Names of the groups of the process, primary and supplementary.
    std::function<std::vector<std::string>()> group_names;
};

const UserAccountSource& system_user_account_source();
// Replaces the source (null restores the system's). The cached user id stays until
// set_user_id(-1).
void set_user_account_source(const UserAccountSource* source);
