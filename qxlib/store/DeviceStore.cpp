/*
 * Holds the database side of two small services. StoreConnectedDevice upserts the registered state
 * machine's wrench into the devices table, keyed by serial number. GetSetting and SetSetting go
 * through Global_Settings by user id, program and name.
 */
#include "store/DeviceStore.h"

#include <string>

#include "Global_Settings.h"
#include "Misc/win32_utf8.h"
#include "Query.h"
#include "statemachine/QuelvStateMachine.h"
#include "store/StoreState.h"

namespace QXlib {

bool StoreConnectedDevice() {
    const QuelvStateMachine* machine = RegisteredStateMachine();
    if (machine == nullptr) {
        return false;
    }
    const QXlib_Device& device = machine->get_Device();
    const long long serial = device.get_SerialNumber();
    // Only whether a row exists matters here; the selected type text is never read.
    Query known("select coalesce(trim(type),'') from devices where serno=?");
    known << serial;
    if (known.Fetch().good()) {
        // A known wrench gets its type and connect time refreshed; dev_id stays as it was first
        // inserted.
        Query("update devices set type=?,last_connect=datetime('now') where serno=?")
            << device.get_DeviceType() << serial;
        return true;
    }
    Query("insert into devices (serno,type, dev_id, last_connect) values (?,?,?,datetime('now'))")
        << serial << device.get_DeviceType() << device.get_TypeCode();
    return false;
}

const std::string& SettingsProgramName() {
    static const std::string name = "QXlib";
    return name;
}

namespace {
// The settings are kept per user id, not per user.
constexpr bool kPerUser = false;

int settings_user(int userid) {
    // User id -1 is replaced by the logged-on account's id; any other value, 0 included, is used
    // as given.
    return userid == -1 ? user_id() : userid;
}
}  // namespace

bool GetSetting(const std::string& name, std::string& value, const std::string& program, int userid) {
    const Global_Settings setting(settings_user(userid), program, name, kPerUser);
    value = setting.wert;
    // A stored empty text and a setting that was never stored both give false.
    return !value.empty();
}

void SetSetting(const std::string& name, const std::string& value, const std::string& program, int userid) {
    Global_Settings setting(settings_user(userid), program, name, kPerUser);
    setting.set_Wert(value);
}

}  // namespace QXlib
