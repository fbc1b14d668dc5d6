#pragma once

// For the test programs that run against a real X server: a private Xvfb (optionally with
// openbox) started before anything else, then the Qt GUI application on it (the programs run
// with QT_QPA_PLATFORM=xcb). Both go at the end, the application first, so Qt never sees its
// server vanish.

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <memory>

#include "support/postgres_server.h"
#include "support/xvfb_server.h"

namespace klaviotest {

class X11Application : public ::testing::Environment {
public:
    explicit X11Application(bool windowManager) : windowManager_(windowManager) {}

    void SetUp() override {
        if (!testsupport::xvfb_available(windowManager_)) {
            if (testsupport::services_required())
                FAIL() << "Xvfb" << (windowManager_ ? " or openbox" : "") << " is not installed";
            GTEST_SKIP() << "Xvfb" << (windowManager_ ? " or openbox" : "") << " is not installed";
        }
        server_ = std::make_unique<testsupport::XvfbServer>(testsupport::XvfbServer::Options{windowManager_});
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
        ASSERT_EQ(QGuiApplication::platformName().toStdString(), "xcb") << "run with QT_QPA_PLATFORM=xcb";
    }
    void TearDown() override {
        app_.reset();
        server_.reset();
    }

private:
    bool windowManager_;
    int argc_ = 1;
    char name_[16] = "klavio_x11_test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<testsupport::XvfbServer> server_;
    std::unique_ptr<QGuiApplication> app_;
};

}  // namespace klaviotest
