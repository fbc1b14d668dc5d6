// The keystroke transfer end to end on a private X server: the main window with its connection
// controller reads a simulated 847 wrench behind an FTDI adapter on a pseudo-terminal; the
// transfer dialog opened from the data page stores a profile in the window's database, picks the
// key recorder's window and switches the transfer on; a live result of the wrench is typed into
// the recorder; closing the dialog switches the wrench's result polling off again.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ConnectionTypes.h"
#include "QuelvixResources.h"
#include "app_Quelvix.h"
#include "qxlib/statemachine/driver847_fixture.h"
#include "support/captured_stream.h"
#include "support/fake_usb.h"
#include "support/key_recorder.h"
#include "support/modal_dialog_responder.h"
#include "support/temp_dir.h"
#include "support/x11_widget_application.h"
#include "wrenchlink/link_fixture.h"

namespace {

using testsupport::KeyRecorder;

// The private server, then an empty working folder for the window's database, then a widget
// application on the server; they go in the opposite order.
std::unique_ptr<testsupport::TempDir> workingFolder;

const auto* const x11 = ::testing::AddGlobalTestEnvironment(new testsupport::X11WidgetApplication(
    "keystroke_transfer_x11_test", {[] {
                                         workingFolder = std::make_unique<testsupport::TempDir>();
                                         ASSERT_EQ(chdir(workingFolder->path().c_str()), 0);
                                     },
                                     [] { initQuelvixResources(); },
                                     [] {
                                         (void)chdir("/");
                                         workingFolder.reset();
                                     }}));

bool waitFor(const std::function<bool()>& condition, int ms = 30000) {
    return QTest::qWaitFor(condition, ms);
}

QWidget* dialogWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("VirtualKeyboardDialog") && w->isVisible())
            return w;
    return nullptr;
}

template <typename T>
T* widget(const char* name) {
    QWidget* dialog = dialogWindow();
    return dialog != nullptr ? dialog->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

int rowOfWindow(unsigned long window) {
    auto* table = widget<QTableWidget>("tblActiveApps");
    for (int row = 0; table != nullptr && row < table->rowCount(); ++row)
        if (table->item(row, 3) != nullptr && table->item(row, 3)->data(Qt::UserRole).toULongLong() == window)
            return row;
    return -1;
}

void clickRow(QTableWidget* table, int row) {
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(table->item(row, 0)).center());
}

std::string typedText(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) text += key.substr(key.find('\t') + 1);
    return text;
}

// The rows of the profiles table as "name|template".
std::vector<std::string> storedProfiles() {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open("quelvix4.db", &db) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "select name||'|'||coalesce(format_template,'') from virtkeyb_profiles",
                               -1, &select, nullptr) == SQLITE_OK) {
            while (sqlite3_step(select) == SQLITE_ROW)
                rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return rows;
}

// The example 847 wrench on its pty behind an FTDI adapter, with what it received.
struct Wrench {
    Wrench() {
        sim::DeviceInfo info;
        info.type_code = 20;
        info.serial_number = drv847::kSerial;
        info.firmware_version = {0, 8, 2, 0};
        pty = std::make_unique<wltest::WrenchOnPty>(info);
        family = std::make_unique<sim::Family847>(pty->wrench, drv847::example());
        adapters.add(pty->path(), "FT012345");
    }
    ~Wrench() {
        pty.reset();
        family.reset();
    }
    int sent(uint8_t command) const {
        int n = 0;
        for (const sim::Telegram& t : pty->wrench.received()) n += t.command == command ? 1 : 0;
        return n;
    }
    // Information requests (pings and keep-alives) since the last telegram with this command.
    int infoRequestsSince(uint8_t command) const {
        int n = 0;
        for (const sim::Telegram& t : pty->wrench.received()) {
            if (t.command == command)
                n = 0;
            n += t.command == sim::Family847::kInfo ? 1 : 0;
        }
        return n;
    }
    void offer(uint32_t id, int32_t torque) {
        sim::w847::LastResult result = drv847::example().last_result;
        result.id = id;
        result.torque = torque;
        result.target_torque = torque;
        result.unit = 0;  // N·m
        family->set_last_result(result);
    }

    wltest::FtdiAdapters adapters;
    wltest::ComPorts ports;    // no COM port leads anywhere
    testsupport::FakeUsb usb;  // no USB device either
    std::unique_ptr<wltest::WrenchOnPty> pty;
    std::unique_ptr<sim::Family847> family;
};

TEST(KeystrokeTransfer, ALiveResultIsTypedIntoThePickedWindowWhileTheDialogIsOpen) {
    ASSERT_TRUE(testsupport::is_private_display(qgetenv("DISPLAY").toStdString()));
    ASSERT_EQ(QLocale::system().name(), QStringLiteral("de_DE"));
    KeyRecorder::Options titled;
    titled.title = "Messwerte";
    KeyRecorder target(titled);
    Wrench wrench;
    testsupport::ModalDialogResponder boxes;  // any message box would otherwise stop the test
    registerConnectionMetaTypes();            // as the program's main does
    auto window = std::make_unique<app_Quelvix>();
    ASSERT_TRUE(window->isDatabaseOpen());
    window->connectDeviceController();
    // Read, stored, written back and read again: then the wrench is only pinged.
    // (The second read pass begins with two information requests of its own.)
    ASSERT_TRUE(waitFor(
        [&] {
            return wrench.sent(sim::Family847::kReload) == 1 &&
                   wrench.infoRequestsSince(sim::Family847::kReload) >= 4;
        },
        60000));
    ASSERT_EQ(wrench.sent(sim::Family847::kLastResult), 0) << "no polling before the transfer";

    std::vector<std::string> failures;
    auto check = [&](bool ok, const std::string& what) {
        if (!ok)
            failures.push_back(what);
        return ok;
    };
    std::vector<std::string> profilesAfterSave;
    int listedProfiles = -1;
    bool pollingSeen = false;
    std::vector<std::string> typedKeys;

    QTimer::singleShot(0, [&] {
        if (!check(waitFor([] { return dialogWindow() != nullptr; }), "the dialog opens"))
            return;
        auto* apps = widget<QTableWidget>("tblActiveApps");
        if (!check(waitFor([&] { return rowOfWindow(target.window()) >= 0; }), "the recorder is listed"))
            return;
        // A new profile for the recorder's window, saved through the dialog.
        widget<QPushButton>("pbNew")->click();
        widget<QLineEdit>("leProfileName")->setText(QStringLiteral("Messwerte"));
        clickRow(apps, rowOfWindow(target.window()));
        if (widget<QLineEdit>("leAppWindowName")->text().isEmpty())
            widget<QLineEdit>("leAppWindowName")->setText(QStringLiteral("Messwerte"));
        if (widget<QLineEdit>("leProcessName")->text().isEmpty())
            widget<QLineEdit>("leProcessName")->setText(QStringLiteral("klavio-key-recorder"));
        widget<QPlainTextEdit>("pteEditFormatTemplate")->setPlainText(QStringLiteral("%t %u*n"));
        widget<QPushButton>("pbSave")->click();
        profilesAfterSave = storedProfiles();
        listedProfiles = widget<QTableWidget>("tblTransferProfiles")->rowCount();
        if (apps->selectedItems().isEmpty())
            clickRow(apps, rowOfWindow(target.window()));
        check(!apps->selectedItems().isEmpty(), "the recorder's window is selected");

        QTest::mouseClick(widget<QWidget>("sbTransfer"), Qt::LeftButton);  // the transfer switch
        pollingSeen = waitFor([&] { return wrench.sent(sim::Family847::kLastResult) > 0; });
        // The first poll brings the result the wrench holds (25.01 N·m); then a new one arrives.
        check(waitFor([&] { return target.keys().size() >= 12; }), "the held result is typed");
        wrench.offer(9001, 19870);
        check(waitFor([&] { return target.keys().size() >= 24; }), "the new result is typed");
        QTest::qWait(200);  // a key too many would show by now
        typedKeys = target.keys();
        widget<QPushButton>("pbClose")->click();
    });
    window->findChild<QToolButton*>(QStringLiteral("tbtn_virtualKeyboard"))->click();

    for (const std::string& failure : failures) ADD_FAILURE() << failure;
    EXPECT_EQ(profilesAfterSave, std::vector<std::string>{"Messwerte|%t %u*n"});
    EXPECT_EQ(listedProfiles, 1);
    EXPECT_TRUE(pollingSeen) << "the wrench is polled for results once the transfer is on";
    ASSERT_EQ(typedKeys.size(), 24u) << typedText(typedKeys);
    const std::vector<std::string> held(typedKeys.begin(), typedKeys.begin() + 12);
    const std::vector<std::string> live(typedKeys.begin() + 12, typedKeys.end());
    EXPECT_EQ(typedText(held), "25,0100 N\xC2\xB7m");
    EXPECT_EQ(typedText(live), "19,8700 N\xC2\xB7m");
    EXPECT_EQ(held.back(), "Return\t");
    EXPECT_EQ(live.back(), "Return\t");

    // Closed: polling stops, and a later result is typed nowhere.
    ASSERT_TRUE(waitFor([&] { return wrench.infoRequestsSince(sim::Family847::kLastResult) >= 3; }))
        << "polling switched off";
    const int polls = wrench.sent(sim::Family847::kLastResult);
    wrench.offer(9002, 20500);
    const int pings = wrench.sent(sim::Family847::kInfo);
    ASSERT_TRUE(waitFor([&] { return wrench.sent(sim::Family847::kInfo) >= pings + 3; }));
    EXPECT_EQ(wrench.sent(sim::Family847::kLastResult), polls);
    EXPECT_EQ(target.keys(), typedKeys);
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().text.toStdString();

    // The window's end after the transfer (under AddressSanitizer: the gateway goes once).
    window.reset();
}

}  // namespace
