#pragma once

// The real main window (offscreen) on a fresh SQLite database in a folder of its own, opened
// afresh for each window whatever ran before it in the process, and the way the window shows a
// wrench's direct-mode joint after a complete read: the device record in the window's state
// machine, both wrench stacks on the family's page, the display run with change tracking
// suppressed.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>
#include <QString>

#include <unistd.h>

#include <memory>
#include <string>

#include "QuelvixResources.h"
#include "app_Quelvix.h"
#include "support/captured_stream.h"
#include "support/device_record.h"
#include "support/modal_dialog_responder.h"
#include "support/temp_dir.h"
#include "window_database.h"

class Ui_MainWindow;

// What the tests reach of the window beyond its widgets.
struct app_QuelvixTestAccess {
    static Ui_MainWindow* form(app_Quelvix& w) { return w.ui; }
    static bool& suppressChangeTracking(app_Quelvix& w) { return w.suppressChangeTracking; }
    static bool wrenchSettingsModified(const app_Quelvix& w) { return w.wrenchSettingsModified; }
    static bool& wrenchSettingsModified(app_Quelvix& w) { return w.wrenchSettingsModified; }
    static bool& factoryResetPending(app_Quelvix& w) { return w.factoryResetPending; }
    static void clearWrenchSettingsModified(app_Quelvix& w) { w.wrenchSettingsModified = false; }
    static app::ConnectionsController* controller(app_Quelvix& w) { return w.connectionsController; }
    // What Save copies of the family pages into the device record before it writes the wrench.
    static void writeBack(app_Quelvix& w) {
        w.writeWrenchParams();
        w.writeDirectJoint();
    }
};

namespace directtest {

using Access = app_QuelvixTestAccess;

// The family page of a device type code (0 is also the page without a wrench). STAND-IN for
// the page choice of the window's device-data handling, which runs before the display.
inline int familyPage(int typeCode) {
    switch (typeCode) {
        case 24:
            return 1;
        case 18:
        case 19:
            return 2;
        case 3:
            return 3;
        case 96:
            return 4;
        default:
            return 0;
    }
}

// Runs the display as the device-data handling does, on the record the state machine holds.
// Nothing the display does counts as a change of the wrench settings (edits a test made before
// are forgotten, as a new read forgets them).
inline void displayAsAfterARead(app_Quelvix& window, int typeCode) {
    const int page = familyPage(typeCode);
    Access::clearWrenchSettingsModified(window);
    window.findChild<QStackedWidget*>(QStringLiteral("stk_DirectSettingsDisplay"))->setCurrentIndex(page);
    window.findChild<QStackedWidget*>(QStringLiteral("stk_WrenchParametersDisplay"))->setCurrentIndex(page);
    Access::suppressChangeTracking(window) = true;
    window.displayDirectSettings(true);
    EXPECT_FALSE(Access::wrenchSettingsModified(window)) << "showing the wrench marked its settings changed";
    Access::suppressChangeTracking(window) = false;
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        initQuelvixResources();
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        previousDir = here;
        // The window opens the database of its working folder.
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
        WindowDatabase::windowClosed();
        ASSERT_EQ(chdir(previousDir.c_str()), 0);
    }

    template <typename T>
    T* widget(const QString& name) {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // Puts the record into the window's state machine and shows it.
    void show(const testsupport::DeviceRecord& record) {
        testsupport::putDeviceRecord(window->machine(), record);
        displayAsAfterARead(*window, record.typeCode);
    }

    // What a widget shows, as one text: a label's text, a spin box's value, a combo's current
    // entry number.
    QString shown(const QString& name) {
        QWidget* w = window->findChild<QWidget*>(name);
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->text();
        if (auto* box = qobject_cast<QDoubleSpinBox*>(w))
            return QString::number(box->value());
        if (auto* box = qobject_cast<QSpinBox*>(w))
            return QString::number(box->value());
        if (auto* combo = qobject_cast<QComboBox*>(w))
            return QString::number(combo->currentIndex());
        ADD_FAILURE() << "no shown value for " << name.toStdString();
        return QString();
    }

    testsupport::TempDir dir;
    WindowDatabase database{dir.file("registry.ini")};
    std::string previousDir;
    std::unique_ptr<app_Quelvix> window;
};

}  // namespace directtest
