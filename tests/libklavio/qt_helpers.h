#pragma once

// Small helpers of the keystroke library's Qt tests.

#include <QCoreApplication>
#include <QEventLoop>
#include <QString>
#include <QTimer>

namespace klaviotest {

// Test texts are written in UTF-8.
inline QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The core application that timers and queued answers need, made once for the whole program.
inline void ensureApplication() {
    static int argc = 1;
    static char name[] = "klavio_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    (void)app;
}

// Runs the event loop for the given time.
inline void runEventLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace klaviotest
