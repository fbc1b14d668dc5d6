// The operations through which the connection control asks the state machine to report its
// connection again and switches live-result polling.

#include "statemachine/QuelvStateMachine.h"
#include "wrenchlink/core/libchannel_libserial.h"

namespace QXlib {

namespace {

// The connection kind of the channel's port (a number of its own, not the HardwareType).
int32_t kind_of(const channel* ch) {
    if (ch == nullptr) {
        return ConnectionT::KindNone;
    }
    switch (ch->hardware_type) {
        case HW_USB:
            return ConnectionT::KindUsb;
        case HW_SERIAL:
            return ConnectionT::KindCom;
        case HW_FTDI:
            return ConnectionT::KindFtdi;
        default:
            return ConnectionT::KindNone;
    }
}

// Steps of the 847 step graph that start and end the polling of live results.
constexpr int kStepPollingOn = 23;
constexpr int kStepPollingOff = 24;

}  // namespace

void QuelvStateMachine::UpdateConnectionState() {
    ContentGuard content = LockContent();
    // 5 is no core state: the next notification is reported whatever it is.
    lastCoreState_ = 5;
    connection_.kind = kind_of(core_.chan);
    connection_.substate = 0;
    if (!IsKnownType(core_.device_type) && cb_ConnectionState != nullptr) {
        cb_ConnectionState();
    }
}

bool QuelvStateMachine::ActivateResultPolling(bool on) {
    ContentGuard content = LockContent();
    const bool online = device_.IsOnline();
    if (device_.get_ModelFamily() != 847 || !online) {
        return false;
    }
    if (on) {
        lastResult = QXlib_LastResult();
        SetNextStep(kStepPollingOn);
    } else {
        SetNextStep(kStepPollingOff);
    }
    return online;
}

}  // namespace QXlib
