/*
 * Tests how namedevent::runtime_directory picks a private folder. An XDG_RUNTIME_DIR that is an
 * absolute path to a real directory, owned by the effective user and in mode exactly 0700, is used
 * as given, with any trailing slash dropped. Any other value is passed over in silence in favour
 * of <base>/quelvix-<euid>, which is created private when it is absent. A fallback that already
 * exists but fails those checks yields std::nullopt and one line on standard error. The fallback
 * base is moved into temporary folders with set_fallback_base_for_tests, and standard error is
 * captured through file descriptor 2.
 */
#include "namedevent/runtime_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "platform/foreign_peer.h"
#include "support/captured_stream.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

using testsupport::CapturedStream;
using testsupport::ScopedEnv;
using testsupport::TempDir;

// Owner given to folders in the cases that need root; the refusal message quotes this number.
constexpr uid_t kOtherUid = 65534;

void make_dir(const std::string& path, mode_t mode) {
    // Creating with 0700 and then setting the mode gives exactly the mode asked for, whatever the
    // umask.
    ASSERT_EQ(mkdir(path.c_str(), 0700), 0) << path;
    ASSERT_EQ(chmod(path.c_str(), mode), 0) << path;
}

void make_file(const std::string& path) {
    std::ofstream(path) << "x";
}

// lstat does not follow a link, and the 07777 mask keeps the set-id and sticky bits, so any of
// those bits also makes a folder count as not private.
bool is_private_dir(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
           (st.st_mode & 07777) == 0700;
}

// Each case gets a temporary root of its own: XDG_RUNTIME_DIR and the fallback base live there.
class RuntimeDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(mkdir(base().c_str(), 0755), 0);
        // Every fallback in this fixture is created under the case's own base folder.
        namedevent::set_fallback_base_for_tests(base());
    }
    // Clears the redirection set in SetUp.
    void TearDown() override { namedevent::set_fallback_base_for_tests(""); }

    std::string base() const { return root_.file("base"); }
    std::string fallback() const { return base() + "/quelvix-" + std::to_string(geteuid()); }
    std::string xdg() const { return root_.file("xdg"); }

    TempDir root_;
};

TEST_F(RuntimeDirTest, UsesAPrivateXdgRuntimeDir) {
    make_dir(xdg(), 0700);
    // The trailing slash is dropped, so both spellings must yield the same path.
    for (const std::string& value : {xdg(), xdg() + "/"}) {
        ScopedEnv env("XDG_RUNTIME_DIR", value);
        CapturedStream err(2);
        EXPECT_EQ(namedevent::runtime_directory(), xdg()) << value;
        EXPECT_EQ(err.text(), "");
    }
    struct stat st;
    // Using XDG_RUNTIME_DIR must leave the fallback uncreated.
    EXPECT_NE(lstat(fallback().c_str(), &st), 0) << "the fallback must not be created";
}

struct XdgCase {
    const char* what;
    // Prepares the folder under xdg (the path given) and returns the variable's value.
    std::function<std::optional<std::string>(const std::string& xdg)> prepare;
    // True when preparing the case needs root, as chown to another user does.
    bool needs_root;
};

TEST_F(RuntimeDirTest, AnXdgRuntimeDirThatIsNotOursAloneIsPassedOverForTheFallback) {
    const XdgCase cases[] = {
        {"mode 0777",
         [](const std::string& p) {
             make_dir(p, 0777);
             return p;
         },
         false},
        {"mode 0750",
         [](const std::string& p) {
             make_dir(p, 0750);
             return p;
         },
         false},
        {"another owner",
         [](const std::string& p) {
             make_dir(p, 0700);
             EXPECT_EQ(chown(p.c_str(), kOtherUid, kOtherUid), 0);
             return p;
         },
         true},
        {"symbolic link to a private folder",
         [](const std::string& p) {
             // The path itself must be the directory, so even a link to a private folder is passed
             // over.
             make_dir(p + "-real", 0700);
             EXPECT_EQ(symlink((p + "-real").c_str(), p.c_str()), 0);
             return p;
         },
         false},
        {"a regular file",
         [](const std::string& p) {
             make_file(p);
             return p;
         },
         false},
        {"missing", [](const std::string& p) { return p; }, false},
        {"relative path", [](const std::string&) { return std::string("xdg"); }, false},
        {"empty", [](const std::string&) { return std::string(); }, false},
        {"unset", [](const std::string&) { return std::nullopt; }, false},
    };
    // Each case gets a fresh root and fallback base, so a fallback created by one case cannot
    // satisfy the next.
    for (const XdgCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A case that needs root is skipped when root_needed_but_missing returns true.
        if (c.needs_root && testsupport::root_needed_but_missing(c.what))
            continue;
        TempDir root;
        namedevent::set_fallback_base_for_tests(root.path());
        const std::string fallback = root.file("quelvix-" + std::to_string(geteuid()));
        // When prepare returns nullopt, the variable is unset rather than set empty.
        ScopedEnv env("XDG_RUNTIME_DIR", c.prepare(root.file("xdg")));
        CapturedStream err(2);
        EXPECT_EQ(namedevent::runtime_directory(), fallback);
        // Passing over XDG_RUNTIME_DIR writes nothing to standard error.
        EXPECT_EQ(err.text(), "");
        EXPECT_TRUE(is_private_dir(fallback));
    }
}

TEST_F(RuntimeDirTest, TheFallbackIsCreatedPrivateWhateverTheUmask) {
    ScopedEnv env("XDG_RUNTIME_DIR", std::nullopt);
    const mode_t old = umask(0277);  // mkdir alone would give 0500
    const std::optional<std::string> dir = namedevent::runtime_directory();
    // The old umask is restored right after the call, before any check can stop the test.
    umask(old);
    EXPECT_EQ(dir, fallback());
    EXPECT_TRUE(is_private_dir(fallback()));
    // An existing private fallback is used as it is.
    EXPECT_EQ(namedevent::runtime_directory(), fallback());
}

struct FallbackCase {
    const char* what;
    std::function<void(const std::string& fallback)> prepare;
    // Text that follows the path in the refusal line.
    const char* reason;
    bool needs_root;
};

TEST_F(RuntimeDirTest, AFallbackThatIsNotOursAloneIsRefusedWithOneLine) {
    const FallbackCase cases[] = {
        {"symbolic link to a private folder",
         [](const std::string& p) {
             make_dir(p + "-real", 0700);
             EXPECT_EQ(symlink((p + "-real").c_str(), p.c_str()), 0);
         },
         "it is a symbolic link", false},
        {"another owner",
         [](const std::string& p) {
             make_dir(p, 0700);
             EXPECT_EQ(chown(p.c_str(), kOtherUid, kOtherUid), 0);
         },
         "it belongs to user 65534", true},
        {"mode 0755", [](const std::string& p) { make_dir(p, 0755); }, "its mode is 0755, not 0700", false},
        {"mode 0711", [](const std::string& p) { make_dir(p, 0711); }, "its mode is 0711, not 0700", false},
        {"a regular file", [](const std::string& p) { make_file(p); }, "it is not a directory", false},
    };
    // With the variable unset, the fallback is the only candidate.
    ScopedEnv env("XDG_RUNTIME_DIR", std::nullopt);
    for (const FallbackCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needs_root && testsupport::root_needed_but_missing(c.what))
            continue;
        TempDir root;
        namedevent::set_fallback_base_for_tests(root.path());
        const std::string fallback = root.file("quelvix-" + std::to_string(geteuid()));
        // The fallback is prepared before the first call, so runtime_directory finds it already
        // there and checks it instead of creating it.
        c.prepare(fallback);
        CapturedStream err(2);
        EXPECT_EQ(namedevent::runtime_directory(), std::nullopt);
        EXPECT_EQ(namedevent::runtime_directory(), std::nullopt);  // asked again: no second line
        // Exactly one line per case. For a fallback in mode 0755 it reads "quelvix: not using the
        // runtime folder <path>: its mode is 0755, not 0700" followed by a newline.
        EXPECT_EQ(err.text(), "quelvix: not using the runtime folder " + fallback + ": " + c.reason + "\n");
    }
}

}  // namespace
