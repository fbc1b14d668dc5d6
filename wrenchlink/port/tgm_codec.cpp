/*
 * Receives and builds wrench telegrams in one 260-byte buffer whose index 0 holds either the
 * parser state or the builder's last written index. The parser takes one byte per call through
 * idle, start seen and length seen, then payload positions up to L + 2, where the byte is checked
 * as checksum; tgm_bytes_wanted tells a reader how many bytes to fetch next. A telegram whose
 * start byte equals the buffer's own start byte is an echo: its payload is only summed into index
 * 258, so the buffer keeps what it held. Sending runs tgm_start, byte additions, then tgm_finish,
 * which fills in length and checksum.
 */
#include "wrenchlink/port/tgm_codec.h"

#include <atomic>
#include <cstdio>

namespace {

// Set by the family drivers (the 874 memory read raises both) from the state machine's thread.
std::atomic<uint8_t> g_send_limit{TGM_DEFAULT_MAX_LENGTH};
std::atomic<uint8_t> g_receive_limit{TGM_DEFAULT_MAX_LENGTH};

// The parser keeps its position in one byte and reaches L + 2 at the checksum, so longer
// telegrams cannot be followed whatever the limits say.
constexpr int kLongestTrackableLength = 253;

// Parser states below the payload.
enum : uint8_t { kIdle = 0, kStartSeen = 1, kLengthSeen = 2 };

bool is_echo(const tgm_buffer* buf) {
    return buf->data[TGM_START] == buf->data[TGM_OWN_START];
}

uint8_t header_sum(const tgm_buffer* buf) {
    return static_cast<uint8_t>(buf->data[TGM_START] + buf->data[TGM_LEN] + buf->data[TGM_CMD]);
}

// An echo's sum was built while parsing; otherwise it is recomputed over the stored payload, e.g.
// L = 3 sums indexes 4 and 5.
uint8_t received_sum(const tgm_buffer* buf) {
    if (is_echo(buf))
        return buf->data[TGM_ECHO_SUM];
    uint8_t sum = header_sum(buf);
    for (int i = TGM_PAYLOAD; i < TGM_PAYLOAD + buf->data[TGM_LEN] - 1; ++i)
        sum = static_cast<uint8_t>(sum + buf->data[i]);
    return sum;
}

}  // namespace

uint8_t tgm_send_limit() {
    return g_send_limit;
}
uint8_t tgm_receive_limit() {
    return g_receive_limit;
}

void tgm_set_limits(uint8_t send_limit, uint8_t receive_limit) {
    g_send_limit = send_limit;
    g_receive_limit = receive_limit;
}

void tgm_rx_init(tgm_buffer* buf, uint8_t own_start) {
    buf->data[TGM_POS] = kIdle;
    buf->data[TGM_LEN] = 0;
    buf->data[TGM_OWN_START] = own_start;
}

int tgm_parse_byte(tgm_buffer* buf, uint8_t byte) {
    uint8_t* d = buf->data;
    // Values 0 to 2 are states; from 3 on it is the index of the last stored byte.
    const int pos = d[TGM_POS];

    if (pos == kIdle) {
        if (byte == TGM_START_HOST || byte == TGM_START_DEVICE) {
            d[TGM_START] = byte;
            d[TGM_POS] = kStartSeen;
            return 0;
        }
        // The lone byte is complete at once and the state stays idle; the result is 1, not its
        // length 0.
        if (byte == TGM_LONE_BYTE) {
            d[TGM_START] = TGM_LONE_BYTE;
            d[TGM_LEN] = 0;
            d[TGM_CMD] = TGM_LONE_COMMAND;
            return 1;
        }
        return TGM_BAD_START;
    }

    if (pos == kStartSeen) {
        // With both limits at 72 a length byte of 80 is refused, and an echo must also fit the
        // send limit.
        const bool too_long =
            byte > g_receive_limit || byte > kLongestTrackableLength || (is_echo(buf) && byte > g_send_limit);
        if (byte == 0 || too_long) {
            d[TGM_POS] = kIdle;
            return TGM_BAD_LENGTH;
        }
        d[TGM_LEN] = byte;
        d[TGM_POS] = kLengthSeen;
        return TGM_LENGTH_ACCEPTED;
    }

    if (pos == kLengthSeen) {
        d[TGM_CMD] = byte;
        d[TGM_POS] = 3;
        d[TGM_ECHO_SUM] = header_sum(buf);
        return 0;
    }

    const int length = d[TGM_LEN];
    // The checksum arrives at position L + 2: with L = 1 (command only) the byte after the command
    // is checked.
    if (pos >= length + 2) {
        d[TGM_POS] = kIdle;
        const uint8_t sum = received_sum(buf);
        if (sum != byte) {
            std::fprintf(stderr, "CS fail %x %x @%d at pos %d\n", byte, sum, length, pos);
            std::fflush(stderr);
            return TGM_BAD_CHECKSUM;
        }
        // An echo yields 0, so a reader goes on to the answer behind it.
        return is_echo(buf) ? 0 : length;
    }

    // A payload byte. An echo's payload is only summed: the buffer keeps what it held.
    if (is_echo(buf))
        d[TGM_ECHO_SUM] = static_cast<uint8_t>(d[TGM_ECHO_SUM] + byte);
    else
        d[pos + 1] = byte;
    d[TGM_POS] = static_cast<uint8_t>(pos + 1);
    return 0;
}

// Input ended: an idle parser had nothing pending, anything else is dropped mid-telegram.
int tgm_parse_end(tgm_buffer* buf) {
    if (buf->data[TGM_POS] == kIdle)
        return TGM_NOTHING;
    buf->data[TGM_POS] = kIdle;
    return TGM_CUT_OFF;
}

// L = 3 just after the length byte wants 3 + 3 - 2 = 4 bytes: command, two payload bytes,
// checksum.
int tgm_bytes_wanted(const tgm_buffer* buf) {
    const int pos = buf->data[TGM_POS];
    if (pos < kLengthSeen)
        return 1;
    // The checksum is the byte taken at position L + 2.
    return buf->data[TGM_LEN] + 3 - pos;
}

void tgm_tx_init(tgm_buffer* buf, uint8_t own_start) {
    tgm_rx_init(buf, own_start);
}

void tgm_start(tgm_buffer* buf, uint8_t command) {
    uint8_t* d = buf->data;
    d[TGM_START] = d[TGM_OWN_START];
    d[TGM_LEN] = 0;
    d[TGM_CMD] = command;
    d[TGM_POS] = TGM_CMD;
}

void tgm_start_with_param(tgm_buffer* buf, uint8_t command, uint32_t param) {
    tgm_start(buf, command);
    // The parameter goes out low byte first.
    for (int shift = 0; shift < 32; shift += 8) tgm_add_byte(buf, static_cast<uint8_t>(param >> shift));
}

void tgm_add_byte(tgm_buffer* buf, uint8_t byte) {
    uint8_t* d = buf->data;
    const int pos = d[TGM_POS];
    // Only into a telegram that was started: an idle buffer would take the byte as start byte.
    if (pos < TGM_CMD || pos >= g_send_limit - 1)
        return;
    // With send limit 72 the last stored index is 71, leaving index 72 for the checksum; further
    // bytes are dropped.
    d[pos + 1] = byte;
    d[TGM_POS] = static_cast<uint8_t>(pos + 1);
}

void tgm_add_bytes(tgm_buffer* buf, const uint8_t* bytes, int count) {
    // Only the low eight bits count: 300 adds 44 bytes.
    count &= 0xFF;
    for (int i = 0; i < count; ++i) tgm_add_byte(buf, bytes[i]);
}

void tgm_finish(tgm_buffer* buf) {
    uint8_t* d = buf->data;
    const int pos = d[TGM_POS];
    if (pos < TGM_CMD)  // nothing started, or finished already
        return;
    // A command alone (position 3) gives L = 1; resetting position to 0 makes a second finish do
    // nothing.
    d[TGM_LEN] = static_cast<uint8_t>(pos - 2);
    uint8_t sum = 0;
    for (int i = TGM_START; i <= pos; ++i) sum = static_cast<uint8_t>(sum + d[i]);
    d[pos + 1] = sum;
    d[TGM_POS] = 0;
}

uint8_t tgm_checksum(const tgm_buffer* buf, const uint8_t* payload) {
    uint8_t sum = header_sum(buf);
    for (int i = 0; i < buf->data[TGM_LEN] - 1; ++i) sum = static_cast<uint8_t>(sum + payload[i]);
    return sum;
}
