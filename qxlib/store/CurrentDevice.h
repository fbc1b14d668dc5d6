#pragma once

namespace QXlib {

class QuelvStateMachine;

// The state machine whose connected wrench counts as the current device; set when the state
// machine is built and never cleared.
void SetCurrentDevice(QuelvStateMachine* machine);
QuelvStateMachine* GetCurrentDevice();
// Called by an ending state machine, so that no pointer to it outlives it.
void ReleaseCurrentDevice(QuelvStateMachine* machine);

}  // namespace QXlib
