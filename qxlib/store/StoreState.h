#pragma once

namespace QXlib {

class QuelvStateMachine;

// The state machine the record store reports through. The database opening registers it;
// while none is registered, the store parts of the records cannot be reached.
QuelvStateMachine* RegisteredStateMachine();
void RegisterStateMachine(QuelvStateMachine* machine);
// Called by an ending state machine, so that no pointer to it outlives it.
void ReleaseRegisteredStateMachine(QuelvStateMachine* machine);

}  // namespace QXlib
