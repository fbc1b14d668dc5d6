#pragma once
// The real main window (offscreen) on a fresh SQLite database of its own: the window opens the
// database of its working folder, so each test gets a temporary folder as working folder for
// the window's lifetime. The start must show no box.

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>

#include "QuelvixResources.h"
#include "app_Quelvix.h"
#include "support/captured_stream.h"
#include "support/modal_dialog_responder.h"
#include "support/temp_dir.h"

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        initQuelvixResources();
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        previousDir = here;
        ASSERT_EQ(chdir(dir.path().c_str()), 0);
        testsupport::ModalDialogResponder startBoxes;
        {
            testsupport::CapturedStream quiet(1);
            window = std::make_unique<app_Quelvix>();
        }
        ASSERT_TRUE(window->isDatabaseOpen());
        ASSERT_TRUE(startBoxes.boxes().empty());
    }
    void TearDown() override {
        {
            testsupport::CapturedStream quiet(1);
            window.reset();
        }
        ASSERT_EQ(chdir(previousDir.c_str()), 0);
    }

    // The window's widget of that object name; a missing one fails the test.
    template <typename T = QWidget>
    T* widget(const QString& name) {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // The window's working folder.
    QString folder() const { return QString::fromStdString(dir.path()); }

    testsupport::TempDir dir;
    std::string previousDir;
    std::unique_ptr<app_Quelvix> window;
};
