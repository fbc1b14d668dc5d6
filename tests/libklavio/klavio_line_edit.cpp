// klavio-line-edit: a Qt program with one QLineEdit, the target of a keystroke test. Prints
// "ready <window id>" once its window is shown; answers "text" on standard input with the
// field's text in UTF-8. Accepts and ignores the arguments of klavio-key-recorder.

#include <QApplication>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>

#include <unistd.h>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLineEdit edit;
    edit.setWindowTitle(QStringLiteral("Line edit"));
    edit.resize(400, 40);
    edit.show();

    QTimer ready;
    QObject::connect(&ready, &QTimer::timeout, [&] {
        if (edit.windowHandle() != nullptr && edit.windowHandle()->isExposed()) {
            ready.stop();
            std::printf("ready %llu\n", static_cast<unsigned long long>(edit.winId()));
            std::fflush(stdout);
        }
    });
    ready.start(10);

    std::string pending;
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = read(0, buffer, sizeof buffer);
        if (n <= 0) {
            app.quit();
            return;
        }
        pending.append(buffer, static_cast<std::size_t>(n));
        std::size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (line == "text")
                std::printf("%s\n", edit.text().toUtf8().constData());
            else
                std::printf("unknown\n");
            std::fflush(stdout);
        }
    });
    return app.exec();
}
