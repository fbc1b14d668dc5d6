#pragma once
// The real main window in the test's own process, on a fresh SQLite database: the window opens
// the database of its working folder, so each test runs in a temporary folder of its own. The
// window's chatter on standard output is kept out of the test log.

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

#include <unistd.h>

#include <memory>
#include <string>

#include "QuelvixResources.h"
#include "app_Quelvix.h"
#include "support/captured_stream.h"
#include "support/modal_dialog_responder.h"
#include "support/temp_dir.h"

namespace testsupport {

class MainWindowOnTempDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        initQuelvixResources();
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        previousDir = here;
        ASSERT_EQ(chdir(dir.path().c_str()), 0);
        ModalDialogResponder startBoxes;
        {
            CapturedStream quiet(1);
            window = std::make_unique<app_Quelvix>();
        }
        ASSERT_TRUE(window->isDatabaseOpen());
        ASSERT_TRUE(startBoxes.boxes().empty());
    }
    void TearDown() override {
        {
            CapturedStream quiet(1);
            window.reset();
        }
        ASSERT_EQ(chdir(previousDir.c_str()), 0);
    }

    template <typename T>
    T* widget(const char* name) {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString folder() const { return QString::fromStdString(dir.path()); }

    TempDir dir;
    std::string previousDir;
    std::unique_ptr<app_Quelvix> window;
};

}  // namespace testsupport
