// Quelvix4: one instance per executable file name; builds the main window, tells the launcher
// that it stands, shows it, starts the wrench connection and runs until the window is closed.

#include <QApplication>

#include <cstdio>
#include <memory>

#include "ApplicationLook.h"
#include "CloseSplashScreen.h"
#include "ConnectionTypes.h"
#include "ProcessWide.h"
#include "ProgramEntry.h"
#include "QuelvixResources.h"
#include "SingleInstanceGuardian.h"
#include "app_Quelvix.h"

namespace {

void printProgramExit() {
    std::fputs("Programm exit\n", stdout);
    std::fflush(stdout);
}

int run(SingleInstanceGuardian& application, bool byLauncher) {
    if (byLauncher) {
        // The launcher's splash stays up a while, whatever the machine's speed.
        sleepFully(3, 0);
    }
    auto window = std::make_unique<app_Quelvix>();
    application.setMainWindow(window.get());
    if (byLauncher) {
        closeSplashScreen();
    }
    if (!window->isDatabaseOpen()) {
        // The box has told the user; a window without its database is not offered.
        window.reset();
        printProgramExit();
        return 1;
    }

    registerConnectionMetaTypes();
    window->fitToScreen();
    if (window->isStartMaximized()) {
        window->showMaximized();
    } else {
        window->show();
    }
    window->connectDeviceController();

    const int result = application.exec();
    window.reset();
    printProgramExit();
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    initQuelvixResources();
    // The forms give many widgets only a point size or a weight and rely on the rest of the font
    // coming from the group around them, styled or not.
    QApplication::setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles);
    int status;
    {
        SingleInstanceGuardian application(argc, argv);
        // Style, palette and the application font of 11 pixels, before any widget exists.
        applyApplicationLook();
        const bool byLauncher = startedByLauncher(argc, argv);

        if (application.isAlreadyRunning()) {
            printProgramExit();
            status = 0;
        } else {
            status = run(application, byLauncher);
        }
        // The shared icons hold pictures that must not outlive the application object.
        clearProcessWideObjects();
    }
    return status;
}
