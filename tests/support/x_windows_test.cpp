// The window look-ups of the X tests meet windows of other programs that vanish while they look
// (a splash closing, a program ending): such a window reads as gone, the test program goes on.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "support/x_windows.h"
#include "support/xvfb_server.h"

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>

namespace {

TEST(XWindows, AWindowThatVanishedReadsAsGone) {
    if (!testsupport::xvfb_available()) {
        if (std::getenv("QUELVIX_REQUIRE_SERVICES")) {
            FAIL() << "Xvfb is needed";
        }
        GTEST_SKIP() << "Xvfb missing";
    }
    testsupport::XvfbServer xvfb;
    testsupport::XWindows windows;

    // Another client's window, mapped and named, then destroyed.
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    const Window gone = XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 40, 40, 0, 0, 0);
    XStoreName(other, gone, "Vanishing");
    XMapWindow(other, gone);
    XSync(other, False);
    ASSERT_EQ(windows.titled("Vanishing").size(), 1u);
    XDestroyWindow(other, gone);
    XSync(other, False);
    XCloseDisplay(other);

    struct Case {
        const char* query;
        std::function<bool()> reads_as_gone;
    };
    const Case cases[] = {
        {"title", [&] { return windows.title(gone).empty(); }},
        {"process", [&] { return windows.process(gone) == 0; }},
        {"request_close", [&] { return !windows.request_close(gone); }},
        {"holds_focus", [&] { return !windows.holds_focus(gone); }},
        {"titled", [&] { return windows.titled("Vanishing").empty(); }},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.reads_as_gone()) << c.query;
    }
}

}  // namespace
