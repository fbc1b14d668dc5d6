#pragma once
// For test programs that show widgets on a real X server: a private Xvfb started before anything
// else, then the widget application on it (the programs run with QT_QPA_PLATFORM=xcb). Both go at
// the end, the application first, so Qt never sees its server vanish. A program adds one as its
// global test environment; the hooks run what it needs around the application: before it is
// built, once it stands, and once it is gone (before the server goes).

#include <gtest/gtest.h>

#include <QApplication>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "support/postgres_server.h"
#include "support/xvfb_server.h"

namespace testsupport {

class X11WidgetApplication : public ::testing::Environment {
public:
    struct Hooks {
        std::function<void()> beforeApplication;
        std::function<void()> applicationReady;
        std::function<void()> applicationGone;
    };

    explicit X11WidgetApplication(std::string programName, Hooks hooks = {}, XvfbServer::Options server = {})
        : name_(std::move(programName)), hooks_(std::move(hooks)), serverOptions_(server) {}

    void SetUp() override {
        if (!xvfb_available(serverOptions_.windowManager)) {
            if (services_required())
                FAIL() << "Xvfb is not installed";
            GTEST_SKIP() << "Xvfb is not installed";
        }
        server_ = std::make_unique<XvfbServer>(serverOptions_);
        if (hooks_.beforeApplication) {
            hooks_.beforeApplication();
        }
        argv_[0] = &name_[0];
        app_ = std::make_unique<QApplication>(argc_, argv_);
        ASSERT_EQ(QGuiApplication::platformName().toStdString(), "xcb") << "run with QT_QPA_PLATFORM=xcb";
        if (hooks_.applicationReady) {
            hooks_.applicationReady();
        }
    }
    void TearDown() override {
        app_.reset();
        if (hooks_.applicationGone) {
            hooks_.applicationGone();
        }
        server_.reset();
    }

private:
    std::string name_;
    Hooks hooks_;
    XvfbServer::Options serverOptions_;
    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
    std::unique_ptr<XvfbServer> server_;
    std::unique_ptr<QApplication> app_;
};

}  // namespace testsupport
