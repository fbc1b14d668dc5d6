/*
 * Sends the 874 keep-alive: a ping telegram with no payload bytes.
 */
#include "statemachine/QuelvStateMachine.h"
#include "wrenchlink/port/tgm_codec.h"

namespace QXlib {

namespace {

constexpr uint8_t kPing874 = 0x10;

}  // namespace

void QuelvStateMachine::keep_alive_874() {
    startTelegram(kPing874);
    sendTelegram();
}

}  // namespace QXlib
