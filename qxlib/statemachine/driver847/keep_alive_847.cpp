#include "statemachine/QuelvStateMachine.h"
#include "wrenchlink/port/tgm_codec.h"

namespace QXlib {

namespace {

// The information request with sub id 0xFF is the 847's ping.
constexpr uint8_t kInfoRequest = 0xC3;
constexpr uint8_t kSubIdPing = 0xFF;

}  // namespace

// Not recorded as the last command: the request the observer awaits keeps its own answer.
void QuelvStateMachine::keep_alive_847() {
    startTelegramNoRecord(kInfoRequest);
    if (tgm_buffer* tx = sendBuffer()) {
        tgm_add_byte(tx, kSubIdPing);
        tgm_add_byte(tx, 0x00);
    }
    sendTelegram();
}

}  // namespace QXlib
