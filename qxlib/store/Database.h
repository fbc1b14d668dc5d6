#pragma once

#include <string>

namespace QXlib {

class QuelvStateMachine;

// Opens the record store, once per run: registers the state machine the store reports
// through, finds the database file (the registry's path, else "quelvix4.db" in the current
// directory), puts the wrench link's trace files beside it, connects, switches foreign keys on,
// brings the schema to the current version, normalises old deleted flags and loads the
// extended result fields.
// true: open and current (or unrecognised and accepted). false: a state machine was
// registered before (only acceptUnknownSchema is taken), or an error went to the error slot
// and the slot took it. Errors the slot does not take are thrown as QXlib_error.
bool InitDatabase(QuelvStateMachine* machine, bool acceptUnknownSchema);

// A text value of the registry key SOFTWARE\Varnholt\Quelvix of the local machine; empty when
// the key or value is missing, is no REG_SZ or does not fit 10240 UTF-16 units.
std::string ReadRegistryString(const std::string& name);

// Deleted flags stored as the texts 'false' and 'true' (older program versions) become 0
// and 1 in sequence, joint_setting and joint_data.
void NormalizeDeletedFlags();

// The database file the opening recorded.
std::string GetDatabasePath();

// Switches the printing of SQL errors on standard error.
void SetSqlErrorOutput(bool on);

}  // namespace QXlib
