#pragma once

// Windows-shaped registry reads over an INI file.
//
// The program reads one value of the local-machine hive (the database path). On Linux the
// hive is an INI file: its path comes from QUELVIX_REGISTRY, else /etc/quelvix/registry.ini.
// A section stands for a key, named as the key's path below the hive
// ("[SOFTWARE\Varnholt\Quelvix]"); its "name = value" lines are that key's REG_SZ values.
// Key and value names compare without regard to ASCII case, as the registry's do. Lines
// starting with ';' or '#' are comments; blanks around names and values are dropped.
//
// Only reading is offered: open a key, query a value, close the key.

#include <cstdint>

namespace win32 {

using DWORD = std::uint32_t;
using BYTE = std::uint8_t;
using LSTATUS = long;
struct RegistryKey;
using HKEY = RegistryKey*;
using REGSAM = DWORD;

// The one hive there is.
extern const HKEY HKEY_LOCAL_MACHINE;

constexpr REGSAM KEY_READ = 0x20019;
constexpr DWORD REG_SZ = 1;

constexpr LSTATUS ERROR_SUCCESS = 0;
constexpr LSTATUS ERROR_FILE_NOT_FOUND = 2;
constexpr LSTATUS ERROR_ACCESS_DENIED = 5;
constexpr LSTATUS ERROR_INVALID_HANDLE = 6;
constexpr LSTATUS ERROR_INVALID_PARAMETER = 87;
constexpr LSTATUS ERROR_MORE_DATA = 234;

// Opens the key `sub_key` of `root` for reading: the file is read now, so later changes to
// it are seen by the next opening. A missing file or section gives ERROR_FILE_NOT_FOUND;
// any access other than KEY_READ is denied.
LSTATUS RegOpenKeyExW(HKEY root, const char16_t* sub_key, DWORD options, REGSAM access, HKEY* result);

// Copies a value as REG_SZ: UTF-16 with its terminating NUL, `*size` bytes long. With null
// `data` only the size is told; a buffer smaller than the value gives ERROR_MORE_DATA and the
// size needed. A missing value gives ERROR_FILE_NOT_FOUND.
LSTATUS RegQueryValueExW(HKEY key, const char16_t* value_name, DWORD* reserved, DWORD* type, BYTE* data,
                         DWORD* size);

// Closes a key; a key that is not open gives ERROR_INVALID_HANDLE.
LSTATUS RegCloseKey(HKEY key);

}  // namespace win32
