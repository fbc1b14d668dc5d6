// A small program built on the instance guard, started by the tests under various names.
//
// Options (read before the application object is built):
//   --fallback-base DIR   base folder of the runtime-folder fallback instead of /tmp
//   --trusted-uid N       count peers under user id N as our own (our own id as foreign)
//
// Standard output, one line each: "already running" when the guard refused the start;
// otherwise "ready" once the event loop runs, and "active <window>" whenever the active
// window changes. It has two windows, "main" (the guarded main window) and "other", shown
// after it so that it takes the activation first. Closing standard input ends it.

#include <unistd.h>

#include <QByteArray>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>

#include "SingleInstanceGuardian.h"
#include "namedevent/peer_check.h"
#include "namedevent/runtime_dir.h"

namespace {
void say(const QByteArray& line) {
    const QByteArray text = line + '\n';
    if (write(1, text.constData(), static_cast<size_t>(text.size())) != text.size())
        std::_Exit(3);
}
}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--fallback-base") == 0)
            namedevent::set_fallback_base_for_tests(argv[i + 1]);
        else if (std::strcmp(argv[i], "--trusted-uid") == 0)
            namedevent::set_trusted_uid_for_tests(static_cast<uid_t>(std::strtoul(argv[i + 1], nullptr, 10)));
    }

    SingleInstanceGuardian app(argc, argv);
    if (app.isAlreadyRunning()) {
        say("already running");
        return 0;
    }

    QObject::connect(&app, &QGuiApplication::focusWindowChanged, [] {
        QWidget* active = QApplication::activeWindow();
        say("active " + (active ? active->objectName().toUtf8() : QByteArray("none")));
    });

    QWidget mainWindow;
    mainWindow.setObjectName("main");
    mainWindow.resize(200, 100);
    app.setMainWindow(&mainWindow);
    mainWindow.show();

    QWidget other;
    other.setObjectName("other");
    other.resize(200, 100);
    other.show();
    other.activateWindow();

    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&app, &input] {
        char buffer[64];
        if (read(0, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            app.quit();
        }
    });
    QTimer::singleShot(0, [] { say("ready"); });
    return app.exec();
}
