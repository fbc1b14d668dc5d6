// What main asks of the window.

#include "ConnectionsController.h"
#include "appConnectManager.h"
#include "app_Quelvix.h"

bool app_Quelvix::isStartMaximized() const {
    // Until the program settings are loaded from the database, their defaults hold: the window
    // starts in its normal size.
    return false;
}

void app_Quelvix::connectDeviceController() {
    // Until the program settings are loaded from the database, their default holds: results
    // are deleted on the wrench once they are stored.
    stateMachine.deleteDataOnWrench = true;

    connectionsController = new app::ConnectionsController(&stateMachine, connectManager, this);
    connect(connectionsController, &app::ConnectionsController::qxlibErrorOccured, this,
            &app_Quelvix::qxlibErrorHandling);
    // A completed read only updates the panel's status line; a pending panel action waits for
    // the observer's own stop report, so the observer is never driven from two sides.
    connect(connectionsController, &app::ConnectionsController::deviceDataComplete, connectManager,
            &appConnectManager::onDeviceDataComplete);
    connectionsController->start();
}
