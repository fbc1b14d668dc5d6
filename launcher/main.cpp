// quelvix-launcher: shows the splash at once, starts Quelvix4 from its own folder with "-k",
// and goes when Quelvix4 reports that its main window stands (the named event
// "CloseSplashScreenEvent") or when Quelvix4 ends, whichever comes first.
//
// Exit code 0 in every end but one: when Quelvix4 cannot be started at all, the launcher says
// so on standard error and ends with 1.

#include <QApplication>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "MainProgram.h"
#include "SplashWindow.h"
#include "namedevent/named_event.h"

namespace {

constexpr const char* kMainProgram = "Quelvix4";
constexpr const char* kSplashEventName = "CloseSplashScreenEvent";
// How long we wait for the splash to be on screen before the main program is started.
constexpr auto kExposeWait = std::chrono::milliseconds(1000);

void showAndPaint(SplashWindow& window) {
    window.show();
    const auto deadline = std::chrono::steady_clock::now() + kExposeWait;
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) &&
           std::chrono::steady_clock::now() < deadline)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    window.repaint();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    const std::unique_ptr<SplashWindow> splash(createSplashWindow(loadSplashPicture()));
    showAndPaint(*splash);

    const MainProgramStart mainProgram = startMainProgram(kMainProgram);
    if (mainProgram.pid < 0) {
        std::fprintf(stderr, "quelvix-launcher: cannot start %s: %s\n", mainProgram.path.c_str(),
                     mainProgram.error.c_str());
        return 1;
    }

    std::string error;
    const std::unique_ptr<namedevent::NamedEvent> splashEvent = namedevent::NamedEvent::open_or_create(
        kSplashEventName, namedevent::NamedEvent::Reset::Manual, &error);
    if (!splashEvent) {
        // Nothing to wait on: the splash goes now, the main program runs on.
        std::fprintf(stderr, "quelvix-launcher: cannot create the event %s: %s\n", kSplashEventName,
                     error.c_str());
        return 0;
    }
    if (splashEvent->existed())
        return 0;  // another launcher waits already, or the main program has set it

    waitForMainProgram(mainProgram.pid, *splashEvent);
    return 0;
}
