#pragma once

class QXlib_error;

namespace QXlib {

class QuelvStateMachine;

// The state machine the record store reports through. The database opening registers it;
// while none is registered, the store parts of the records cannot be reached.
QuelvStateMachine* RegisteredStateMachine();
void RegisterStateMachine(QuelvStateMachine* machine);
// Called by an ending state machine, so that no pointer to it outlives it.
void ReleaseRegisteredStateMachine(QuelvStateMachine* machine);

// Throws QXLIB_DB_NOINIT (with an empty message) while none is registered: the gate in
// front of every record's store part.
void RequireRegisteredStateMachine();

// Hands a store error to the registered state machine's error slot; true means the slot
// took care of it and the store does not throw.
bool ReportStoreError(const QXlib_error& error);

}  // namespace QXlib
