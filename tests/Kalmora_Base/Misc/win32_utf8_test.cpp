/*
 * Checks the UTF-8/UTF-16 conversions, including how malformed input turns into replacement
 * characters, the UTF-8 path wrappers around access and fopen, and the user-identity functions.
 * The identity tests install a UserAccountSource whose three callbacks read the file-wide
 * FakeAccount, so each case edits that one object and then asks for the name, display name,
 * administrator flag or id. SetUp and TearDown both clear the cached id with set_user_id(-1), and
 * TearDown removes the source again. A last test compares the real lookups with what id and getent
 * print.
 */
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Misc/win32_utf8.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

using testsupport::ScopedEnv;
using testsupport::TempDir;

TEST(Utf8Codec, EmptyStaysEmpty) {
    EXPECT_EQ(to_wide(""), u"");
    EXPECT_EQ(to_narrow(u""), "");
}

TEST(Utf8Codec, UmlautsAndDegreeSignRoundTrip) {
    const std::string text =
        "Drehmoment \xC3\x84\xC3\x96\xC3\x9C \xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F 90\xC2\xB0";
    std::u16string wide = to_wide(text);
    EXPECT_EQ(wide, u"Drehmoment \u00C4\u00D6\u00DC \u00E4\u00F6\u00FC\u00DF 90\u00B0");
    EXPECT_EQ(to_narrow(wide), text);
}

TEST(Utf8Codec, ThreeAndFourByteCharacters) {
    // Euro sign (3 bytes) and a wrench emoji outside the basic plane (4 bytes, a
    // surrogate pair in UTF-16).
    const std::string text = "\xE2\x82\xAC \xF0\x9F\x94\xA7";
    std::u16string wide = to_wide(text);
    // Four units: the euro sign, the space, and the surrogate pair of the emoji.
    ASSERT_EQ(wide.size(), 4u);
    EXPECT_EQ(wide[0], 0x20AC);
    EXPECT_EQ(wide[2], 0xD83D);
    EXPECT_EQ(wide[3], 0xDD27);
    EXPECT_EQ(to_narrow(wide), text);
}

TEST(Utf8Codec, InvalidUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u16string wide;
    };
    // A truncated multi-byte sequence becomes one replacement character. Overlong forms,
    // surrogates and code points past U+10FFFF give one replacement per byte, as the rows show.
    const Case cases[] = {
        {std::string("a\xFF") + "b", u"a\uFFFDb"},              // a byte that never starts a character
        {"\x80", u"\uFFFD"},                                    // a lone continuation byte
        {"\xC3", u"\uFFFD"},                                    // cut off at the end
        {"\xC3(", u"\uFFFD("},                                  // broken by an ASCII byte
        {"\xE2\x82", u"\uFFFD"},                                // three-byte form cut short: one replacement
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                          // overlong "/"
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},                // overlong "/" in three bytes
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},                // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},      // beyond U+10FFFF
        {std::string("Gr\xFC\xDF") + "e", u"Gr\uFFFD\uFFFDe"},  // Latin-1 text
    };
    for (const Case& c : cases) {
        EXPECT_EQ(to_wide(c.bytes), c.wide) << "input of " << c.bytes.size() << " bytes";
    }
}

TEST(Utf8Codec, UnpairedSurrogatesBecomeReplacementCharacters) {
    // Each unpaired surrogate, whether high or low, becomes the three-byte UTF-8 replacement
    // character.
    EXPECT_EQ(to_narrow(std::u16string{u'a', char16_t(0xD800), u'b'}), std::string("a\xEF\xBF\xBD") + "b");
    EXPECT_EQ(to_narrow(std::u16string{char16_t(0xDC00)}), "\xEF\xBF\xBD");
    EXPECT_EQ(to_narrow(std::u16string{char16_t(0xD83D)}), "\xEF\xBF\xBD");
}

TEST(Utf8Files, OpenAndTestByUtf8Path) {
    TempDir dir;
    const std::string path = dir.file("Prüfprotokoll 20\xC2\xB0.txt");
    // The file doesn't exist yet, so access fails before fopen creates it; the non-ASCII name
    // checks that the path is passed through as UTF-8.
    EXPECT_NE(utf8_access(path.c_str(), F_OK), 0);
    std::FILE* f = utf8_fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("x", f);
    std::fclose(f);
    EXPECT_EQ(utf8_access(path.c_str(), R_OK), 0);
    EXPECT_EQ(utf8_fopen(dir.file("missing").c_str(), "r"), nullptr);
}

TEST(Utf8Files, NullArgumentsAreLogicErrors) {
    EXPECT_THROW(utf8_access(nullptr, F_OK), std::logic_error);
    EXPECT_THROW(utf8_fopen(nullptr, "r"), std::logic_error);
    EXPECT_THROW(utf8_fopen("/tmp", nullptr), std::logic_error);
}

namespace {

// One account as the password and group databases would report it.
struct FakeAccount {
    uid_t uid = 1000;
    bool has_entry = true;
    std::string name = "max.muster";
    std::string gecos = "Max Muster,Halle 3,123,456";
    std::vector<std::string> groups = {"users"};
};

FakeAccount account;

// Injects `account` for the lifetime of the fixture and empties the id cache.
class UserIdentity : public ::testing::Test {
protected:
    void SetUp() override {
        // Resetting to the defaults gives each test an account with a password entry, a non-root
        // uid and one ordinary group.
        account = FakeAccount();
        source_.effective_uid = [] { return account.uid; };
        // The lookup succeeds only for the current uid and only while has_entry is set, which lets
        // a test simulate an account without a password entry.
        source_.passwd_entry = [](uid_t uid, std::string& name, std::string& gecos) {
            if (!account.has_entry || uid != account.uid) {
                return false;
            }
            name = account.name;
            gecos = account.gecos;
            return true;
        };
        source_.group_names = [] { return account.groups; };
        // Only the address of source_ is passed; TearDown passes null again before the fixture and
        // source_ are destroyed.
        set_user_account_source(&source_);
        // Clearing the cached id makes the next user_id call compute it from the injected name.
        set_user_id(-1);
    }
    void TearDown() override {
        set_user_account_source(nullptr);
        set_user_id(-1);
    }

    UserAccountSource source_;
};

}  // namespace

TEST_F(UserIdentity, NamesFromThePasswordEntry) {
    EXPECT_EQ(windows_user_name(), "max.muster");
    // The display name is the gecos field up to its first comma, so both an empty field and ",,,"
    // give an empty name.
    EXPECT_EQ(windows_display_name(), "Max Muster");
    account.gecos = "Erika Mustermann";
    EXPECT_EQ(windows_display_name(), "Erika Mustermann");
    account.gecos = "";
    EXPECT_EQ(windows_display_name(), "");
    account.gecos = ",,,";
    EXPECT_EQ(windows_display_name(), "");
}

TEST_F(UserIdentity, WithoutPasswordEntryTheNameComesFromUser) {
    account.has_entry = false;
    ScopedEnv user("USER", "schicht2");
    // With no password entry the user name falls back to $USER and the display name is empty; with
    // USER unset, the user name is empty as well.
    EXPECT_EQ(windows_user_name(), "schicht2");
    EXPECT_EQ(windows_display_name(), "");
    ScopedEnv no_user("USER", std::nullopt);
    EXPECT_EQ(windows_user_name(), "");
}

TEST_F(UserIdentity, AdministratorIsRootOrAnAdminGroupMember) {
    struct Case {
        uid_t uid;
        std::vector<std::string> groups;
        bool admin;
    };
    const Case cases[] = {
        {1000, {"users"}, false},
        {1000, {}, false},
        {1000, {"users", "sudo"}, true},
        {1000, {"wheel"}, true},
        {1000, {"admin"}, true},
        {1000, {"sudoers", "Admin"}, false},
        {0, {}, true},
    };
    for (const Case& c : cases) {
        account.uid = c.uid;
        account.groups = c.groups;
        EXPECT_EQ(is_administrator(), c.admin) << "uid " << c.uid << ", " << c.groups.size() << " groups";
    }
}

// Expected ids: the first four bytes of md5sum over the name and a zero byte
// (printf 'abc\0' | md5sum gives 147a664a..., printf 'max.muster\0' | md5sum 019559f1...),
// read little-endian as signed 32-bit numbers.
TEST_F(UserIdentity, UserIdIsTheDigestOfTheZeroTerminatedName) {
    account.name = "abc";
    EXPECT_EQ(user_id(), 0x4a667a14);
    // The id is cached, so it must be cleared before the second name can take effect.
    set_user_id(-1);
    account.name = "max.muster";
    EXPECT_EQ(user_id(), -245787391);
}

TEST_F(UserIdentity, UserIdIsComputedOnceAndCanBeReplaced) {
    account.name = "abc";
    std::int32_t first = user_id();
    account.name = "someone else";
    // The cached value stays although the name changed; set_user_id replaces it, and -1 makes the
    // next call compute it from the current name.
    EXPECT_EQ(user_id(), first);
    set_user_id(4711);
    EXPECT_EQ(user_id(), 4711);
    set_user_id(-1);
    EXPECT_NE(user_id(), first);
}

// The real lookups against what the system's own tools say about this process.
namespace {

// Runs a shell command and returns all of its output with trailing newlines removed; if popen
// fails, the result is an empty string.
std::string command_output(const char* command) {
    std::string out;
    if (std::FILE* p = popen(command, "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, p)) {
            out += buffer;
        }
        pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) {
        out.pop_back();
    }
    return out;
}

}  // namespace

TEST(SystemUserIdentity, MatchesIdAndGetent) {
    std::string name = command_output("id -un 2>/dev/null");
    if (!name.empty()) {
        EXPECT_EQ(windows_user_name(), name);
        std::string entry =
            command_output(("getent passwd " + name + " | cut -d: -f5 | cut -d, -f1").c_str());
        EXPECT_EQ(windows_display_name(), entry);
    } else {
        // No entry for this uid: the name falls back to $USER.
        const char* user = std::getenv("USER");
        EXPECT_EQ(windows_user_name(), user ? user : "");
    }
    // The surrounding spaces make find match whole group names, so a group such as "sudoers"
    // doesn't count as "sudo".
    std::string groups = " " + command_output("id -Gn") + " ";
    bool admin = geteuid() == 0 || groups.find(" sudo ") != std::string::npos ||
                 groups.find(" wheel ") != std::string::npos || groups.find(" admin ") != std::string::npos;
    EXPECT_EQ(is_administrator(), admin);
}
