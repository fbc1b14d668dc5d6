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

// The keep-alive's answer: the information answer with its sub id 0xFF.
bool QuelvStateMachine::is_keep_alive_answer_847() const {
    const tgm_buffer* rx = receiveBuffer();
    return tgm_command(rx) == kInfoRequest && tgm_length(rx) > 1 && tgm_payload(rx)[0] == kSubIdPing;
}

}  // namespace QXlib
