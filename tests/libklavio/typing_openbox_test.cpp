// Typing under a window manager (openbox): the target is activated through the manager, and a
// minimised target is brought back first.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "WinHelpers.h"
#include "support/key_recorder.h"
#include "x11_application.h"
#include "x11_helpers.h"

// Xlib last: its macros clash with Qt's headers.
#include <X11/Xlib.h>

namespace {

using klaviotest::eventually;
using klaviotest::keysAfterTyping;
using klaviotest::titled;
using klaviotest::typeInto;
using testsupport::KeyRecorder;
using VirtualKeyboard::ProcessInfo;
using VirtualKeyboard::ProcessInfoList;
using VirtualKeyboard::WrenchData;

// The initialiser runs at program start-up, so the environment is registered before any test runs.
const auto* const x11 = ::testing::AddGlobalTestEnvironment(new klaviotest::X11Application(true));

// What the X server says, read on a connection of the test's own.
int mapState(unsigned long window) {
    // Each query opens and closes its own display connection, so it reads the server's state at
    // that moment.
    Display* display = XOpenDisplay(nullptr);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    XCloseDisplay(display);
    return attributes.map_state;
}

unsigned long focusWindow() {
    Display* display = XOpenDisplay(nullptr);
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    XCloseDisplay(display);
    return focus;
}

// Filters the library's enumeration, which lists windows top first, down to the given windows. The
// result is their stacking order relative to each other.
std::vector<unsigned long> stackingOf(std::initializer_list<unsigned long> windows) {
    ProcessInfoList list;
    WinHelpers::enumerateWindows(list);
    std::vector<unsigned long> order;
    for (const ProcessInfo& info : list)
        for (unsigned long w : windows)
            if (info.windowHandle == w)
                order.push_back(w);
    return order;
}

// The other window opens last and is waited on until it has focus. Typing must therefore move to
// the target itself, and the other window must receive no key.
TEST(TypingWithWindowManager, ActivatesTheTargetThroughTheWindowManager) {
    KeyRecorder target(titled("Ergebnisse"));
    KeyRecorder other(titled("Other"));
    ASSERT_TRUE(eventually([&] { return focusWindow() == other.window(); }))
        << "openbox did not focus the new window";
    typeInto(target.window(), WrenchData{}, QStringLiteral("xyz"));
    EXPECT_EQ(keysAfterTyping(target, 3), (std::vector<std::string>{"x\tx", "y\ty", "z\tz"}));
    EXPECT_TRUE(other.keys().empty());
}

// The target is iconified and confirmed unmapped. restoreWindow must leave it viewable before any
// key is typed.
TEST(TypingWithWindowManager, MinimisedTargetIsRestoredThenTyped) {
    KeyRecorder target(titled("Ergebnisse"));
    target.command("iconify");
    ASSERT_TRUE(eventually([&] { return mapState(target.window()) == IsUnmapped; })) << "not minimised";
    ASSERT_TRUE(klaviotest::onPrivateDisplay());
    WinHelpers::restoreWindow(target.window());
    EXPECT_EQ(mapState(target.window()), IsViewable);
    typeInto(target.window(), WrenchData{}, QStringLiteral("abc"));
    EXPECT_EQ(keysAfterTyping(target, 3), (std::vector<std::string>{"a\ta", "b\tb", "c\tc"}));
}

TEST(TypingWithWindowManager, NormalWindowGetsNoRestore) {
    KeyRecorder lower(titled("lower"));
    KeyRecorder upper(titled("upper"));
    // Waits until upper has focus and is stacked above lower, so the checks below start from a
    // known arrangement.
    ASSERT_TRUE(eventually([&] {
        return focusWindow() == upper.window() &&
               stackingOf({lower.window(), upper.window()}) ==
                   std::vector<unsigned long>{upper.window(), lower.window()};
    }));
    // Restoring a window that is not minimised must neither move focus nor restack. Both are
    // checked again after 300 ms.
    WinHelpers::restoreWindow(lower.window());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(focusWindow(), upper.window());
    EXPECT_EQ(stackingOf({lower.window(), upper.window()}),
              (std::vector<unsigned long>{upper.window(), lower.window()}));
}

}  // namespace
