#pragma once

#include <string>

// Values the record store keeps for itself in the table of stored settings, under the program's
// name and user 0 (what the unerased read of a wrench lists, a write still owed to a wrench).
// Unlike the window's settings, their database errors reach the caller: the caller decides
// whether going on without them is safe.

namespace QXlib {

// The value stored under this name; false when there is none (an emptied value counts as none).
bool LoadOwnSetting(const std::string& name, std::string& value);
// Stores the value under this name. An empty value empties the row: the schema's p_infr_slot
// refers to global_settings in a way that makes SQLite refuse every delete from it.
void SaveOwnSetting(const std::string& name, const std::string& value);

}  // namespace QXlib
