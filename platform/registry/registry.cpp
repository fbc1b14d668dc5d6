/*
 * Serves Windows-style registry reads from an INI file. Opening a key reads the matching section
 * into a heap RegistryKey whose pointer is the handle; querying copies a value out of it; closing
 * deletes it. A mutex-guarded set of open handles lets query and close turn away handles that were
 * never opened or are closed already. HKEY_LOCAL_MACHINE points at a static empty key that is
 * never in that set, so it only serves as the root to open under.
 */
#include "registry/registry.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "Misc/win32_utf8.h"

namespace win32 {

// Names are folded as the file is read, so every lookup must fold its name too.
struct RegistryKey {
    // Value name (ASCII lower case) -> text as UTF-16.
    std::map<std::u16string, std::u16string> values;
};

namespace {

constexpr const char kDefaultFile[] = "/etc/quelvix/registry.ini";

RegistryKey g_local_machine;

std::mutex g_mutex;
std::set<RegistryKey*> g_open_keys;

std::string registry_file() {
    const char* path = std::getenv("QUELVIX_REGISTRY");
    // An empty QUELVIX_REGISTRY counts as unset.
    return path != nullptr && path[0] != '\0' ? path : kDefaultFile;
}

// Folds only ASCII A-Z, in narrow and UTF-16 text alike; other letters keep their case.
template <typename Text>
Text fold_case(Text text) {
    for (auto& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<typename Text::value_type>(c - 'A' + 'a');
    }
    return text;
}

std::string trim(const std::string& text) {
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return "";
    // "  a = b \r" gives "a = b"; an all-blank line gives "".
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The values of the file's section `section` (compared folded); false when the file cannot
// be read or has no such section.
bool read_section(const std::string& section, RegistryKey& key) {
    std::ifstream file(registry_file());
    if (!file)
        return false;
    const std::string wanted = fold_case(section);
    bool found = false;
    bool inside = false;
    std::string line;
    while (std::getline(file, line)) {
        line = trim(line);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        // A later header with the same folded name reopens the section, so its values merge into
        // the key and a repeated name keeps the last value.
        if (line.front() == '[' && line.back() == ']') {
            inside = fold_case(trim(line.substr(1, line.size() - 2))) == wanted;
            found = found || inside;
            continue;
        }
        // Only the first '=' splits, so "a = b=c" gives value "b=c"; lines without '=' are
        // skipped.
        const size_t equals = line.find('=');
        if (!inside || equals == std::string::npos)
            continue;
        const std::u16string name = fold_case(to_wide(trim(line.substr(0, equals))));
        key.values[name] = to_wide(trim(line.substr(equals + 1)));
    }
    return found;
}

// The caller must hold g_mutex.
bool is_open(HKEY key) {
    return g_open_keys.count(key) != 0;
}

}  // namespace

const HKEY HKEY_LOCAL_MACHINE = &g_local_machine;

LSTATUS RegOpenKeyExW(HKEY root, const char16_t* sub_key, DWORD, REGSAM access, HKEY* result) {
    if (result == nullptr || sub_key == nullptr)
        return ERROR_INVALID_PARAMETER;
    if (root != HKEY_LOCAL_MACHINE)
        return ERROR_INVALID_HANDLE;
    if (access != KEY_READ)
        return ERROR_ACCESS_DENIED;
    // The file is read before the lock is taken, so a slow read holds up no other handle; on
    // failure the unique_ptr frees the key.
    auto key = std::make_unique<RegistryKey>();
    if (!read_section(to_narrow(sub_key), *key))
        return ERROR_FILE_NOT_FOUND;
    std::lock_guard<std::mutex> lock(g_mutex);
    *result = key.release();
    g_open_keys.insert(*result);
    return ERROR_SUCCESS;
}

LSTATUS RegQueryValueExW(HKEY key, const char16_t* value_name, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!is_open(key))
        return ERROR_INVALID_HANDLE;
    if (data != nullptr && size == nullptr)
        return ERROR_INVALID_PARAMETER;
    const auto found = key->values.find(fold_case(std::u16string(value_name != nullptr ? value_name : u"")));
    if (found == key->values.end())
        return ERROR_FILE_NOT_FOUND;
    if (type != nullptr)
        *type = REG_SZ;
    const std::u16string& text = found->second;
    // Bytes including the terminating NUL: "abc" needs (3 + 1) * 2 = 8.
    const DWORD needed = static_cast<DWORD>((text.size() + 1) * sizeof(char16_t));
    if (size == nullptr)
        return ERROR_SUCCESS;
    if (data == nullptr) {
        *size = needed;
        return ERROR_SUCCESS;
    }
    if (*size < needed) {
        *size = needed;
        return ERROR_MORE_DATA;
    }
    std::memcpy(data, text.c_str(), needed);
    *size = needed;
    return ERROR_SUCCESS;
}

LSTATUS RegCloseKey(HKEY key) {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!is_open(key))
        return ERROR_INVALID_HANDLE;
    g_open_keys.erase(key);
    // A second close of the same handle finds it gone from the set and gets ERROR_INVALID_HANDLE.
    delete key;
    return ERROR_SUCCESS;
}

}  // namespace win32
