// The instance guard, seen from outside: copies of a small program built on it, started as
// separate processes, each case in a runtime folder of its own.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "platform/foreign_peer.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

using testsupport::ChildProcess;
using testsupport::ScopedEnv;
using testsupport::TempDir;

// Every wait in these cases, for a line as well as for an exit, uses this one bound.
constexpr int kStartMs = 20000;  // a sanitizer build of a Qt program starts slowly
// A user id other than ours, given by chown to folders that must look owned by someone else; chown
// to it needs root, so the cases that use it are skipped through root_needed_but_missing when not
// root.
constexpr uid_t kOtherUid = 65534;

// Standard error without the lines Qt writes by itself: the offscreen platform cannot raise
// windows, and QStandardPaths complains about the same unusable XDG_RUNTIME_DIR that our
// guard passes over. What is left is ours.
std::string without_qt_lines(const std::string& err) {
    // Lines are cut at '\n' and kept with their newline, so the result compares whole. For
    // example, "QStandardPaths: x\nQuelvix4 already running.\n" becomes "Quelvix4 already
    // running.\n". A last line without a newline is kept as it is.
    std::string kept;
    std::size_t start = 0;
    while (start < err.size()) {
        const std::size_t end = err.find('\n', start);
        const std::string line =
            err.substr(start, end == std::string::npos ? std::string::npos : end - start + 1);
        // rfind(prefix, 0) == 0 is a starts-with test: only lines that begin with one of the two
        // Qt texts are dropped.
        if (line.rfind("QStandardPaths: ", 0) != 0 && line.rfind("This plugin does not support", 0) != 0)
            kept += line;
        // With no further newline, the text is used up and the loop ends.
        start = end == std::string::npos ? err.size() : end + 1;
    }
    return kept;
}

bool exists(const std::string& path) {
    struct stat st;
    // lstat, not stat: a symbolic link counts as there by itself, even when its target is gone.
    return lstat(path.c_str(), &st) == 0;
}

// Each case gets a fresh TempDir root with its own "run" and "base" folders, and XDG_RUNTIME_DIR
// points at "run" for the case's whole life.
class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The runtime folder is made 0700 because only a folder private to us is used by the
        // guard; the XDG cases below show a shared or foreign one being passed over for the
        // fallback.
        ASSERT_EQ(mkdir(runtime().c_str(), 0700), 0);
        ASSERT_EQ(mkdir(base().c_str(), 0755), 0);
    }

    std::string runtime() const { return root_.file("run"); }
    std::string base() const { return root_.file("base"); }
    // The per-user folder the guard falls back to under --fallback-base; with effective uid 1000
    // it is <root>/base/quelvix-1000.
    std::string fallback() const { return base() + "/quelvix-" + std::to_string(geteuid()); }

    // A copy of the program as <root>/<folder>/<name>; the guard goes by the file name.
    std::string install(const std::string& folder, const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(root_.path()) / folder;
        std::filesystem::create_directories(dir);
        const std::filesystem::path target = dir / name;
        // overwrite_existing lets a case install to a path that is already there without an error.
        std::filesystem::copy_file(GUARDIAN_PROGRAM, target,
                                   std::filesystem::copy_options::overwrite_existing);
        return target.string();
    }

    std::unique_ptr<ChildProcess> start(const std::string& program, std::vector<std::string> args = {}) {
        // Put first, whatever the case passes, so every start looks for its fallback under this
        // case's own base folder and never under a shared one.
        args.insert(args.begin(), {"--fallback-base", base()});
        return std::make_unique<ChildProcess>(program, args);
    }

    // Started and serving, with the other window active so that a raise can be seen.
    std::unique_ptr<ChildProcess> start_first(const std::string& program,
                                              std::vector<std::string> args = {}) {
        auto first = start(program, std::move(args));
        EXPECT_TRUE(first->wait_for_line("ready", kStartMs)) << first->err();
        // The first start reports the other window active before it is marked, so a later "active
        // main" can only come from a raise.
        EXPECT_TRUE(first->wait_for_line("active other", kStartMs)) << first->out();
        first->mark();
        return first;
    }

    // Starts program and expects it to be turned away by a running instance.
    void expect_refused(const std::string& program, const std::string& file_name,
                        std::vector<std::string> args = {}) {
        auto second = start(program, std::move(args));
        // A refused start exits with 0. Its standard output is exactly one line. Its standard
        // error names only the file name, not the folder.
        EXPECT_EQ(second->wait_exit(kStartMs), 0);
        EXPECT_EQ(second->out(), "already running\n");
        EXPECT_EQ(without_qt_lines(second->err()), file_name + " already running.\n");
    }

    // Starts program and expects it to run beside whatever runs; ends it again.
    void expect_runs(const std::string& program, std::vector<std::string> args = {}) {
        auto other = start(program, std::move(args));
        EXPECT_TRUE(other->wait_for_line("ready", kStartMs)) << other->out() << other->err();
        // Closing standard input is how these cases end a running copy, which must then exit with
        // 0.
        other->close_input();
        EXPECT_EQ(other->wait_exit(kStartMs), 0);
    }

    TempDir root_;
    // Declared after root_ because members are built in declaration order: root_ must exist before
    // its "run" path is taken here.
    ScopedEnv xdg_{"XDG_RUNTIME_DIR", root_.file("run")};
};

TEST_F(SingleInstanceTest, ASecondStartIsTurnedAwayAndRaisesTheFirstWindow) {
    const std::string program = install("one", "Quelvix4");
    auto first = start_first(program);
    // The server's socket is named after the program's file name, directly in the runtime folder.
    EXPECT_TRUE(exists(runtime() + "/Quelvix4"));

    expect_refused(program, "Quelvix4");
    // The refused start makes the first instance raise its main window, which it reports as
    // "active main".
    EXPECT_TRUE(first->wait_for_line("active main", kStartMs)) << first->out();

    first->close_input();
    EXPECT_EQ(first->wait_exit(kStartMs), 0);
    EXPECT_EQ(without_qt_lines(first->err()), "");
    // The socket file must be removed when the instance ends normally.
    EXPECT_FALSE(exists(runtime() + "/Quelvix4")) << "the server goes with the instance";
}

TEST_F(SingleInstanceTest, OnlyTheFileNameCounts) {
    const std::string program = install("one", "Quelvix4");
    auto first = start_first(program);

    SCOPED_TRACE("another file name in the same folder runs beside it");
    // The socket path is the runtime folder plus the file name, so a different file name gets a
    // server of its own.
    expect_runs(install("one", "Quelvix4-copy"));
    SCOPED_TRACE("the same file name in another folder is turned away");
    // Same file name, so the same socket path, though the copy lies in folder "two".
    expect_refused(install("two", "Quelvix4"), "Quelvix4");
}

TEST_F(SingleInstanceTest, TheSocketOfAKilledInstanceDoesNotBlockTheNextStart) {
    const std::string program = install("one", "Quelvix4");
    {
        auto killed = start(program);
        ASSERT_TRUE(killed->wait_for_line("ready", kStartMs)) << killed->err();
        // The inner block ends this ChildProcess before the next start, so only its socket file is
        // left.
        killed->kill_hard();
    }
    ASSERT_TRUE(exists(runtime() + "/Quelvix4")) << "a killed instance leaves its socket behind";

    auto next = start(program);
    EXPECT_TRUE(next->wait_for_line("ready", kStartMs)) << next->out() << next->err();
    // The stale socket is taken over silently: nothing at all is written on standard error.
    EXPECT_EQ(next->err(), "");
    expect_refused(program, "Quelvix4");
}

TEST_F(SingleInstanceTest, AServerOfAnotherUserIsNotTakenForARunningInstance) {
    const std::string program = install("one", "Quelvix4");
    // A listener already serves on the exact path our instance wants.
    testsupport::ForeignListener foreign(runtime() + "/Quelvix4");

    // foreign_view_args starts the program in the same foreign-peer mode that the connection case
    // below uses.
    auto ours = start(program, testsupport::foreign_view_args());
    EXPECT_TRUE(ours->wait_for_line("ready", kStartMs)) << ours->out() << ours->err();
    EXPECT_EQ(ours->err(), "");
    // It took the name over: the next start finds it.
    expect_refused(program, "Quelvix4");
}

TEST_F(SingleInstanceTest, AConnectionFromAnotherUserRaisesNothing) {
    const std::string program = install("one", "Quelvix4");
    // Without root the first instance is told to distrust our own user id instead.
    auto first = start_first(program, testsupport::foreign_view_args());
    const std::string socket_path = runtime() + "/Quelvix4";
    // The root, the runtime folder and the socket are opened to everyone so that a process under
    // another uid can reach the socket and connect.
    testsupport::open_to_everyone(root_.path());
    testsupport::open_to_everyone(runtime());
    testsupport::open_to_everyone(socket_path);

    // Returns 0 on a successful connect and 1 otherwise, so it can serve as the exit code of
    // run_as_foreign_user. Nothing is sent: the socket is closed at once.
    const std::function<int()> connect_once = [&socket_path] {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, socket_path.c_str(), sizeof addr.sun_path - 1);
        const int result = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        close(fd);
        return result == 0 ? 0 : 1;
    };
    const int code =
        testsupport::can_switch_users() ? testsupport::run_as_foreign_user(connect_once) : connect_once();
    ASSERT_EQ(code, 0) << "the foreign peer could not even connect";
    // For 1500 ms, no raise may follow the foreign connection.
    EXPECT_FALSE(first->wait_for_line("active main", 1500)) << first->out();
    ASSERT_EQ(chmod(runtime().c_str(), 0700), 0);  // private again, or the next start looks elsewhere

    // Only when the connection really came from another uid is our own uid still trusted, so only
    // then can a start of ours be expected to raise.
    if (testsupport::can_switch_users()) {
        // A start of our own still raises the window.
        expect_refused(program, "Quelvix4");
        EXPECT_TRUE(first->wait_for_line("active main", kStartMs)) << first->out();
    }
}

struct XdgCase {
    const char* what;
    mode_t mode;
    bool foreign_owner;
};

TEST_F(SingleInstanceTest, AnXdgRuntimeDirNotOursAloneIsPassedOverForTheFallback) {
    const std::string program = install("one", "Quelvix4");
    // There are two ways a runtime folder is not ours alone: it is writable by all, or another
    // user owns it.
    for (const XdgCase& c : {XdgCase{"mode 0777", 0777, false}, XdgCase{"another owner", 0700, true}}) {
        SCOPED_TRACE(c.what);
        // Giving the folder to another uid needs root; without root that case is skipped.
        if (c.foreign_owner && testsupport::root_needed_but_missing(c.what))
            continue;
        TempDir xdg;
        ASSERT_EQ(chmod(xdg.path().c_str(), c.mode), 0);
        if (c.foreign_owner) {
            ASSERT_EQ(chown(xdg.path().c_str(), kOtherUid, kOtherUid), 0);
        }
        // Overrides the fixture's XDG_RUNTIME_DIR for this pass of the loop only.
        ScopedEnv env("XDG_RUNTIME_DIR", xdg.path());

        auto first = start_first(program);
        // The server lands in the fallback, and nothing is made in the passed-over folder.
        EXPECT_TRUE(exists(fallback() + "/Quelvix4"));
        EXPECT_FALSE(exists(xdg.file("Quelvix4")));
        expect_refused(program, "Quelvix4");
        first->close_input();
        EXPECT_EQ(first->wait_exit(kStartMs), 0);
        EXPECT_EQ(without_qt_lines(first->err()), "");
        ASSERT_EQ(chown(xdg.path().c_str(), geteuid(), getegid()), 0);  // so it can be removed
    }
}

struct FallbackCase {
    const char* what;
    std::function<void(const std::string& fallback)> prepare;
    bool needs_root;
};

TEST_F(SingleInstanceTest, ARefusedFallbackLeavesTheProgramRunningWithoutAServer) {
    // There are three fallbacks the guard must refuse: a symbolic link to a private folder, a
    // folder of another owner, and a folder with mode 0755.
    const FallbackCase cases[] = {
        {"symbolic link",
         [](const std::string& p) {
             ASSERT_EQ(mkdir((p + "-real").c_str(), 0700), 0);
             ASSERT_EQ(symlink((p + "-real").c_str(), p.c_str()), 0);
         },
         false},
        {"another owner",
         [](const std::string& p) {
             ASSERT_EQ(mkdir(p.c_str(), 0700), 0);
             ASSERT_EQ(chown(p.c_str(), kOtherUid, kOtherUid), 0);
         },
         true},
        {"mode 0755",
         [](const std::string& p) {
             ASSERT_EQ(mkdir(p.c_str(), 0700), 0);
             ASSERT_EQ(chmod(p.c_str(), 0755), 0);
         },
         false},
    };
    const std::string program = install("one", "Quelvix4");
    // Not private, so the fallback is asked for (unset, Qt would make a folder of its own in /tmp).
    TempDir shared;
    // A mode of 0777 makes this runtime folder shared, so the guard turns to the fallback.
    ASSERT_EQ(chmod(shared.path().c_str(), 0777), 0);
    ScopedEnv env("XDG_RUNTIME_DIR", shared.path());
    for (const FallbackCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needs_root && testsupport::root_needed_but_missing(c.what))
            continue;
        // remove_all on a link removes only the link, so the "-real" target of the symlink case is
        // removed separately. Both are cleared so each case starts clean.
        std::filesystem::remove_all(fallback());
        std::filesystem::remove_all(fallback() + "-real");
        // Each case removes what the one before it left, then prepares the fallback for itself.
        c.prepare(fallback());
        // Each process must write exactly one line on standard error, and it must begin with this
        // text; the reason after ": " varies by case.
        const std::string line_start = "quelvix: not using the runtime folder " + fallback() + ": ";

        auto first = start(program);
        ASSERT_TRUE(first->wait_for_line("ready", kStartMs)) << first->out() << first->err();
        auto second = start(program);
        // With no server, the second start is not refused: it comes up ready beside the first.
        EXPECT_TRUE(second->wait_for_line("ready", kStartMs)) << second->out() << second->err();
        for (ChildProcess* p : {first.get(), second.get()}) {
            p->close_input();
            EXPECT_EQ(p->wait_exit(kStartMs), 0);
            const std::string ours = without_qt_lines(p->err());
            EXPECT_EQ(ours.rfind(line_start, 0), 0u) << p->err();
            // The refusal line is the only line left once the Qt lines are removed.
            EXPECT_EQ(std::count(ours.begin(), ours.end(), '\n'), 1) << p->err();
        }
        // No socket was made, whether in the refused folder or through the link's target.
        EXPECT_FALSE(exists(fallback() + "/Quelvix4"));
        EXPECT_FALSE(exists(fallback() + "-real/Quelvix4"));
    }
}

}  // namespace
