// Fuzzes the telegram receive parser and the builder.
// Input: send limit, receive limit, own start byte, then the bytes fed to the parser. The
// buffer is allocated with its exact size so that AddressSanitizer sees any access past it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "wrenchlink/port/tgm_codec.h"

namespace {

// Aborts on any broken expectation so the fuzzer records the input as a crash.
void check(bool ok) {
    if (!ok)
        std::abort();
}

// Adds bytes modulo 256, the way the telegram checksum is formed.
uint8_t sum_of(const uint8_t* bytes, int count) {
    uint8_t sum = 0;
    for (int i = 0; i < count; ++i) sum = static_cast<uint8_t>(sum + bytes[i]);
    return sum;
}

// The parser's rules written out plainly, with a wide position, to compare results with.
class ReferenceParser {
public:
    // The own start byte marks echoes of this side's telegrams. They are checked like any other
    // telegram but never delivered.
    explicit ReferenceParser(uint8_t own_start) : own_(own_start) {}

    // Returns what the real parser must return for byte b. This is 0 while a telegram is in
    // progress and when an own echo completes, 1 for a lone 0xF9 outside a telegram, and the
    // length for a completed foreign telegram. A refused start, a refused length, an accepted
    // length and a bad checksum each give their own negative code.
    int feed(uint8_t b) {
        if (pos_ == 0) {
            if (b == 0xAB || b == 0xAE) {
                start_ = b;
                pos_ = 1;
                return 0;
            }
            return b == 0xF9 ? 1 : -2;
        }
        if (pos_ == 1) {
            // A length is refused when it is zero or above the receive limit. It is also refused
            // above 253, so the checksum position length+2 still fits a byte, and, for the own
            // start byte, above the send limit. A refusal sends the position back to idle.
            if (b == 0 || b > tgm_receive_limit() || b > 253 || (start_ == own_ && b > tgm_send_limit())) {
                pos_ = 0;
                return -3;
            }
            length_ = b;
            pos_ = 2;
            return -10;
        }
        if (pos_ == 2) {
            command_ = b;
            payload_.clear();
            pos_ = 3;
            return 0;
        }
        // The length counts the command and the payload, so the checksum arrives at position
        // length+2. For length 2 the wire bytes are start, length, command, one payload byte and
        // the checksum, five in all.
        if (pos_ == length_ + 2) {
            pos_ = 0;
            int sum = start_ + length_ + command_;
            for (uint8_t p : payload_) sum += p;
            if ((sum & 0xFF) != b)
                return -4;
            // Only a foreign start byte delivers the length. An own echo that passes its checksum
            // still gives 0.
            return start_ == own_ ? 0 : length_;
        }
        payload_.push_back(b);
        ++pos_;
        return 0;
    }

    int end() {
        // Ending the input while idle gives -1, and inside a telegram -5. Either way the next byte
        // starts afresh.
        const int result = pos_ == 0 ? -1 : -5;
        pos_ = 0;
        return result;
    }

    const std::vector<uint8_t>& payload() const { return payload_; }
    int command() const { return command_; }

private:
    uint8_t own_;
    int pos_ = 0;
    int start_ = 0;
    int length_ = 0;
    int command_ = 0;
    std::vector<uint8_t> payload_;
};

void check_delivered(const tgm_buffer& rx, int result) {
    const uint8_t* d = rx.data;
    // A lone byte is stored with start TGM_LONE_BYTE, length 0 and the lone command, and is
    // reported as 1.
    if (d[TGM_START] == TGM_LONE_BYTE && d[TGM_LEN] == 0) {
        check(result == 1 && d[TGM_CMD] == TGM_LONE_COMMAND);
        return;
    }
    check(result == d[TGM_LEN]);
    check(d[TGM_LEN] <= tgm_receive_limit());
    // A delivered telegram never carries the own start byte, since echoes are swallowed.
    check(d[TGM_START] != d[TGM_OWN_START]);
    check(d[TGM_START] == TGM_START_HOST || d[TGM_START] == TGM_START_DEVICE);
    // After delivery the stored position is zero again, so the next byte is read as a new start.
    check(d[TGM_POS] == 0);
    // The checksum byte itself is not kept; the parser's own check must agree with the sum
    // over what it stored.
    check(tgm_checksum(&rx, tgm_payload(&rx)) == sum_of(d + TGM_START, d[TGM_LEN] + 2));
}

void fuzz_parser(const uint8_t* data, size_t size, uint8_t own_start) {
    auto rx = std::make_unique<tgm_buffer>();
    tgm_rx_init(rx.get(), own_start);
    ReferenceParser reference(own_start);
    for (size_t i = 0; i < size; ++i) {
        const int result = tgm_parse_byte(rx.get(), data[i]);
        check(result == reference.feed(data[i]));
        // Command and payload are compared only for a delivered telegram. That means a result
        // above 1, or a result of 1 that is a length-1 telegram rather than a lone byte.
        if (result > 1 || (result == 1 && rx->data[TGM_START] != TGM_LONE_BYTE)) {
            check(tgm_command(rx.get()) == reference.command());
            for (size_t p = 0; p < reference.payload().size(); ++p)
                check(tgm_payload(rx.get())[p] == reference.payload()[p]);
        }
        check(result > 0 || result == 0 || result == TGM_LENGTH_ACCEPTED || result == TGM_BAD_START ||
              result == TGM_BAD_LENGTH || result == TGM_BAD_CHECKSUM);
        if (result > 0)
            check_delivered(*rx, result);
        const int pos = rx->data[TGM_POS];
        // While a telegram is being read, its stored position never passes the checksum slot at
        // length+2.
        if (pos >= 3)
            check(pos <= rx->data[TGM_LEN] + 2);
    }
    const int end = tgm_parse_end(rx.get());
    // The end result must match the reference, and the buffer must be idle afterwards.
    check(end == reference.end());
    check(rx->data[TGM_POS] == 0);
}

// A telegram built from the input on the wrench's side parses back on the program's side.
void fuzz_builder(const uint8_t* data, size_t size) {
    // The builder needs at least the command byte.
    if (size < 1)
        return;
    auto tx = std::make_unique<tgm_buffer>();
    // The telegram is built with the device start byte and parsed by a buffer whose own start is
    // the host byte. The parser therefore delivers it instead of swallowing it as an echo.
    tgm_tx_init(tx.get(), TGM_START_DEVICE);
    tgm_start(tx.get(), data[0]);
    tgm_add_bytes(tx.get(), data + 1, static_cast<int>(size - 1));
    tgm_finish(tx.get());
    const int wire_size = tgm_wire_size(tx.get());
    // The smallest telegram is start, length, command and checksum.
    check(wire_size >= 4);
    // With a send limit of at least 4, the wire size stays within the limit however much input is
    // added.
    if (tgm_send_limit() >= 4)
        check(wire_size <= tgm_send_limit());

    const int length = tgm_length(tx.get());
    // Telegrams above the receive limit would be refused on their length byte, so they are not
    // parsed back.
    if (length > tgm_receive_limit())
        return;
    auto rx = std::make_unique<tgm_buffer>();
    tgm_rx_init(rx.get(), TGM_START_HOST);
    int result = 0;
    for (int i = 0; i < wire_size; ++i) result = tgm_parse_byte(rx.get(), tgm_wire(tx.get())[i]);
    // A length above 253 is refused by the parser, so only shorter ones must come back as their
    // length.
    if (length <= 253)
        check(result == length);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3)
        return 0;
    // The first three input bytes choose the send limit, the receive limit and the own start byte;
    // the rest is the byte stream.
    tgm_set_limits(data[0], data[1]);
    fuzz_parser(data + 3, size - 3, data[2]);
    fuzz_builder(data + 3, size - 3);
    // The limits are global, so they go back to the defaults before the next input runs.
    tgm_set_limits(TGM_DEFAULT_MAX_LENGTH, TGM_DEFAULT_MAX_LENGTH);
    return 0;
}
