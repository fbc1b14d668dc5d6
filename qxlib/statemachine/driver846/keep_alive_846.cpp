#include "statemachine/QuelvStateMachine.h"

namespace QXlib {

namespace {

constexpr uint8_t kPing846 = 0x10;

}  // namespace

void QuelvStateMachine::keep_alive_846() {
    startTelegram(kPing846);
    sendTelegram();
}

}  // namespace QXlib
