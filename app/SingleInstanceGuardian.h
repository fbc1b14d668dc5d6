#pragma once

// The application object of Quelvix4, which lets one instance run per executable file name.
//
// At construction it probes a local server named after the executable's file name. When
// one answers (under our own user id), the program is already running: the message goes to
// standard error and isAlreadyRunning() tells main to end. Otherwise the guardian listens
// under that name, and every later start that connects brings our main window to the front.
//
// The server's socket is <runtime folder>/<file name>, in the private per-user folder of
// namedevent/runtime_dir.h; when no such folder can be had, the program runs on without a
// server (and without the probe).

#include <QApplication>
#include <QString>
#include <cstdio>

class QLocalServer;
class QWidget;

class SingleInstanceGuardian : public QApplication {
    Q_OBJECT
public:
    SingleInstanceGuardian(int& argc, char** argv);
    ~SingleInstanceGuardian() override;

    bool isAlreadyRunning() const { return alreadyRunning; }
    // The window that a later start brings to the front; not owned.
    void setMainWindow(QWidget* window) { mainWindow = window; }

public slots:
    // Answers a connection of a later start.
    void newLocalConnection();

private:
    void checkRunningInstance();
    void startServer();
    void activateMainWindow();

    bool alreadyRunning = false;
    QLocalServer* server = nullptr;
    QString serverName;  // file name of the executable: the name in the message
    QWidget* mainWindow = nullptr;
    QString serverPath;  // absolute socket path; empty without a private runtime folder
};

// Writes "<name> already running.\n" to stream.
void printAlreadyRunning(std::FILE* stream, const char* name);
