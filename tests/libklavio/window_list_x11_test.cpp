// Listing real windows of another process on a private X server without a window manager:
// the root's children are the clients' top-level windows.

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "ProcessExplorer.h"
#include "WinHelpers.h"
#include "qt_helpers.h"
#include "support/captured_stream.h"
#include "support/key_recorder.h"
#include "support/temp_dir.h"
#include "x11/X11Session.h"
#include "x11_application.h"

namespace {

using klaviotest::u;

using testsupport::KeyRecorder;
using VirtualKeyboard::ProcessExplorer;
using VirtualKeyboard::ProcessInfo;
using VirtualKeyboard::ProcessInfoList;

// false asks X11Application for Xvfb alone, without a window manager.
const auto* const x11 = ::testing::AddGlobalTestEnvironment(new klaviotest::X11Application(false));

ProcessInfoList listWindows() {
    ProcessInfoList list;
    WinHelpers::enumerateWindows(list);
    return list;
}

// Each call enumerates afresh and returns the first entry with that handle, or nullopt if the
// window is not listed.
std::optional<ProcessInfo> listed(unsigned long window) {
    for (const ProcessInfo& info : listWindows())
        if (info.windowHandle == window)
            return info;
    return std::nullopt;
}

KeyRecorder::Options titled(const std::string& title) {
    KeyRecorder::Options options;
    options.title = title;
    return options;
}

// Waits up to two seconds for a condition that depends on the X server catching up.
bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// The title holds a non-ASCII character, so it must come back decoded as UTF-8.
TEST(WindowList, ListsAnotherProcessWindowWithPidNameAndTitle) {
    KeyRecorder recorder(titled("Ergebnisse Köln"));
    const std::optional<ProcessInfo> info = listed(recorder.window());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->processId, static_cast<quint32>(recorder.pid()));
    EXPECT_EQ(info->processName, u("klavio-key-recorder"));
    EXPECT_EQ(info->windowTitle, u("Ergebnisse Köln"));
}

TEST(WindowList, AppendsWithoutClearing) {
    KeyRecorder recorder(titled("Results"));
    // The entry is placed before enumerating; it must stay at the front with at least the
    // recorder's window appended after it.
    ProcessInfoList list{ProcessInfo{1, 2, u("kept"), u("kept")}};
    WinHelpers::enumerateWindows(list);
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list.front().processName, u("kept"));
}

TEST(WindowList, ExplorerReportsRetitleAndClose) {
    KeyRecorder recorder(titled("Ergebnisse Köln"));
    ProcessExplorer explorer;
    std::vector<std::string> log;
    auto keep = [&log](const char* signal) {
        // Each slot logs one line per entry, "signal handle title", so the log shows which signal
        // reported which window and with what title.
        return [&log, signal](ProcessInfoList& list) {
            for (const ProcessInfo& info : list)
                log.push_back(std::string(signal) + " " + std::to_string(info.windowHandle) + " " +
                              info.windowTitle.toStdString());
        };
    };
    QObject::connect(&explorer, &ProcessExplorer::appsAdded, keep("added"));
    QObject::connect(&explorer, &ProcessExplorer::appsUpdated, keep("updated"));
    QObject::connect(&explorer, &ProcessExplorer::appsRemoved, keep("removed"));
    const std::string id = std::to_string(recorder.window());

    explorer.update();
    // Exactly one line, so the recorder's window is the only one reported as new on the private
    // server.
    EXPECT_EQ(log, std::vector<std::string>{"added " + id + " Ergebnisse Köln"});

    log.clear();
    recorder.command("title Ergebnisse Bonn");
    explorer.update();
    // A changed title on a known window is reported through appsUpdated, not as a removal and
    // addition.
    EXPECT_EQ(log, std::vector<std::string>{"updated " + id + " Ergebnisse Bonn"});

    log.clear();
    recorder.kill();
    // The window goes only once the server has noticed its client is gone, so update is repeated
    // until something is logged.
    EXPECT_TRUE(eventually([&] {
        explorer.update();
        return !log.empty();
    }));
    // The removed entry carries the title last seen, "Bonn".
    EXPECT_EQ(log, std::vector<std::string>{"removed " + id + " Ergebnisse Bonn"});
}

TEST(WindowList, UntitledWindowIsNotListed) {
    // Options{} leaves the title unset; the titled window beside the two untitled ones shows the
    // listing itself is not empty.
    KeyRecorder untitled(KeyRecorder::Options{});
    KeyRecorder emptyTitle(titled(""));
    KeyRecorder visible(titled("visible"));
    EXPECT_TRUE(listed(visible.window()));
    EXPECT_FALSE(listed(untitled.window()));
    EXPECT_FALSE(listed(emptyTitle.window()));
}

TEST(WindowList, WithdrawnOrDestroyedWindowIsNotListed) {
    KeyRecorder withdrawn(titled("withdrawn"));
    KeyRecorder destroyed(titled("destroyed"));
    // Both are asserted listed first, so their absence afterwards comes from the withdraw and
    // destroy commands.
    ASSERT_TRUE(listed(withdrawn.window()));
    ASSERT_TRUE(listed(destroyed.window()));
    withdrawn.command("withdraw");
    destroyed.command("destroy");
    EXPECT_FALSE(listed(withdrawn.window()));
    EXPECT_FALSE(listed(destroyed.window()));
}

// name labels the generated test, bytes is the raw title the recorder sets, wmNameOnly goes to the
// recorder's option of that name, and expected is the decoded title.
struct TitleCase {
    const char* name;
    std::string bytes;
    bool wmNameOnly;
    QString expected;
};

// gtest prints a case by its name instead of dumping its bytes.
void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << c.name;
}

class Titles : public ::testing::TestWithParam<TitleCase> {};

TEST_P(Titles, AreCutAndDecoded) {
    KeyRecorder::Options options = titled(GetParam().bytes);
    options.wmNameOnly = GetParam().wmNameOnly;
    KeyRecorder recorder(options);
    const std::optional<ProcessInfo> info = listed(recorder.window());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->windowTitle, GetParam().expected);
}

QString repeated(const char* utf8, int times) {
    QString s;
    for (int i = 0; i < times; ++i) s += u(utf8);
    return s;
}

std::string repeatedBytes(const char* utf8, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += utf8;
    return s;
}

// The 600 'a' bytes are cut to their first 511. For "ö", 300 copies are 600 bytes; 511 bytes hold
// 255 whole characters (510 bytes) and one lead byte. In the third case the literal is split
// because "\xFEcd" would be read as a single hex escape; \xFF and \xFE each decode to one
// replacement character.
INSTANTIATE_TEST_SUITE_P(
    Cases, Titles,
    ::testing::Values(TitleCase{"ascii_600_bytes_cut_at_511", std::string(600, 'a'), false,
                                QString(511, QLatin1Char('a'))},
                      // 255 two-byte characters, then the first byte of the 256th: one replacement character.
                      TitleCase{"utf8_cut_inside_a_character", repeatedBytes("ö", 300), false,
                                repeated("ö", 255) + QChar(0xFFFD)},
                      TitleCase{"invalid_utf8_in_wm_name",
                                "Ab\xFF\xFE"
                                "cd",
                                true, u("Ab") + QChar(0xFFFD) + QChar(0xFFFD) + u("cd")},
                      TitleCase{"utf8_in_wm_name", "Ergebnisse Köln", true, u("Ergebnisse Köln")}),
    [](const ::testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });

// A window that does not name its pid: the X server knows which client made it.
TEST(WindowList, PidWithoutNetWmPidComesFromTheServer) {
    KeyRecorder::Options options = titled("no pid");
    options.setPid = false;
    KeyRecorder recorder(options);
    const std::optional<ProcessInfo> info = listed(recorder.window());
    ASSERT_TRUE(info);
    // The pid must still be the recorder's, so it can only come from the server's record of the
    // client.
    EXPECT_EQ(info->processId, static_cast<quint32>(recorder.pid()));
    EXPECT_EQ(info->processName, u("klavio-key-recorder"));
}

TEST(WindowList, PidUnknownWithoutServerLookup) {
    KeyRecorder::Options options = titled("no pid");
    options.setPid = false;
    KeyRecorder recorder(options);
    WinHelpers::x11::setServerPidLookupEnabled(false);
    const std::optional<ProcessInfo> info = listed(recorder.window());
    // Re-enabled before the ASSERT, because a failing ASSERT returns from the test and would leave
    // the lookup off for every later test.
    WinHelpers::x11::setServerPidLookupEnabled(true);
    ASSERT_TRUE(info);
    // With no pid from either source the id is 0 and the name empty, yet the window is still
    // listed with its title.
    EXPECT_EQ(info->processId, 0u);
    EXPECT_EQ(info->processName, QString());
    EXPECT_EQ(info->windowTitle, u("no pid"));
}

// Without a window manager the last mapped window is on top.
TEST(WindowList, TopOfTheStackFirst) {
    KeyRecorder lower(titled("lower"));
    KeyRecorder upper(titled("upper"));
    const ProcessInfoList list = listWindows();
    std::vector<unsigned long> order;
    // Filtering keeps the listing's order, so the result compares the two windows' stacking
    // directly.
    for (const ProcessInfo& info : list)
        if (info.windowHandle == lower.window() || info.windowHandle == upper.window())
            order.push_back(info.windowHandle);
    EXPECT_EQ(order, (std::vector<unsigned long>{upper.window(), lower.window()}));
}

// The four processes of the desktop itself are never listed; the names are compared by the
// user's collation, so another case is another name.
TEST(WindowList, SystemComponentsAreNotListed) {
    testsupport::TempDir dir;
    // "Explorer.EXE" is excluded but "explorer.exe" is listed, so case counts; "Explorer.EXE.bak"
    // is listed, so the whole name is compared, not its start.
    const struct {
        const char* processName;
        bool listed;
    } cases[] = {
        {"Explorer.EXE", false},       {"ApplicationFrameHost.exe", false},
        {"SystemSettings.exe", false}, {"TextInputHost.exe", false},
        {"explorer.exe", true},        {"Explorer.EXE.bak", true},
    };
    for (const auto& c : cases) {
        // Each case runs a copy of the recorder program under the case's name, so only the process
        // name differs; owner_all makes the copy executable.
        const std::string copy = dir.file(c.processName);
        std::filesystem::copy_file(KeyRecorder::program(), copy);
        std::filesystem::permissions(copy, std::filesystem::perms::owner_all);
        KeyRecorder::Options options = titled("component");
        options.program = copy;
        KeyRecorder recorder(options);
        // This first confirms that the reported name is exactly the file name, so the listing
        // result depends on the name alone.
        EXPECT_EQ(WinHelpers::getProcessName(static_cast<unsigned long>(recorder.pid())), u(c.processName));
        EXPECT_EQ(listed(recorder.window()).has_value(), c.listed) << c.processName;
    }
}

TEST(WindowList, WritesNothingWhenAllIsWell) {
    KeyRecorder recorder(titled("quiet"));
    // The recorder exists first so the listing has a window to report; anything written to stdout
    // while listing fails the test.
    testsupport::CapturedStream out(1);
    listWindows();
    EXPECT_EQ(out.text(), "");
}

TEST(ProcessName, OfAnotherProcessAndOfNone) {
    KeyRecorder recorder(titled("name"));
    EXPECT_EQ(WinHelpers::getProcessName(static_cast<unsigned long>(recorder.pid())),
              u("klavio-key-recorder"));
    // Pid 0 gives an empty name rather than an error.
    EXPECT_EQ(WinHelpers::getProcessName(0), QString());
    EXPECT_EQ(WinHelpers::getProcessName(4194305), QString());  // above the kernel's pid limit
}

}  // namespace
