// The main window closed as a user closes it, through the window system's close request
// (WM_DELETE_WINDOW on a private X server), while the progress of a read is up: the real window
// connected to a simulated 847 on a pseudo-terminal that stops answering in the middle of the
// read, so the progress stays. Qt ignores the close request of every window that a modal
// dialog blocks.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "QuelvixResources.h"
#include "app/shell/connected_window_fixture.h"
#include "support/temp_dir.h"
#include "support/x11_widget_application.h"
#include "support/x_windows.h"

namespace {

using connectedwindow::ConnectedWindow;
using connectedwindow::waitFor;

// The private server, then an empty working folder for the window's database, then a widget
// application on the server; they go in the opposite order.
std::unique_ptr<testsupport::TempDir> workingFolder;

const auto* const x11 = ::testing::AddGlobalTestEnvironment(new testsupport::X11WidgetApplication(
    "main_window_close_x11_test", {[] {
                                       workingFolder = std::make_unique<testsupport::TempDir>();
                                       ASSERT_EQ(chdir(workingFolder->path().c_str()), 0);
                                   },
                                   [] { initQuelvixResources(); },
                                   [] {
                                       (void)chdir("/");
                                       workingFolder.reset();
                                   }}));

// Counts the close events the window took.
class CloseCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close && event->spontaneous()) {
            ++closes;
        }
        return false;
    }
    int closes = 0;
};

class CloseDuringRead : public ConnectedWindow {
protected:
    CloseDuringRead() { plugged = false; }
};

TEST_F(CloseDuringRead, TheWindowSystemsCloseIsTaken) {
    plugIn(wrench);
    simulated->fallSilentAtNextMemoryRead();
    ASSERT_TRUE(waitFor([&] { return simulated->memoryReads() > 0 && progress->isVisible(); }));
    ASSERT_TRUE(
        waitFor([&] { return window->windowHandle() != nullptr && window->windowHandle()->isExposed(); }));

    // While the progress is up, a click on the window does nothing.
    auto* dataTab = widget<QPushButton>("btn_DataTab");
    QSignalSpy clicked(dataTab, &QPushButton::clicked);
    QTest::mouseClick(dataTab, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 0);

    CloseCounter counter;
    window->installEventFilter(&counter);
    testsupport::XWindows windows;
    ASSERT_TRUE(windows.request_close(window->winId()));
    ASSERT_TRUE(waitFor([&] { return counter.closes > 0; }));
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
