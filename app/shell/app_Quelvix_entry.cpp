// What main asks of the window.

#include "ConnectionsController.h"
#include "appConnectManager.h"
#include "app_Quelvix.h"

bool app_Quelvix::isStartMaximized() const {
    return settingsDialog.isStartMaximized();
}

void app_Quelvix::fitToScreen() {
    screenFit.fit();
}

void app_Quelvix::connectDeviceController() {
    stateMachine.deleteDataOnWrench = settingsDialog.isDeleteDataOnWrench();

    connectionsController = new app::ConnectionsController(&stateMachine, connectManager, this);
    connect(connectionsController, &app::ConnectionsController::qxlibErrorOccured, this,
            &app_Quelvix::qxlibErrorHandling);
    connect(connectionsController, &app::ConnectionsController::stateMachineStatusUpdate, this,
            &app_Quelvix::onStateMachineStatusUpdated);
    connect(connectionsController, &app::ConnectionsController::connectionStateUpdated, this,
            &app_Quelvix::handleConnectionState);
    connect(connectionsController, &app::ConnectionsController::deviceDataComplete, this,
            &app_Quelvix::handleDeviceDataComplete);
    connect(connectionsController, &app::ConnectionsController::dataReadingProgress, this,
            &app_Quelvix::handleDataReadingProgress);
    connect(connectionsController, &app::ConnectionsController::dataTransferAboutToStart, this,
            &app_Quelvix::displayDeviceInfo);
    // A stopped read: the wrench, still there, shows its identity before the box says why, and
    // the read has ended for the panel as a complete one has.
    connect(connectionsController, &app::ConnectionsController::operationEnded, this,
            [this] { displayDeviceInfo(true); });
    connect(connectionsController, &app::ConnectionsController::operationEnded, this,
            &app_Quelvix::handleOperationEnded);
    connect(connectionsController, &app::ConnectionsController::operationEnded, connectManager,
            [this] { connectManager->onDeviceDataComplete(QXlib::WholeData); });
    // A completed read only updates the panel's status line; a pending panel action waits for
    // the observer's own stop report, so the observer is never driven from two sides.
    connect(connectionsController, &app::ConnectionsController::deviceDataComplete, connectManager,
            &appConnectManager::onDeviceDataComplete);
    // Whatever part completed, the identity is shown again after the panel has seen it.
    connect(connectionsController, &app::ConnectionsController::deviceDataComplete, this,
            [this](QXlib::DeviceDataPart) { displayDeviceInfo(true); });
    connectionsController->start();
}
