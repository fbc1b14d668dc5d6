#pragma once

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

}  // namespace QXlib
