// The transfer dialog on the offscreen platform: what it does with readings, the test button,
// the switch relay and its end. Keys would go through a recording backend; none may arrive.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

#include "InMemProfilesPersistance.h"
#include "SwitchButton.h"
#include "VirtualKeyboardDialog.h"
#include "WinHelpers.h"
#include "support/captured_stream.h"
#include "support/qt_print.h"

namespace {

using VirtualKeyboard::Dialog;
using VirtualKeyboard::InMemProfilesPersistance;
using VirtualKeyboard::WrenchData;

// Counts every call; types nothing.
struct RecordingBackend : WinHelpers::KeystrokeBackend {
    bool focusTarget(WinHelpers::WindowHandle, WinHelpers::WindowHandle) override {
        ++calls;
        return true;
    }
    quint32 send(const WinHelpers::KeyInput*, std::size_t count) override {
        ++calls;
        return static_cast<quint32>(count);
    }
    int calls = 0;
};

// The dialog's own window, found among the application's top-level widgets.
QWidget* dialogWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("VirtualKeyboardDialog"))
            return w;
    return nullptr;
}

template <typename T>
T* widget(const char* name) {
    QWidget* window = dialogWindow();
    return window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

struct DialogTest : ::testing::Test {
    DialogTest() : previous(WinHelpers::setKeystrokeBackend(&backend)) {
        dialog = std::make_unique<Dialog>(nullptr, store);
        QObject::connect(dialog.get(), &Dialog::transferActivated,
                         [this](bool on) { relayed.push_back(on); });
    }
    ~DialogTest() override {
        dialog.reset();
        WinHelpers::setKeystrokeBackend(previous);
    }

    RecordingBackend backend;
    WinHelpers::KeystrokeBackend* previous;
    InMemProfilesPersistance store;
    std::unique_ptr<Dialog> dialog;
    std::vector<bool> relayed;
};

TEST_F(DialogTest, ReadingWithoutASelectedWindowShowsWhyAndTypesNothing) {
    WrenchData data;
    data.torque = 12.5f;
    testsupport::CapturedStream out(1);
    dialog->wrenchDataReceived(data);
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(widget<QLabel>("lbStatusLine")->text(), "Cannot transmit data because no process is selected!");
    EXPECT_EQ(backend.calls, 0);
}

TEST_F(DialogTest, ActivationStatusChangesNothing) {
    widget<QLabel>("lbStatusLine")->setText(QStringLiteral("before"));
    dialog->transferActivationStatus(true);
    dialog->transferActivationStatus(false);
    EXPECT_TRUE(relayed.empty());
    EXPECT_FALSE(widget<SwitchButton>("sbTransfer")->value());
    EXPECT_EQ(widget<QLabel>("lbStatusLine")->text(), "before");
}

TEST_F(DialogTest, DestructionAnnouncesTheSwitchOffOnce) {
    dialog.reset();
    EXPECT_EQ(relayed, (std::vector<bool>{false}));
    EXPECT_EQ(dialogWindow(), nullptr);
}

TEST_F(DialogTest, SwitchTogglesAreRelayed) {
    QWidget* window = dialogWindow();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* sw = widget<SwitchButton>("sbTransfer");
    QTest::mouseClick(sw, Qt::LeftButton);
    QTest::mouseClick(sw, Qt::LeftButton);
    dialog.reset();
    EXPECT_EQ(relayed, (std::vector<bool>{true, false, false}));
}

// The test button renders the fixed test reading by the editor's template into the preview and
// types nothing anywhere.
TEST_F(DialogTest, TestButtonOnlyRefreshesThePreview) {
    widget<QPlainTextEdit>("pteEditFormatTemplate")->setPlainText(QStringLiteral("Torque %t *n"));
    testsupport::CapturedStream out(1);
    widget<QPushButton>("pbTestToApp")->click();
    EXPECT_EQ(widget<QPlainTextEdit>("pteShowFormatedOutput")->toPlainText(), "Torque 8,5600 *\n");
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(backend.calls, 0);
}

// start() runs the window modally with the store's profiles in it, returns when it is closed,
// and can run again.
TEST_F(DialogTest, StartRunsUntilTheWindowIsClosedAndAgain) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        int rows = -1;
        bool modal = false;
        QTimer::singleShot(1500, [&] {
            rows = widget<QTableWidget>("tblTransferProfiles")->rowCount();
            modal = QApplication::activeModalWidget() == dialogWindow();
            widget<QPushButton>("pbClose")->click();
        });
        dialog->start();
        EXPECT_TRUE(modal);
        EXPECT_EQ(rows, 3);
        EXPECT_FALSE(dialogWindow()->isVisible());
    }
}

}  // namespace
