// The transfer dialog end to end on a private X server: the dialog runs modally (xcb), picks the
// recorder's window from its live window list, and types a reading into it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "InMemProfilesPersistance.h"
#include "SwitchButton.h"
#include "VirtualKeyboardDialog.h"
#include "support/captured_stream.h"
#include "support/key_recorder.h"
#include "support/x11_widget_application.h"
#include "x11_helpers.h"

namespace {

using klaviotest::titled;
using testsupport::KeyRecorder;
using VirtualKeyboard::Dialog;
using VirtualKeyboard::WrenchData;

// Keeping the returned pointer makes the registration run during static initialisation, so the X11
// application is set up before any test starts.
const auto* const x11 =
    ::testing::AddGlobalTestEnvironment(new testsupport::X11WidgetApplication("klavio_dialog_x11_test"));

QWidget* dialogWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("VirtualKeyboardDialog"))
            return w;
    return nullptr;
}

// Only called while the dialog exists, since the window is looked up afresh on each call.
template <typename T>
T* widget(const char* name) {
    return dialogWindow()->findChild<T*>(QString::fromLatin1(name));
}

// Row of the window table showing the given window, -1 when it is not listed.
int rowOfWindow(unsigned long window) {
    // Column 3 carries the X window id as UserRole data, so rows are matched by id, not by shown
    // text.
    auto* table = widget<QTableWidget>("tblActiveApps");
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 3)->data(Qt::UserRole).toULongLong() == window)
            return row;
    return -1;
}

// Runs the event loop until the condition holds or the limit passes.
bool waitFor(const std::function<bool()>& condition, int ms = 8000) {
    return QTest::qWaitFor(condition, ms);
}

// Each recorded key reads "<name>\t<text>"; keeping what follows the tab joins the typed text, so
// "Return\t" adds nothing.
std::string typedText(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) text += key.substr(key.find('\t') + 1);
    return text;
}

TEST(DialogOnX11, TypesIntoThePickedWindowUntilItCloses) {
    ASSERT_TRUE(klaviotest::onPrivateDisplay());
    // The decimal comma comes from the German locale: 19.87 is expected to appear as "19,8700".
    ASSERT_EQ(QLocale::system().name(), QStringLiteral("de_DE"));
    KeyRecorder target(titled("Messwerte"));
    KeyRecorder bystander(titled("Nebenan"));
    VirtualKeyboard::InMemProfilesPersistance store;
    std::vector<bool> relayed;
    std::vector<std::string> failures;
    // Inside the timer callback a failing ASSERT could not stop the modal loop, so failures are
    // gathered and reported once start() returns; the result lets a check gate later steps.
    auto check = [&](bool ok, const std::string& what) {
        if (!ok)
            failures.push_back(what);
        return ok;
    };

    auto dialog = std::make_unique<Dialog>(nullptr, store);
    QObject::connect(dialog.get(), &Dialog::transferActivated, [&](bool on) { relayed.push_back(on); });
    WrenchData reading;
    reading.torque = 19.87f;
    reading.unit = QString::fromUtf8("N\xC2\xB7m");
    std::vector<std::string> typedKeys;
    std::string pidMismatchOut;
    std::vector<std::string> afterMismatch;
    std::string afterCloseOut;

    // start() blocks in the modal loop, so the scenario runs from a zero-delay timer inside that
    // loop and ends it by clicking pbClose.
    QTimer::singleShot(0, [&] {
        auto* table = widget<QTableWidget>("tblActiveApps");
        if (check(waitFor([&] { return rowOfWindow(target.window()) >= 0; }), "the recorder is listed")) {
            const int row = rowOfWindow(target.window());
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                              table->visualItemRect(table->item(row, 0)).center());
            check(table->selectedItems().size() > 0, "the recorder's row is selected");
            // Edited, never saved: the editor's text is what is typed.
            widget<QPlainTextEdit>("pteEditFormatTemplate")->setPlainText(QStringLiteral("%t %u*n"));
            dialog->wrenchDataReceived(reading);
            // "%t %u*n" gives "19,8700" (7 keys), a space, "N·m" (3 keys) and Return: 12 keys in
            // all.
            klaviotest::eventually([&] { return target.keys().size() >= 12; });
            // The extra pause lets any further keys arrive, so typedKeys holds everything this one
            // reading typed.
            QTest::qWait(200);
            typedKeys = target.keys();

            // The window now names another process than the one it was listed with: dropped silently.
            target.command("pid 1");
            {
                // Capturing standard output shows the reading for the window with a changed pid is
                // dropped without printing anything.
                testsupport::CapturedStream out(1);
                check(!table->selectedItems().isEmpty(), "still selected before the next listing");
                dialog->wrenchDataReceived(reading);
                pidMismatchOut = out.text();
            }
            QTest::qWait(300);
            afterMismatch = target.keys();

            // Closed and refreshed away: a further reading types nothing anywhere.
            target.command("destroy");
            check(waitFor([&] { return rowOfWindow(target.window()) < 0; }),
                  "the closed window leaves the list");
            // The bystander gets focus so any keys still sent after the target is gone would land
            // somewhere visible; its log must stay empty.
            bystander.command("focus");
            {
                testsupport::CapturedStream out(1);
                dialog->wrenchDataReceived(reading);
                afterCloseOut = out.text();
            }
            QTest::qWait(300);
        }
        // Two clicks switch transfer on and off, relaying true then false; destroying the dialog
        // adds a final false.
        auto* sw = widget<SwitchButton>("sbTransfer");
        QTest::mouseClick(sw, Qt::LeftButton);
        QTest::mouseClick(sw, Qt::LeftButton);
        widget<QPushButton>("pbClose")->click();
    });
    dialog->start();

    for (const std::string& failure : failures) ADD_FAILURE() << failure;
    EXPECT_EQ(typedText(typedKeys), "19,8700 N\xC2\xB7m");
    ASSERT_FALSE(typedKeys.empty());
    EXPECT_EQ(typedKeys.back(), "Return\t");
    EXPECT_EQ(pidMismatchOut, "");
    EXPECT_EQ(afterMismatch, typedKeys);
    EXPECT_EQ(afterCloseOut, "");
    // With the target gone from the list no row stays selected, so the last reading only sets this
    // status text.
    EXPECT_EQ(widget<QLabel>("lbStatusLine")->text(), "Cannot transmit data because no process is selected!");
    EXPECT_TRUE(bystander.keys().empty());
    EXPECT_EQ(relayed, (std::vector<bool>{true, false}));
    dialog.reset();
    EXPECT_EQ(relayed, (std::vector<bool>{true, false, false}));
}

}  // namespace
