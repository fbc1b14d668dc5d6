#pragma once

#include <map>

namespace QXlib {

class QuelvStateMachine;

// The state machine whose connected wrench counts as the current device; set when the state
// machine is built and never cleared.
void SetCurrentDevice(QuelvStateMachine* machine);
QuelvStateMachine* GetCurrentDevice();
// Called by an ending state machine, so that no pointer to it outlives it.
void ReleaseCurrentDevice(QuelvStateMachine* machine);

// With a current device: writes its Device_Type to `type` and returns it; otherwise leaves
// `type` alone and returns 0.
int GetCurrentDeviceType(int& type);
// A current device exists and its Device_Type equals `type`.
bool IsCurrentDeviceType(int type);

// Whether a check recorded in a joint setting's or sequence's check record concerns the
// current device and failed: false without a current device, when the record was noted for
// another Device_Type, or when the code was not checked; else the code's flag.
bool ConstraintViolatedOnCurrentDevice(int noted_type, const std::map<int, bool>& violations, int code);
template <typename Record>
bool ConstraintViolatedOnCurrentDevice(const Record& record, int code) {
    return ConstraintViolatedOnCurrentDevice(record.verdict_device_type, record.violations, code);
}

}  // namespace QXlib
