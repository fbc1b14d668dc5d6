#include "statemachine/QuelvStateMachine.h"

namespace QXlib {

namespace {

constexpr uint8_t kPing874 = 0x10;

}  // namespace

void QuelvStateMachine::keep_alive_874() {
    startTelegram(kPing874);
    sendTelegram();
}

}  // namespace QXlib
