#pragma once

// For Qt test programs that need a real X server: the private server, then an empty working
// folder for the window's database, then a widget application on the server; they go in the
// opposite order. Added as the program's global test environment; the program runs with
// QT_QPA_PLATFORM=xcb.

#include <unistd.h>

#include <QApplication>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "QuelvixResources.h"
#include "support/postgres_server.h"
#include "support/temp_dir.h"
#include "support/xvfb_server.h"

namespace testsupport {

class X11Application : public ::testing::Environment {
public:
    explicit X11Application(std::string programName) : name_(std::move(programName)) {}

    void SetUp() override {
        if (!xvfb_available(false)) {
            if (services_required())
                FAIL() << "Xvfb is not installed";
            GTEST_SKIP() << "Xvfb is not installed";
        }
        server_ = std::make_unique<XvfbServer>(XvfbServer::Options{false});
        folder_ = std::make_unique<TempDir>();
        ASSERT_EQ(chdir(folder_->path().c_str()), 0);
        app_ = std::make_unique<QApplication>(argc_, argv_);
        ASSERT_EQ(QGuiApplication::platformName().toStdString(), "xcb") << "run with QT_QPA_PLATFORM=xcb";
        initQuelvixResources();
    }
    void TearDown() override {
        app_.reset();
        (void)chdir("/");
        folder_.reset();
        server_.reset();
    }

private:
    std::string name_;
    int argc_ = 1;
    char* argv_[2] = {&name_[0], nullptr};
    std::unique_ptr<XvfbServer> server_;
    std::unique_ptr<TempDir> folder_;
    std::unique_ptr<QApplication> app_;
};

}  // namespace testsupport
