// The keystroke transfer of the data page: the dialog of the keystroke library, its profiles in
// the database, and the live results of the connected wrench handed to it while it is open.

#include <QSharedPointer>

#include "ConnectionsController.h"
#include "VirtualKeyboardDialog.h"
#include "VirtualKeyboardProfilesDbGateway.h"
#include "app_Quelvix.h"
#include "presentation/EnumTranslator.h"

VirtualKeyboard::WrenchData toWrenchData(const QXlib::QXlib_LastResult& result) {
    VirtualKeyboard::WrenchData data;
    // The wrench counts torques in hundredths (target) and thousandths (measured) of the unit,
    // angles in tenths of a degree.
    data.targetTorque = static_cast<float>(result.targetTorque * 0.01);
    data.torque = static_cast<float>(result.torque * 0.001);
    data.targetAngle = static_cast<float>(result.targetAngle * 0.1);
    data.angle = static_cast<float>(result.angle * 0.1);
    data.unit = EnumTranslator::torqueUnitText(static_cast<unsigned int>(result.unit));
    data.result = EnumTranslator::resultText(static_cast<unsigned int>(result.result));
    data.counter = result.counter;
    return data;
}

void app_Quelvix::on_tbtn_virtualKeyboard_clicked(bool) {
    if (profilesGateway.isNull()) {
        profilesGateway.reset(new VirtualKeyboardProfilesDbGateway(this));
    }
    VirtualKeyboard::Dialog dialog(this, *profilesGateway);
    QMetaObject::Connection forwarding;
    if (connectionsController != nullptr) {
        // The dialog alone switches the wrench's live results on and off; both connections end
        // with the dialog.
        connect(&dialog, &VirtualKeyboard::Dialog::transferActivated, connectionsController,
                &app::ConnectionsController::activateResultPolling);
        connect(connectionsController, &app::ConnectionsController::pollingActivationStatus, &dialog,
                &VirtualKeyboard::Dialog::transferActivationStatus);
        // The observer thread waits while a result is delivered on the GUI thread: the record is
        // converted and typed within that wait, directly.
        auto forwardResultToKeystrokeDialog = [&dialog](const QXlib::QXlib_LastResult& result) {
            dialog.wrenchDataReceived(toWrenchData(result));
        };
        forwarding = connect(connectionsController, &app::ConnectionsController::wrenchDataReceived,
                             connectionsController, forwardResultToKeystrokeDialog, Qt::DirectConnection);
    }
    dialog.start();
    disconnect(forwarding);
}
