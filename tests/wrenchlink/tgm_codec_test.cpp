/*
 * Checks the telegram codec: the receive parser's result for each byte, what a delivered telegram
 * leaves in the buffer, the builder's wire bytes, the checksum and the two length limits. On the
 * wire a telegram is start, length, command, payload and a checksum, the low byte of the sum of
 * every byte before it; the length counts the command and the payload. The parser returns 0 while
 * it consumes, -10 for an accepted length byte, the length for a delivered telegram, and -2, -3
 * and -4 for a bad start, a bad length and a checksum mismatch; tgm_parse_end gives -1 when idle
 * and -5 for a cut-off telegram. Tests that change the limits put 72/72 back through
 * ScopedTgmLimits.
 */
#include "wrenchlink/port/tgm_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/captured_stream.h"
#include "wrenchlink/scripted_port.h"

namespace {

using wltest::Bytes;
using wltest::ScopedTgmLimits;

// Feeds the bytes one at a time and keeps every result, so a case can state what each byte returns
// and not only the last one.
std::vector<int> parse_all(tgm_buffer* rx, const Bytes& bytes) {
    std::vector<int> results;
    for (uint8_t b : bytes) results.push_back(tgm_parse_byte(rx, b));
    return results;
}

// The finished telegram as sent: tgm_wire_size bytes from tgm_wire, five for a one-byte payload.
Bytes wire_of(const tgm_buffer& tx) {
    return Bytes(tgm_wire(&tx), tgm_wire(&tx) + tgm_wire_size(&tx));
}

struct ParseCase {
    const char* name;
    uint8_t own_start;
    Bytes bytes;
    std::vector<int> results;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

// Per byte results of the receive parser, default limits 72/72.
const ParseCase kParseCases[] = {
    {"answer_with_one_payload_byte", 0xAB, {0xAE, 0x02, 0x10, 0x05, 0xC5}, {0, -10, 0, 0, 2}},
    {"answer_without_payload", 0xAB, {0xAE, 0x01, 0x10, 0xBF}, {0, -10, 0, 1}},
    {"echo_without_payload_is_consumed", 0xAB, {0xAB, 0x01, 0x10, 0xBC}, {0, -10, 0, 0}},
    {"echo_with_payload_is_consumed", 0xAB, {0xAB, 0x02, 0x10, 0x05, 0xC2}, {0, -10, 0, 0, 0}},
    {"echo_then_answer",
     0xAB,
     {0xAB, 0x01, 0x10, 0xBC, 0xAE, 0x01, 0x10, 0xBF},
     {0, -10, 0, 0, 0, -10, 0, 1}},
    {"corrupted_echo", 0xAB, {0xAB, 0x02, 0x10, 0x05, 0xC3}, {0, -10, 0, 0, -4}},
    {"own_start_0xAE_makes_answers_echoes", 0xAE, {0xAE, 0x01, 0x10, 0xBF}, {0, -10, 0, 0}},
    {"own_start_0xAE_delivers_0xAB", 0xAE, {0xAB, 0x01, 0x10, 0xBC}, {0, -10, 0, 1}},
    {"lone_F9", 0xAB, {0xF9}, {1}},
    {"F9_inside_a_telegram_is_payload", 0xAB, {0xAE, 0x02, 0x10, 0xF9, 0xB9}, {0, -10, 0, 0, 2}},
    {"bad_start_bytes", 0xAB, {0x00, 0x55, 0xFF, 0xAA}, {-2, -2, -2, -2}},
    {"zero_length", 0xAB, {0xAE, 0x00}, {0, -3}},
    {"length_72_accepted", 0xAB, {0xAE, 72}, {0, -10}},
    {"length_73_rejected", 0xAB, {0xAE, 73}, {0, -3}},
    {"start_byte_as_length_rejected", 0xAB, {0xAE, 0xAE}, {0, -3}},
    {"checksum_mismatch", 0xAB, {0xAE, 0x01, 0x10, 0x00}, {0, -10, 0, -4}},
    {"idle_again_after_checksum_mismatch",
     0xAB,
     {0xAE, 0x01, 0x10, 0x00, 0xAE, 0x01, 0x10, 0xBF},
     {0, -10, 0, -4, 0, -10, 0, 1}},
    {"idle_again_after_bad_length", 0xAB, {0xAE, 0x00, 0xF9}, {0, -3, 1}},
};

class ParseTable : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTable, ResultsPerByte) {
    const ParseCase& c = GetParam();
    tgm_buffer rx;
    tgm_rx_init(&rx, c.own_start);
    // A checksum failure prints to standard error; capturing it keeps the table's output quiet.
    testsupport::CapturedStream err(2);
    EXPECT_EQ(parse_all(&rx, c.bytes), c.results);
}

INSTANTIATE_TEST_SUITE_P(Parser, ParseTable, testing::ValuesIn(kParseCases),
                         [](const testing::TestParamInfo<ParseCase>& info) {
                             // Each case becomes a test named after its name field, so every name
                             // must be unique and valid as a test name.
                             return std::string(info.param.name);
                         });

TEST(Parser, DeliveredTelegramSitsInTheBuffer) {
    tgm_buffer rx;
    tgm_rx_init(&rx, 0xAB);
    // Checksum 0xAE+0x03+0x10+0x07+0x08 = 0xD0, so the last byte delivers length 3.
    ASSERT_EQ(parse_all(&rx, {0xAE, 0x03, 0x10, 0x07, 0x08, 0xD0}).back(), 3);
    EXPECT_EQ(rx.data[TGM_START], 0xAE);
    EXPECT_EQ(tgm_length(&rx), 3);
    EXPECT_EQ(tgm_command(&rx), 0x10);
    EXPECT_EQ(tgm_payload(&rx)[0], 0x07);
    EXPECT_EQ(tgm_payload(&rx)[1], 0x08);
}

TEST(Parser, EchoDoesNotOverwriteTheBuffersPayload) {
    tgm_buffer rx;
    tgm_rx_init(&rx, 0xAB);
    ASSERT_EQ(parse_all(&rx, {0xAE, 0x02, 0x10, 0x05, 0xC5}).back(), 2);
    // The echo is consumed but not stored, so the payload of the earlier answer stays in the
    // buffer.
    ASSERT_EQ(parse_all(&rx, {0xAB, 0x02, 0x10, 0x07, 0xC4}).back(), 0);
    EXPECT_EQ(tgm_payload(&rx)[0], 0x05);
}

TEST(Parser, LoneF9ReadsAsCommandFF) {
    tgm_buffer rx;
    tgm_rx_init(&rx, 0xAB);
    ASSERT_EQ(parse_all(&rx, {0xAE, 0x02, 0x10, 0x05, 0xC5}).back(), 2);
    // Outside a telegram, 0xF9 is delivered at once as a telegram of length 0 with command 0xFF.
    EXPECT_EQ(tgm_parse_byte(&rx, 0xF9), 1);
    EXPECT_EQ(rx.data[TGM_START], 0xF9);
    EXPECT_EQ(tgm_length(&rx), 0);
    EXPECT_EQ(tgm_command(&rx), 0xFF);
    // Still idle: the next telegram parses normally.
    EXPECT_EQ(parse_all(&rx, {0xAE, 0x01, 0x10, 0xBF}).back(), 1);
}

TEST(Parser, ChecksumMismatchIsReported) {
    tgm_buffer rx;
    tgm_rx_init(&rx, 0xAB);
    testsupport::CapturedStream err(2);
    parse_all(&rx, {0xAE, 0x01, 0x10, 0x00});
    // The message gives the received checksum 0 and the computed 0xBF.
    EXPECT_EQ(err.text(), "CS fail 0 bf @1 at pos 3\n");
}

TEST(Parser, OtherErrorsAreSilent) {
    tgm_buffer rx;
    tgm_rx_init(&rx, 0xAB);
    testsupport::CapturedStream err(2);
    // A bad start, a zero length and a telegram cut off by tgm_parse_end print nothing, unlike a
    // checksum mismatch.
    parse_all(&rx, {0x00, 0xAE, 0x00, 0xAE, 0x01, 0x10});
    tgm_parse_end(&rx);
    EXPECT_EQ(err.text(), "");
}

TEST(Parser, EndOfInput) {
    tgm_buffer rx;
    tgm_rx_init(&rx, 0xAB);
    EXPECT_EQ(tgm_parse_end(&rx), -1);

    parse_all(&rx, {0xAE, 0x02});
    // The telegram stopped after its length byte: -5, and the parser is idle again.
    EXPECT_EQ(tgm_parse_end(&rx), -5);
    EXPECT_EQ(tgm_parse_end(&rx), -1) << "a cut-off telegram leaves the buffer idle";

    parse_all(&rx, {0xAE, 0x02, 0x10, 0x05});
    EXPECT_EQ(tgm_parse_end(&rx), -5);
    EXPECT_EQ(parse_all(&rx, {0xAE, 0x01, 0x10, 0xBF}).back(), 1);
    EXPECT_EQ(tgm_parse_end(&rx), -1);
}

TEST(Parser, EchoLengthIsBoundBySendLimit) {
    ScopedTgmLimits limits(10, 72);
    tgm_buffer rx;
    tgm_rx_init(&rx, 0xAB);
    // The length byte of an echo is checked against the send limit itself: 11 is over 10 and is
    // rejected, 10 is accepted.
    EXPECT_EQ(parse_all(&rx, {0xAB, 11}), (std::vector<int>{0, -3}));
    EXPECT_EQ(parse_all(&rx, {0xAB, 10}), (std::vector<int>{0, -10}));
    // The accepted length left the parser inside a telegram; a fresh init makes it idle again for
    // the answer.
    tgm_rx_init(&rx, 0xAB);
    EXPECT_EQ(parse_all(&rx, {0xAE, 11}), (std::vector<int>{0, -10})) << "only echoes are bound by it";
}

TEST(Parser, RaisedReceiveLimitTakesLongTelegrams) {
    ScopedTgmLimits limits(137, 137);
    tgm_buffer rx;
    tgm_rx_init(&rx, 0xAB);
    // 137 counts the command 0x20 and 136 payload bytes; checksum 0xAE+137+0x20+136*0x11 = 2655,
    // low byte 0x5F.
    Bytes tgm = {0xAE, 137, 0x20};
    tgm.insert(tgm.end(), 136, 0x11);
    tgm.push_back(0x5F);
    EXPECT_EQ(parse_all(&rx, tgm).back(), 137);
    EXPECT_EQ(tgm_payload(&rx)[135], 0x11);
    EXPECT_EQ(parse_all(&rx, {0xAE, 138}).back(), -3);
}

// The parser counts its position in one byte; a length whose checksum would lie beyond 255
// cannot be followed even when the limits allow it.
TEST(Parser, LengthsThatOverflowThePositionAreRejected) {
    ScopedTgmLimits limits(255, 255);
    tgm_buffer rx;
    tgm_rx_init(&rx, 0xAB);
    // The checksum would sit at position length+2, which is 256 for 254 and does not fit in a
    // byte.
    EXPECT_EQ(parse_all(&rx, {0xAE, 254}).back(), -3);
    EXPECT_EQ(parse_all(&rx, {0xAE, 255}).back(), -3);
    // 253 puts the checksum at 255, the last position that fits; the sum is 4743, low byte 0x87.
    Bytes tgm = {0xAE, 253, 0x20};
    tgm.insert(tgm.end(), 252, 0x11);
    tgm.push_back(0x87);
    EXPECT_EQ(parse_all(&rx, tgm).back(), 253);
}

TEST(Builder, TelegramWithPayload) {
    tgm_buffer tx;
    tgm_tx_init(&tx, 0xAB);
    tgm_start(&tx, 0x10);
    // Only tgm_finish writes the length byte.
    EXPECT_EQ(tx.data[TGM_LEN], 0) << "unfinished";
    tgm_add_byte(&tx, 0x05);
    tgm_finish(&tx);
    EXPECT_EQ(wire_of(tx), (Bytes{0xAB, 0x02, 0x10, 0x05, 0xC2}));
    // Finishing resets the write position; bytes added after it are ignored until the next start.
    EXPECT_EQ(tx.data[TGM_POS], 0);
}

TEST(Builder, ParameterGoesLeastSignificantFirst) {
    tgm_buffer tx;
    tgm_tx_init(&tx, 0xAB);
    tgm_start_with_param(&tx, 0xBF, 0x12345678);
    tgm_finish(&tx);
    // Length 5 is the command plus four parameter bytes; checksum 0xAB+5+0xBF+0x78+0x56+0x34+0x12
    // = 643, low byte 0x83.
    EXPECT_EQ(wire_of(tx), (Bytes{0xAB, 0x05, 0xBF, 0x78, 0x56, 0x34, 0x12, 0x83}));
}

TEST(Builder, ParameterIsCutAtASmallSendLimit) {
    ScopedTgmLimits limits(6, 72);
    tgm_buffer tx;
    tgm_tx_init(&tx, 0xAB);
    tgm_start_with_param(&tx, 0xBF, 0x12345678);
    tgm_finish(&tx);
    // The send limit bounds the whole wire: six bytes leave room for only two parameter bytes
    // after start, length and command, so the length is 3 and the checksum 0x3B.
    EXPECT_EQ(wire_of(tx), (Bytes{0xAB, 0x03, 0xBF, 0x78, 0x56, 0x3B}));
}

TEST(Builder, PayloadIsCutAtTheSendLimit) {
    tgm_buffer tx;
    tgm_tx_init(&tx, 0xAB);
    tgm_start(&tx, 0x10);
    Bytes payload;
    for (int i = 0; i < 70; ++i) payload.push_back(static_cast<uint8_t>(i));
    tgm_add_bytes(&tx, payload.data(), static_cast<int>(payload.size()));
    tgm_finish(&tx);

    // 72 wire bytes less start, length, command and checksum leave 68 of the 70 payload bytes; the
    // length 69 counts the command as well.
    Bytes expected = {0xAB, 69, 0x10};
    expected.insert(expected.end(), payload.begin(), payload.begin() + 68);
    expected.push_back(0xE6);
    EXPECT_EQ(wire_of(tx), expected);
    EXPECT_EQ(tgm_wire_size(&tx), 72);
}

TEST(Builder, AddBytesTakesTheCountModulo256) {
    tgm_buffer tx;
    tgm_tx_init(&tx, 0xAB);
    tgm_start(&tx, 0x10);
    const Bytes payload(257, 0x05);
    // A count of 257 is taken as 1, so a single 0x05 goes in.
    tgm_add_bytes(&tx, payload.data(), 257);
    tgm_finish(&tx);
    EXPECT_EQ(wire_of(tx), (Bytes{0xAB, 0x02, 0x10, 0x05, 0xC2}));
}

TEST(Builder, FinishingTwiceKeepsTheTelegram) {
    tgm_buffer tx;
    tgm_tx_init(&tx, 0xAB);
    tgm_start(&tx, 0x10);
    tgm_add_byte(&tx, 0x05);
    tgm_finish(&tx);
    tgm_finish(&tx);
    EXPECT_EQ(wire_of(tx), (Bytes{0xAB, 0x02, 0x10, 0x05, 0xC2}));
}

TEST(Builder, BytesBeforeAStartAreIgnored) {
    tgm_buffer tx;
    tgm_tx_init(&tx, 0xAB);
    tgm_start(&tx, 0x10);
    tgm_finish(&tx);
    tgm_add_byte(&tx, 0x55);  // after finishing, before the next start
    EXPECT_EQ(wire_of(tx), (Bytes{0xAB, 0x01, 0x10, 0xBC}));
}

TEST(Builder, WhatTheWrenchBuildsTheProgramParses) {
    tgm_buffer tx;
    // Built with 0xAE as its start, the telegram is an answer to a parser whose own start is 0xAB.
    tgm_tx_init(&tx, 0xAE);
    tgm_start(&tx, 0x10);
    tgm_add_byte(&tx, 0x07);
    tgm_add_byte(&tx, 0x08);
    tgm_finish(&tx);
    EXPECT_EQ(wire_of(tx), (Bytes{0xAE, 0x03, 0x10, 0x07, 0x08, 0xD0}));

    tgm_buffer rx;
    tgm_rx_init(&rx, 0xAB);
    EXPECT_EQ(parse_all(&rx, wire_of(tx)).back(), 3);
}

TEST(Checksum, OverHeaderAndGivenPayload) {
    tgm_buffer rx;
    tgm_rx_init(&rx, 0xAB);
    ASSERT_EQ(parse_all(&rx, {0xAE, 0x02, 0x10, 0x05, 0xC5}).back(), 2);
    // Start, length and command give 0xAE+0x02+0x10 = 0xC0; adding the payload given makes 0xC5
    // for 0x05 and 0xC6 for 0x06.
    EXPECT_EQ(tgm_checksum(&rx, tgm_payload(&rx)), 0xC5);
    const uint8_t other[] = {0x06};
    EXPECT_EQ(tgm_checksum(&rx, other), 0xC6);
}

TEST(Limits, StartAt72) {
    // With no ScopedTgmLimits alive, both limits are at their default.
    EXPECT_EQ(tgm_send_limit(), 72);
    EXPECT_EQ(tgm_receive_limit(), 72);
}

}  // namespace
