/*
 * Sends the 846 ping, a telegram of command byte 0x10 alone, as a keep-alive.
 */
#include "statemachine/QuelvStateMachine.h"
#include "wrenchlink/port/tgm_codec.h"

namespace QXlib {

namespace {

constexpr uint8_t kPing846 = 0x10;

}  // namespace

void QuelvStateMachine::keep_alive_846() {
    startTelegram(kPing846);
    sendTelegram();
}

}  // namespace QXlib
