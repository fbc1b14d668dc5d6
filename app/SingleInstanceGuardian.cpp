#include "SingleInstanceGuardian.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>
#include <memory>

#include "namedevent/peer_check.h"
#include "namedevent/runtime_dir.h"

namespace {
constexpr int kProbeTimeoutMs = 500;
constexpr int kAnswerTimeoutMs = 1000;
}  // namespace

void printAlreadyRunning(std::FILE* stream, const char* name) {
    std::fprintf(stream, "%s already running.\n", name);
    std::fflush(stream);
}

SingleInstanceGuardian::SingleInstanceGuardian(int& argc, char** argv) : QApplication(argc, argv) {
    serverName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    checkRunningInstance();
}

SingleInstanceGuardian::~SingleInstanceGuardian() = default;

void SingleInstanceGuardian::checkRunningInstance() {
    alreadyRunning = false;

    const std::optional<std::string> dir = namedevent::runtime_directory();
    if (!dir)
        return;  // the refusal is on stderr already; we run without a server
    serverPath = QString::fromLocal8Bit(dir->c_str()) + QLatin1Char('/') + serverName;

    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(serverPath, QIODevice::ReadWrite);
    // A server under another user id is not our instance, whatever its name.
    if (socket->waitForConnected(kProbeTimeoutMs) &&
        namedevent::peer_is_trusted(static_cast<int>(socket->socketDescriptor()))) {
        printAlreadyRunning(stderr, serverName.toLocal8Bit().constData());
        alreadyRunning = true;
    } else {
        startServer();
    }
}

void SingleInstanceGuardian::startServer() {
    server = new QLocalServer(this);
    connect(server, &QLocalServer::newConnection, this, &SingleInstanceGuardian::newLocalConnection);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(serverPath) && server->serverError() == QAbstractSocket::AddressInUseError) {
        // Nobody answered the probe, so the name is left over from an instance that died.
        QLocalServer::removeServer(serverPath);
        server->listen(serverPath);
    }
}

void SingleInstanceGuardian::newLocalConnection() {
    QLocalSocket* socket = server->nextPendingConnection();
    if (!socket)
        return;
    const bool trusted = namedevent::peer_is_trusted(static_cast<int>(socket->socketDescriptor()));
    if (trusted)
        socket->waitForReadyRead(kAnswerTimeoutMs);  // ends early when the peer closes
    delete socket;
    if (trusted)
        activateMainWindow();
}

void SingleInstanceGuardian::activateMainWindow() {
    if (!mainWindow)
        return;  // still being built: nothing to raise yet
    mainWindow->raise();
    mainWindow->show();
    mainWindow->activateWindow();
    mainWindow->setFocus(Qt::ActiveWindowFocusReason);
}
