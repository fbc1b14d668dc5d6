#pragma once

#include <map>
#include <string>

#include "Connection.h"
#include "store/Extensions.h"

class QXlib_error;

namespace QXlib {

class QuelvStateMachine;

// The record store's process-wide state, in one place. The database opening writes it; the
// other store operations read it.
struct StoreState {
    // The state machine the store reports through; set by the first opening.
    QuelvStateMachine* machine = nullptr;
    // Whether the latest opening accepts a schema it does not recognise.
    bool accept_unrecognised = false;
    // The SQLite file in use (UTF-8).
    std::string database_path;
    // First 8 hexadecimal digits of the schema digest, or the catalogue text for "empty".
    std::string schema_version;
    // What the opening connects to. Host, database, user and name start empty and the port at
    // 5432; the environment (PGTYPE, PGHOST, ...) fills in the rest when the state is built.
    Kalmora::Connection connection{"", "", "", "", 5432};
    // File in the current directory when the registry names no path.
    std::string default_file_name = "quelvix4.db";
    // Definitions of the extended result fields, and their current values, by field id.
    std::map<int, JointDataExtension> extensions;
    std::map<int, std::string> extension_values;
};

// The state, built on first use.
StoreState& GetStoreState();
// Puts the state back as it was built, reading the environment again. Only tests call it:
// the program has one opening per run.
void ResetStoreState();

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

// The schema version text of the latest opening.
const std::string& GetSchemaVersion();

}  // namespace QXlib
