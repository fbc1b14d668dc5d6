#pragma once

// Telegram framing between the program and a wrench.
//
// On the wire: start byte, length L (command + payload), command, L - 1 payload bytes and a
// checksum that is the byte sum of everything before it. The program sends start byte 0xAB and
// the wrench answers with 0xAE; a line that returns what is sent shows our own telegram first,
// which the parser consumes as an echo. A single 0xF9 is a complete one-byte answer.

#include <cstdint>

// Start bytes.
constexpr uint8_t TGM_START_HOST = 0xAB;    // what this program sends
constexpr uint8_t TGM_START_DEVICE = 0xAE;  // what a wrench answers with
constexpr uint8_t TGM_LONE_BYTE = 0xF9;     // a complete telegram on its own
constexpr uint8_t TGM_LONE_COMMAND = 0xFF;  // command under which a lone 0xF9 is delivered

constexpr uint8_t TGM_DEFAULT_MAX_LENGTH = 72;

// Indexes into a telegram buffer.
enum : int {
    TGM_POS = 0,          // parser state, or index of the last byte written while building
    TGM_START = 1,        // start byte
    TGM_LEN = 2,          // length L; 0 while a telegram is being built
    TGM_CMD = 3,          // command
    TGM_PAYLOAD = 4,      // payload; a built telegram's checksum follows it
    TGM_ECHO_SUM = 258,   // running sum of an echo, whose payload is not kept
    TGM_OWN_START = 259,  // the start byte this side sends
    TGM_BUFFER_SIZE = 260
};

// One telegram being received or built; laid out as the indexes above.
struct tgm_buffer {
    uint8_t data[TGM_BUFFER_SIZE];
};

// Results of the parser.
enum : int {
    TGM_LENGTH_ACCEPTED = -10,
    TGM_NOTHING = -1,  // end of input with nothing pending
    TGM_BAD_START = -2,
    TGM_BAD_LENGTH = -3,
    TGM_BAD_CHECKSUM = -4,
    TGM_CUT_OFF = -5,  // end of input inside a telegram
};

// The two process-wide limits. Send limit: longest telegram the builder makes, start byte and
// checksum included; it also bounds the length byte of an echo. Receive limit: largest length
// byte accepted from the wire. Both are 72 at start.
uint8_t tgm_send_limit();
uint8_t tgm_receive_limit();
void tgm_set_limits(uint8_t send_limit, uint8_t receive_limit);

// Receiving.
void tgm_rx_init(tgm_buffer* buf, uint8_t own_start);
int tgm_parse_byte(tgm_buffer* buf, uint8_t byte);
int tgm_parse_end(tgm_buffer* buf);
// How many more bytes the parser takes before it can decide on the telegram it is in: one while
// none has begun (a lone 0xF9 is complete by itself) and one after the start byte; after the
// length byte, exactly the rest (command, payload and checksum).
int tgm_bytes_wanted(const tgm_buffer* buf);

// Sending: start, add payload, finish; the finished telegram is indexes 1 .. L + 3.
void tgm_tx_init(tgm_buffer* buf, uint8_t own_start);
void tgm_start(tgm_buffer* buf, uint8_t command);
void tgm_start_with_param(tgm_buffer* buf, uint8_t command, uint32_t param);
void tgm_add_byte(tgm_buffer* buf, uint8_t byte);
void tgm_add_bytes(tgm_buffer* buf, const uint8_t* bytes, int count);
void tgm_finish(tgm_buffer* buf);

// Start + L + command + the first L - 1 bytes of payload, modulo 256.
uint8_t tgm_checksum(const tgm_buffer* buf, const uint8_t* payload);

// Convenience views of a buffer.
inline uint8_t tgm_length(const tgm_buffer* buf) {
    return buf->data[TGM_LEN];
}
inline uint8_t tgm_command(const tgm_buffer* buf) {
    return buf->data[TGM_CMD];
}
inline const uint8_t* tgm_payload(const tgm_buffer* buf) {
    return buf->data + TGM_PAYLOAD;
}
// The finished telegram as it goes on the wire, and its size (L + 3).
inline const uint8_t* tgm_wire(const tgm_buffer* buf) {
    return buf->data + TGM_START;
}
inline int tgm_wire_size(const tgm_buffer* buf) {
    return buf->data[TGM_LEN] + 3;
}
