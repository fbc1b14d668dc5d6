#include "store/DeviceStore.h"

#include <string>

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
    Query known("select coalesce(trim(type),'') from devices where serno=?");
    known << serial;
    if (known.Fetch().good()) {
        Query("update devices set type=?,last_connect=datetime('now') where serno=?")
            << device.get_DeviceType() << serial;
        return true;
    }
    Query("insert into devices (serno,type, dev_id, last_connect) values (?,?,?,datetime('now'))")
        << serial << device.get_DeviceType() << device.get_TypeCode();
    return false;
}

}  // namespace QXlib
