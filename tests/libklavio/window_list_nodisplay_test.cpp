// Without an X display, or with Qt on another platform, the window list stays empty and
// says why, once per listing.

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "ProcessExplorer.h"
#include "WinHelpers.h"
#include "support/captured_stream.h"
#include "support/scoped_env.h"

namespace {

using VirtualKeyboard::ProcessInfo;
using VirtualKeyboard::ProcessInfoList;

TEST(WindowListWithoutDisplay, DisplayUnset) {
    testsupport::ScopedEnv noDisplay("DISPLAY", std::nullopt);
    ProcessInfoList list{ProcessInfo{1, 2, QStringLiteral("kept"), QStringLiteral("kept")}};
    testsupport::CapturedStream out(1);
    WinHelpers::enumerateWindows(list);
    EXPECT_EQ(out.text(), "No window list: DISPLAY is not set\n");
    EXPECT_EQ(list.size(), 1u);
}

TEST(WindowListWithoutDisplay, DisplayThatCannotBeOpened) {
    testsupport::ScopedEnv badDisplay("DISPLAY", std::string(":4093"));
    ProcessInfoList list;
    testsupport::CapturedStream out(1);
    WinHelpers::enumerateWindows(list);
    EXPECT_EQ(out.text(), "No window list: cannot open the X display ':4093'\n");
    EXPECT_TRUE(list.empty());
}

TEST(WindowListWithoutDisplay, OffscreenQtPlatform) {
    testsupport::ScopedEnv platform("QT_QPA_PLATFORM", std::string("offscreen"));
    testsupport::ScopedEnv display("DISPLAY", std::string(":0"));
    int argc = 1;
    char name[] = "klavio_nodisplay_test";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    ProcessInfoList list;
    VirtualKeyboard::ProcessExplorer explorer;
    int signalsSeen = 0;
    QObject::connect(&explorer, &VirtualKeyboard::ProcessExplorer::appsAdded,
                     [&](ProcessInfoList&) { ++signalsSeen; });
    testsupport::CapturedStream out(1);
    WinHelpers::enumerateWindows(list);
    explorer.update();
    EXPECT_EQ(out.text(),
              "No window list: the Qt platform 'offscreen' is not xcb\n"
              "No window list: the Qt platform 'offscreen' is not xcb\n");
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(signalsSeen, 0);
}

}  // namespace
