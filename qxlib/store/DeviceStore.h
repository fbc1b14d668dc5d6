#pragma once

namespace QXlib {

// Records the registered state machine's connected wrench in the devices table: refreshes
// its row (true) or inserts one (false). Without a registered state machine nothing is
// recorded (false). Database errors reach the caller.
bool StoreConnectedDevice();

}  // namespace QXlib
