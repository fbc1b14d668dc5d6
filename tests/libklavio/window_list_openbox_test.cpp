// Listing windows under a window manager (openbox): the manager's client list gives the
// clients' own windows, not its frames, in stacking order.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "WinHelpers.h"
#include "support/key_recorder.h"
#include "x11_application.h"

#include <X11/Xlib.h>

namespace {

using testsupport::KeyRecorder;
using VirtualKeyboard::ProcessInfo;
using VirtualKeyboard::ProcessInfoList;

// The environment is registered in this variable's initialiser, so it is in place before any test
// runs; true asks X11Application for a window manager as well as the X server.
const auto* const x11 = ::testing::AddGlobalTestEnvironment(new klaviotest::X11Application(true));

ProcessInfoList listWindows() {
    ProcessInfoList list;
    WinHelpers::enumerateWindows(list);
    return list;
}

// Keeps the listing's order, not the argument's: if the listing holds second, some other window,
// then first, the result is {second, first}. Windows not listed are left out, and a window listed
// twice appears twice.
std::vector<unsigned long> listedAmong(std::initializer_list<unsigned long> windows) {
    std::vector<unsigned long> order;
    for (const ProcessInfo& info : listWindows())
        for (unsigned long w : windows)
            if (info.windowHandle == w)
                order.push_back(w);
    return order;
}

// Polls every 20 ms for up to three seconds and returns true as soon as the condition holds; the
// deadline is tested only after a failed check.
bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// What the X server says about a window, read on a connection of the test's own.
int mapState(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    // Zero-initialised, so a failed lookup reads as map_state 0, which is IsUnmapped.
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    XCloseDisplay(display);
    return attributes.map_state;
}

KeyRecorder::Options titled(const std::string& title) {
    KeyRecorder::Options options;
    options.title = title;
    return options;
}

TEST(WindowListWithWindowManager, ListsTheClientWindowNotItsFrame) {
    KeyRecorder recorder(titled("Ergebnisse Köln"));
    // The manager adds a window to its client list only after handling its map, so listing at once
    // could miss it.
    ASSERT_TRUE(eventually([&] { return listedAmong({recorder.window()}).size() == 1; }));
    for (const ProcessInfo& info : listWindows()) {
        // Matching on the recorder's own handle proves the client window is listed rather than the
        // frame the manager wraps around it.
        if (info.windowHandle == recorder.window()) {
            EXPECT_EQ(info.processId, static_cast<quint32>(recorder.pid()));
            EXPECT_EQ(info.processName, QStringLiteral("klavio-key-recorder"));
            EXPECT_EQ(info.windowTitle, QString::fromUtf8("Ergebnisse Köln"));
        }
    }
}

TEST(WindowListWithWindowManager, MinimisedWindowStaysListed) {
    KeyRecorder recorder(titled("minimised"));
    ASSERT_TRUE(eventually([&] { return listedAmong({recorder.window()}).size() == 1; }));
    recorder.command("iconify");
    // Waits until the server reports the window unmapped, so the listing below sees a window that
    // is already minimised.
    ASSERT_TRUE(eventually([&] { return mapState(recorder.window()) == IsUnmapped; })) << "not minimised";
    EXPECT_EQ(listedAmong({recorder.window()}).size(), 1u);
}

TEST(WindowListWithWindowManager, TopOfTheStackFirst) {
    KeyRecorder first(titled("first"));
    KeyRecorder second(titled("second"));
    ASSERT_TRUE(eventually([&] { return listedAmong({first.window(), second.window()}).size() == 2; }));
    // The window created later starts on top, so it comes first.
    EXPECT_EQ(listedAmong({first.window(), second.window()}),
              (std::vector<unsigned long>{second.window(), first.window()}));
    first.command("map");  // raises it
    // The manager restacks asynchronously, so the new order is polled for rather than compared at
    // once.
    EXPECT_TRUE(eventually([&] {
        return listedAmong({first.window(), second.window()}) ==
               std::vector<unsigned long>{first.window(), second.window()};
    }));
}

}  // namespace
