#pragma once

#include <string>

namespace QXlib {

// Records the registered state machine's connected wrench in the devices table: refreshes
// its row (true) or inserts one (false). Without a registered state machine nothing is
// recorded (false). Database errors reach the caller.
bool StoreConnectedDevice();

// The name under which the program keeps its own settings.
const std::string& SettingsProgramName();

// One stored setting of global_settings, by user id, program and name. User id -1 stands for
// the logged-on account's id. Reading gives true when the value is not empty; a setting never
// stored reads as empty. Database errors are not thrown: a failed read gives an empty value,
// a failed write is reported on standard error.
bool GetSetting(const std::string& name, std::string& value,
                const std::string& program = SettingsProgramName(), int userid = 0);
void SetSetting(const std::string& name, const std::string& value,
                const std::string& program = SettingsProgramName(), int userid = 0);

}  // namespace QXlib
