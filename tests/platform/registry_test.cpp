/*
 * Tests a registry emulation that reads keys and string values from an INI file named by an
 * environment variable. The fixture writes one section holding one value and points the variable
 * at that file for each test. The tests walk the query protocol (size probe, short buffer, full
 * read) and then the failures: a missing value, a closed handle, write access, a key without a
 * section of its own, and a missing file.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "registry/registry.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

using namespace win32;

class RegistryFile : public ::testing::Test {
protected:
    // dir is declared before env_, so it is already constructed when env_'s initializer asks it
    // for the file path.
    RegistryFile() : env_("QUELVIX_REGISTRY", dir.file("registry.ini")) {
        std::ofstream ini(dir.file("registry.ini"));
        ini << "[SOFTWARE\\Varnholt\\Quelvix]\ndatabase = /data/q.db\n";
    }
    testsupport::TempDir dir;

private:
    testsupport::ScopedEnv env_;
};

TEST_F(RegistryFile, ValueAsUtf16WithItsNul) {
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Varnholt\\Quelvix", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    DWORD type = 0;
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExW(key, u"database", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    // The size is in UTF-16 bytes: (10 + 1) × 2 = 22.
    EXPECT_EQ(size, 22u) << "10 characters and the NUL";

    // An 8-byte buffer cannot hold 22 bytes, so the call fails with ERROR_MORE_DATA and still
    // reports the size needed.
    char16_t small[4] = {};
    size = sizeof small;
    EXPECT_EQ(RegQueryValueExW(key, u"database", nullptr, &type, reinterpret_cast<BYTE*>(small), &size),
              ERROR_MORE_DATA);
    EXPECT_EQ(size, 22u);

    char16_t text[16] = {};
    size = sizeof text;
    EXPECT_EQ(RegQueryValueExW(key, u"database", nullptr, &type, reinterpret_cast<BYTE*>(text), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(std::u16string(text), u"/data/q.db");
    EXPECT_EQ(RegQueryValueExW(key, u"other", nullptr, &type, reinterpret_cast<BYTE*>(text), &size),
              ERROR_FILE_NOT_FOUND);

    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE) << "closed once";
    EXPECT_EQ(RegQueryValueExW(key, u"database", nullptr, &type, reinterpret_cast<BYTE*>(text), &size),
              ERROR_INVALID_HANDLE);
}

TEST_F(RegistryFile, OnlyReadingExistingKeys) {
    HKEY key = nullptr;
    // Write access is refused even for a key that exists.
    EXPECT_EQ(
        RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Varnholt\\Quelvix", 0, 0x20006 /* KEY_WRITE */, &key),
        ERROR_ACCESS_DENIED);
    // A key that is only a prefix of a section name is not found.
    EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Varnholt", 0, KEY_READ, &key),
              ERROR_FILE_NOT_FOUND);
    // The inner variable overrides the fixture's until this scope ends, so the open looks in a
    // file that does not exist and reports the key as not found.
    testsupport::ScopedEnv missing("QUELVIX_REGISTRY", dir.file("missing.ini"));
    EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Varnholt\\Quelvix", 0, KEY_READ, &key),
              ERROR_FILE_NOT_FOUND);
}

}  // namespace
