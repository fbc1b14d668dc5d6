#include "statemachine/QuelvStateMachine.h"

#include "records/DeviceTables.h"
#include "records/QXlib_Messages.h"
#include "records/QXlib_error.h"
#include "store/CurrentDevice.h"
#include "store/Extensions.h"
#include "store/StoreState.h"

namespace QXlib {

QuelvStateMachine::QuelvStateMachine() : StateMachine(0, 0) {
    InitCallbacks();
    BuildFamilyMaps();
    QXlib_Messages::InitTables();
}

QuelvStateMachine::~QuelvStateMachine() {
    // The process-wide pointers never outlive the machine they point to.
    ReleaseCurrentDevice(this);
    ReleaseRegisteredStateMachine(this);
    ReleaseDeviceTablesStateMachine(this);
}

void QuelvStateMachine::InitCallbacks() {
    cb_Error = nullptr;
    InitDeviceTables(this);
    SetCurrentDevice(this);
}

bool QuelvStateMachine::ReportError(const QXlib_error& error) {
    return cb_Error != nullptr && cb_Error(error);
}

void QuelvStateMachine::ReloadJointDataExtensions() {
    LoadJointDataExtensions();
}

std::string QuelvStateMachine::StripNul(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c != '\0') {
            result += c;
        }
    }
    return result;
}

bool ReportLibraryError(const QXlib_error& error) {
    QuelvStateMachine* machine = DeviceTablesStateMachine();
    return machine != nullptr && machine->ReportError(error);
}

void ReportOrThrow(const QXlib_error& error) {
    if (!ReportLibraryError(error)) {
        throw error;
    }
}

}  // namespace QXlib
