#pragma once

// Small helpers of the tests that run real clients on the private X server.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "WinHelpers.h"
#include "support/captured_stream.h"
#include "support/key_recorder.h"
#include "support/xvfb_server.h"

namespace klaviotest {

inline testsupport::KeyRecorder::Options titled(const std::string& title) {
    testsupport::KeyRecorder::Options options;
    options.title = title;
    return options;
}

// Waits for a condition that depends on the X server or another client catching up.
inline bool eventually(const std::function<bool()>& condition,
                       std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Keys may still be on their way: waits until `count` arrived, then a little longer so that
// a key too many shows too.
inline std::vector<std::string> keysAfterTyping(const testsupport::KeyRecorder& recorder, std::size_t count) {
    eventually([&] { return recorder.keys().size() >= count; });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return recorder.keys();
}

// Keys are typed only on a display this test program started.
inline bool onPrivateDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && testsupport::is_private_display(display);
}

// Lists the windows (as the dialog does before a transfer, unless told not to), then types;
// returns stdout.
inline std::string typeInto(unsigned long window, const VirtualKeyboard::WrenchData& data,
                            const QString& formatTemplate, bool listFirst = true) {
    if (!onPrivateDisplay()) {
        ADD_FAILURE() << "refusing to type on a display this test did not start";
        return std::string();
    }
    if (listFirst) {
        VirtualKeyboard::ProcessInfoList list;
        WinHelpers::enumerateWindows(list);
    }
    testsupport::CapturedStream out(1);
    WinHelpers::sendToWindow(data, formatTemplate, static_cast<WinHelpers::WindowHandle>(window), 0);
    return out.text();
}

}  // namespace klaviotest
