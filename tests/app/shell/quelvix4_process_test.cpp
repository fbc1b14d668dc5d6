// Quelvix4 as a user runs it: the real program on a private X server with a window manager,
// each case in a folder of its own (working folder, home, temporary and runtime folders), closed
// through its window's close request.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "namedevent/named_event.h"
#include "store/Schema.h"
#include "support/elapsed.h"
#include "support/program_run.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/x_windows.h"
#include "support/xvfb_server.h"

namespace {

namespace fs = std::filesystem;
using testsupport::eventually;
using Clock = std::chrono::steady_clock;
using testsupport::ProgramRun;
using testsupport::XWindow;

// Generous: a sanitised Qt program on a loaded machine may take long to come up or go.
constexpr int kStartMs = 60000;
// Bounds each wait for a window to close, a program to end or focus to move.
constexpr int kEndMs = 60000;
// The least time between start and the main window when the launcher option is recognised.
constexpr auto kLauncherPause = std::chrono::seconds(3);

// A mapped main window's title: a revision of eight lowercase hex digits or "(not tracked)";
// message boxes do not match it.
const std::regex kMainTitle(R"(^Quelvix 4\.0 Rev\. ([0-9a-f]{8}|\(not tracked\))$)");

// The digests the program printed while it recognised the schema, in order.
std::vector<std::string> schema_digests(const std::string& out) {
    // Built once; the group takes the 32 hex digits after each report.
    static const std::regex line("md5 calculated to:([0-9a-f]{32})");
    std::vector<std::string> found;
    // Every match in the output's order, so the last one is the digest the database ended with.
    for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it) {
        found.push_back((*it)[1]);
    }
    return found;
}

std::string current_schema_digest() {
    // The last known schema version is taken as the current one.
    return QXlib::KnownSchemaVersions().back().digest;
}

void expect_no_sanitizer_report(const std::string& err) {
    // Reports from the address and leak sanitizers and from undefined-behaviour checks ("runtime
    // error:"); each one found fails with the whole error output.
    for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error:"}) {
        EXPECT_EQ(err.find(report), std::string::npos) << err;
    }
}

// Position of the whole line in out, npos when it is not there.
std::size_t line_at(const std::string& out, const std::string& line) {
    // Each occurrence is tried until one fills a whole line: in "Quit pressed twice\nQuit
    // pressed\n" the one at 0 is followed by a blank, the one at 19 sits between two newlines and
    // is returned.
    for (std::size_t at = out.find(line); at != std::string::npos; at = out.find(line, at + 1)) {
        const bool starts = at == 0 || out[at - 1] == '\n';
        const bool ends = at + line.size() == out.size() || out[at + line.size()] == '\n';
        if (starts && ends) {
            return at;
        }
    }
    return std::string::npos;
}

class Quelvix4Test : public ::testing::Test {
protected:
    // One server and window helper serve every case of the suite; without Xvfb both stay null and
    // SetUp skips or fails each case.
    static void SetUpTestSuite() {
        if (testsupport::xvfb_available(true)) {
            xvfb_ = new testsupport::XvfbServer(testsupport::XvfbServer::Options{true});
            windows_ = new testsupport::XWindows;
        }
    }
    static void TearDownTestSuite() {
        // Taken down in the reverse order of their making.
        delete windows_;
        windows_ = nullptr;
        delete xvfb_;
        xvfb_ = nullptr;
    }

    void SetUp() override {
        if (!xvfb_) {
            // Set, this turns the missing server into a failure instead of a skip.
            if (std::getenv("QUELVIX_REQUIRE_SERVICES")) {
                FAIL() << "Xvfb and openbox are needed";
            }
            GTEST_SKIP() << "Xvfb or openbox missing";
        }
        fs::create_directory(work());
        // Home, temporary and runtime folders all lie under this case's own folder.
        env_ = testsupport::session_environment(dir_.path());
        env_["QT_QPA_PLATFORM"] = "xcb";
        // No registry entry: the database is the one in the working folder.
        env_["QUELVIX_REGISTRY"] = dir_.file("no-registry.ini");
        // Our own side of the splash handshake looks into the same runtime folder.
        runtime_env_ = std::make_unique<testsupport::ScopedEnv>("XDG_RUNTIME_DIR", env_["XDG_RUNTIME_DIR"]);
    }

    std::string work() const { return dir_.file("work"); }
    std::string database() const { return dir_.file("work/quelvix4.db"); }

    std::unique_ptr<ProgramRun> start(const std::vector<std::string>& args = {}) {
        // Each run gets a folder run-1, run-2 and so on, so two runs in one case keep their output
        // apart.
        return std::make_unique<ProgramRun>(QUELVIX4, args, work(), env_,
                                            dir_.file("run-" + std::to_string(++runs_)));
    }

    // The program's main window once it is mapped, or 0.
    static XWindow main_window_now(const ProgramRun& run) {
        // 0 while the program has no mapped window of that title, as when only a box is up.
        for (XWindow window : windows_->of_process(run.pid())) {
            if (std::regex_match(windows_->title(window), kMainTitle)) {
                return window;
            }
        }
        return 0;
    }
    static XWindow main_window(const ProgramRun& run) {
        XWindow found = 0;
        // Retries until the window is found or kStartMs pass; on time-out found stays 0 for the
        // caller to assert on.
        eventually([&] { return (found = main_window_now(run)) != 0; }, kStartMs);
        return found;
    }

    // Closes the window as the user does and waits for the program's end; its exit code.
    static std::optional<int> close(ProgramRun& run, XWindow window) {
        // wait_exit gives no value when the program is still running after kEndMs.
        EXPECT_TRUE(windows_->request_close(window));
        return run.wait_exit(kEndMs);
    }

    static testsupport::XvfbServer* xvfb_;
    static testsupport::XWindows* windows_;
    testsupport::TempDir dir_;
    std::map<std::string, std::string> env_;
    std::unique_ptr<testsupport::ScopedEnv> runtime_env_;
    int runs_ = 0;
};

testsupport::XvfbServer* Quelvix4Test::xvfb_ = nullptr;
testsupport::XWindows* Quelvix4Test::windows_ = nullptr;

TEST_F(Quelvix4Test, FreshStartMakesTheDatabaseAndAClosedWindowEndsTheProgramCleanly) {
    auto first = start();
    const XWindow window = main_window(*first);
    // Output and errors come with the failure to show why no window came up.
    ASSERT_NE(window, 0u) << first->out() << first->err();
    EXPECT_TRUE(fs::exists(database()));

    EXPECT_EQ(close(*first, window), 0) << first->err();
    const std::string out = first->out();
    const std::size_t quit = line_at(out, "Quit pressed");
    const std::size_t destroying = line_at(out, "Destroying QXlib");
    const std::size_t program_exit = line_at(out, "Programm exit");
    ASSERT_NE(quit, std::string::npos) << out;
    ASSERT_NE(destroying, std::string::npos) << out;
    ASSERT_NE(program_exit, std::string::npos) << out;
    // The program's own lines must come in this order: the close, then the library's end, then the
    // exit.
    EXPECT_LT(quit, destroying);
    EXPECT_LT(destroying, program_exit);
    expect_no_sanitizer_report(first->err());
    // An empty file brought up to the current schema.
    const std::vector<std::string> digests = schema_digests(out);
    ASSERT_FALSE(digests.empty()) << out;
    // Whatever steps the empty file went through, the last digest reported is the current
    // schema's.
    EXPECT_EQ(digests.back(), current_schema_digest());

    // The second start finds the same database, current as it is.
    auto second = start();
    const XWindow again = main_window(*second);
    ASSERT_NE(again, 0u) << second->out() << second->err();
    // Exactly one digest, the current one: a current database goes through no further step.
    EXPECT_EQ(schema_digests(second->out()), std::vector<std::string>{current_schema_digest()});
    EXPECT_EQ(close(*second, again), 0);
    expect_no_sanitizer_report(second->err());
}

TEST_F(Quelvix4Test, ASecondStartLeavesAndBringsTheFirstWindowForward) {
    auto first = start();
    const XWindow window = main_window(*first);
    ASSERT_NE(window, 0u) << first->out() << first->err();
    // Focus is moved off the first window so its coming forward can be seen.
    windows_->take_focus();
    ASSERT_TRUE(eventually([&] { return !windows_->holds_focus(window); }, kEndMs));

    auto second = start();
    EXPECT_EQ(second->wait_exit(kEndMs), 0);
    EXPECT_EQ(second->err(), "Quelvix4 already running.\n");
    EXPECT_EQ(second->out(), "Programm exit\n");
    EXPECT_TRUE(eventually([&] { return windows_->holds_focus(window); }, kEndMs))
        << "the first window did not come forward";
    // The first program opens no second window in answer.
    EXPECT_EQ(windows_->of_process(first->pid()).size(), 1u);

    EXPECT_EQ(close(*first, window), 0);
}

struct LauncherOptionCase {
    const char* label;
    std::vector<std::string> args;
    bool recognised;
};

void PrintTo(const LauncherOptionCase& c, std::ostream* out) {
    *out << c.label;
}

class LauncherOptionTest : public Quelvix4Test, public ::testing::WithParamInterface<LauncherOptionCase> {};

TEST_P(LauncherOptionTest, PausesAndSignalsTheSplashOnlyForTheExactOption) {
    // We play the launcher: its event exists before the program starts.
    auto splash = namedevent::NamedEvent::open_or_create("CloseSplashScreenEvent",
                                                         namedevent::NamedEvent::Reset::Manual);
    ASSERT_NE(splash, nullptr);
    // The event must be new, made by this case in its private runtime folder, not left by an
    // earlier run.
    ASSERT_FALSE(splash->existed());

    // Timed from before the start, so a window before kLauncherPause shows the pause was not kept.
    const auto started = Clock::now();
    auto run = start(GetParam().args);
    XWindow window = 0;
    ASSERT_TRUE(eventually([&] { return (window = main_window_now(*run)) != 0; }, kStartMs))
        << run->out() << run->err();
    const auto shown_after = Clock::now() - started;
    // The window is shown only after the program has signalled: by now the byte is here.
    EXPECT_EQ(splash->signalled(), GetParam().recognised);
    if (GetParam().recognised) {
        EXPECT_GE(shown_after, kLauncherPause);
    }
    EXPECT_EQ(close(*run, window), 0);
    // Closing the program must not change the event's state.
    EXPECT_EQ(splash->signalled(), GetParam().recognised);
}

INSTANTIATE_TEST_SUITE_P(Arguments, LauncherOptionTest,
                         ::testing::Values(LauncherOptionCase{"Alone", {"-k"}, true},
                                           LauncherOptionCase{"AmongOthers", {"first", "-k", "last"}, true},
                                           LauncherOptionCase{"UpperCase", {"-K"}, false},
                                           LauncherOptionCase{"Longer", {"-kk"}, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(Quelvix4Test, ADatabaseOfAnotherSchemaIsReportedAndLeftAlone) {
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(database().c_str(), &db), SQLITE_OK);
        // A table the program does not know, so the file's schema matches none it knows.
        ASSERT_EQ(sqlite3_exec(
                      db, "create table foreign_things (x integer); insert into foreign_things values (7);",
                      nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    // The whole file, to show afterwards that not a byte was changed.
    const std::string before = testsupport::read_file(database());

    auto run = start();
    std::vector<XWindow> boxes;
    ASSERT_TRUE(eventually([&] { return !(boxes = windows_->titled("Unbekanntes Datenbankschema")).empty(); },
                           kStartMs))
        << run->out() << run->err();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(windows_->process(boxes[0]), run->pid());
    // The box must come up instead of the main window, not beside it.
    EXPECT_EQ(main_window_now(*run), 0u) << "the main window came up without its database";

    const std::optional<int> exit_code = close(*run, boxes[0]);
    ASSERT_TRUE(exit_code.has_value()) << "still running after the box was closed";
    // Closing the box ends the program with an exit code above 0 and the file as it was, yet it
    // still prints its exit line.
    EXPECT_GT(*exit_code, 0);
    EXPECT_EQ(testsupport::read_file(database()), before);
    EXPECT_NE(line_at(run->out(), "Programm exit"), std::string::npos) << run->out();
    expect_no_sanitizer_report(run->err());
}

}  // namespace
