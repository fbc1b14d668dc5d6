/*
 * Tests the simulated wrench, the simulated tester and their runner over a pseudo-terminal pair.
 * The codec tests call `encode` and `TelegramDecoder` directly. The fixtures place a `SimWrench`,
 * or a `SimTester` with one wrench behind it, on the master side through a `SimRunner`, and use
 * `ProgramSide` on the slave path as the program. Members are built in declaration order, so the
 * pair exists before the runner and program side refer to it. The runner is started in `SetUp`, so
 * each test body writes and reads only as the program does.
 */
#include <string>

#include <gtest/gtest.h>

#include "sim/sim_codec.h"
#include "sim/sim_program_side.h"
#include "sim/sim_runner.h"
#include "sim/sim_tester.h"
#include "sim/sim_wrench.h"
#include "support/pty_pair.h"

using sim::Bytes;
using simtest::ProgramSide;
using testsupport::PtyPair;

namespace {

// Device-information request as the program sends it: AB, length 6, command BF, device
// address 0 (four bytes), probe number 1, checksum AB+06+BF+01 = 0x171 -> 71.
const Bytes kDeviceInfoRequest{0xAB, 0x06, 0xBF, 0x00, 0x00, 0x00, 0x00, 0x01, 0x71};

// Start firmware for serial number 0x12345678: AB 05 B7, the serial number least
// significant byte first, checksum 0x27B -> 7B.
const Bytes kStartFirmware{0xAB, 0x05, 0xB7, 0x78, 0x56, 0x34, 0x12, 0x7B};

// With payload length 16 the answer keeps the extension byte but not the extension word or
// subversion, so it is 3 header bytes + 16 + checksum = 20 bytes.
sim::DeviceInfo example_info() {
    sim::DeviceInfo info;
    info.mode = 1;
    info.type_code = 0x14;
    info.hardware_version = 2;
    info.bootloader_version = {1, 2, 3, 0};
    info.firmware_version = {4, 5, 6, 0};
    info.serial_number = 0x12345678;
    info.payload_length = 16;
    return info;
}

// The answer to kDeviceInfoRequest for example_info(): AE, length 17, BF, mode 01, type 14,
// hardware 02, bootloader 01 02 03 00, firmware 04 05 06 00, serial 78 56 34 12, extension
// byte 00, checksum 0x2BE -> BE.
const Bytes kExampleAnswer{0xAE, 0x11, 0xBF, 0x01, 0x14, 0x02, 0x01, 0x02, 0x03, 0x00,
                           0x04, 0x05, 0x06, 0x00, 0x78, 0x56, 0x34, 0x12, 0x00, 0xBE};

// The wrench answers in the runner's background work while the test body plays the program on the
// slave side.
struct WrenchOnPty : ::testing::Test {
    PtyPair pty;
    sim::SimWrench wrench{example_info()};
    sim::SimRunner runner{pty, wrench};
    ProgramSide program{pty.slave_path()};

    void SetUp() override { runner.start(); }
};

}  // namespace

// The length byte 02 counts the command and payload bytes; the checksum AE+02+10+05 = 0xC5 keeps
// only the low byte of the sum.
TEST(SimCodec, EncodesAndDecodesTheDocumentedTelegrams) {
    // A wrench telegram with command 0x10 and one payload byte 0x05.
    EXPECT_EQ(sim::encode(0xAE, 0x10, {0x05}), (Bytes{0xAE, 0x02, 0x10, 0x05, 0xC5}));

    sim::TelegramDecoder decoder;
    // Noise, a program telegram without payload, then one with a wrong checksum.
    Bytes stream{0x00, 0x42, 0xAB, 0x01, 0x10, 0xBC, 0xAE, 0x02, 0x10, 0x05, 0xC6};
    // 00 and 42 come before any start byte and count as noise. AB 01 10 BC sums to BC and is
    // intact. The last telegram ends in C6 where C5 is right, yet it is still returned, flagged as
    // bad.
    auto telegrams = decoder.feed(stream.data(), stream.size());
    ASSERT_EQ(telegrams.size(), 2u);
    EXPECT_EQ(telegrams[0].start, 0xAB);
    EXPECT_EQ(telegrams[0].command, 0x10);
    EXPECT_TRUE(telegrams[0].payload.empty());
    EXPECT_TRUE(telegrams[0].checksum_ok);
    EXPECT_EQ(telegrams[1].payload, Bytes{0x05});
    EXPECT_FALSE(telegrams[1].checksum_ok);
    EXPECT_EQ(decoder.noise(), 2u);
}

TEST(SimCodec, JoinsATelegramSplitAcrossReads) {
    sim::TelegramDecoder decoder;
    // The first four bytes reach only the first address byte, so nothing is complete; the decoder
    // keeps them until the rest arrives.
    EXPECT_TRUE(decoder.feed(kDeviceInfoRequest.data(), 4).empty());
    auto telegrams = decoder.feed(kDeviceInfoRequest.data() + 4, kDeviceInfoRequest.size() - 4);
    ASSERT_EQ(telegrams.size(), 1u);
    EXPECT_EQ(telegrams[0].payload, (Bytes{0x00, 0x00, 0x00, 0x00, 0x01}));
}

// The fixed part is 15 bytes (mode, type, hardware, two 4-byte versions, serial). Each case then
// adds one optional field: 16 adds the extension byte, 20 the extension word least significant
// byte first, and 21 the subversion.
TEST(SimDeviceInfo, PayloadLengthCutsTheOptionalFields) {
    sim::DeviceInfo info = example_info();
    info.extension_byte = 0xE1;
    info.extension_word = 0x0A0B0C0D;
    info.hardware_subversion = 7;
    struct Case {
        int length;
        Bytes tail;  // bytes after the serial number
    } cases[] = {
        {15, {}},
        {16, {0xE1}},
        {20, {0xE1, 0x0D, 0x0C, 0x0B, 0x0A}},
        {21, {0xE1, 0x0D, 0x0C, 0x0B, 0x0A, 0x07}},
    };
    for (const auto& c : cases) {
        info.payload_length = c.length;
        Bytes expected{0x01, 0x14, 0x02, 0x01, 0x02, 0x03, 0x00, 0x04,
                       0x05, 0x06, 0x00, 0x78, 0x56, 0x34, 0x12};
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(sim::device_info_payload(info), expected) << "payload length " << c.length;
    }
}

TEST_F(WrenchOnPty, AnswersALiteralDeviceInformationRequest) {
    program.write(kDeviceInfoRequest);
    EXPECT_EQ(program.read(kExampleAnswer.size()), kExampleAnswer);

    // The wrench records a telegram before it answers, so once the answer has been read this wait
    // should succeed.
    ASSERT_TRUE(wrench.wait_for_telegrams(1, 2000));
    auto got = wrench.received();
    EXPECT_EQ(got[0].start, 0xAB);
    EXPECT_EQ(got[0].command, 0xBF);
    // `u32_at(0)` reads the first four payload bytes, least significant first: here the address 0.
    // Payload byte 4 is the probe number.
    EXPECT_EQ(got[0].u32_at(0), 0u);
    EXPECT_EQ(got[0].payload.at(4), 0x01);
    EXPECT_TRUE(got[0].checksum_ok);
}

TEST_F(WrenchOnPty, SwitchesFromBootloaderToFirmware) {
    auto info = example_info();
    info.mode = 0;
    wrench.set_info(info);

    program.write(kDeviceInfoRequest);
    Bytes before = program.read(kExampleAnswer.size());
    ASSERT_EQ(before.size(), kExampleAnswer.size());
    // Byte 3 is the first payload byte, the mode, which `set_info` made 0.
    EXPECT_EQ(before[3], 0x00) << "bootloader runs";

    program.write(kStartFirmware);
    // Confirmation: AE 01 B7, checksum 0x166 -> 66.
    EXPECT_EQ(program.read(4), (Bytes{0xAE, 0x01, 0xB7, 0x66}));
    // The serial number in the start request reads back as 0x12345678 from 78 56 34 12.
    EXPECT_EQ(wrench.received().back().u32_at(0), 0x12345678u);

    program.write(kDeviceInfoRequest);
    // The start handler set the mode back to 01, so the answer again equals kExampleAnswer.
    EXPECT_EQ(program.read(kExampleAnswer.size()), kExampleAnswer) << "firmware runs";
}

TEST_F(WrenchOnPty, EchoesTheProgramsBytesBeforeItsAnswer) {
    wrench.set_echo(true);
    program.write(kDeviceInfoRequest);
    Bytes expected = kDeviceInfoRequest;
    expected.insert(expected.end(), kExampleAnswer.begin(), kExampleAnswer.end());
    // The echo is sent before the bytes are decoded, so the request comes back ahead of the
    // answer.
    EXPECT_EQ(program.read(expected.size()), expected);
}

TEST_F(WrenchOnPty, SilentWrenchRecordsButDoesNotAnswer) {
    wrench.set_behaviour(sim::SimWrench::Behaviour::Silent);
    program.write(kDeviceInfoRequest);
    ASSERT_TRUE(wrench.wait_for_telegrams(1, 2000));
    // The telegram was recorded, but nothing arrives within 300 ms.
    EXPECT_TRUE(program.read(1, 300).empty());
}

TEST_F(WrenchOnPty, GarbageWrenchAnswersWithItsGarbage) {
    wrench.set_behaviour(sim::SimWrench::Behaviour::Garbage);
    wrench.set_garbage({0xAE, 0x05, 0x01});
    program.write(kDeviceInfoRequest);
    // Garbage is sent exactly as set, in place of any handler's answer.
    EXPECT_EQ(program.read(3), (Bytes{0xAE, 0x05, 0x01}));
}

TEST_F(WrenchOnPty, IgnoresATelegramWithAWrongChecksum) {
    Bytes broken{0xAB, 0x06, 0xBF, 0x00, 0x00, 0x00, 0x00, 0x01, 0x72};  // checksum 71 would be right
    program.write(broken);
    ASSERT_TRUE(wrench.wait_for_telegrams(1, 2000));
    // A bad telegram is still recorded, but only intact ones get an answer.
    EXPECT_FALSE(wrench.received()[0].checksum_ok);
    EXPECT_TRUE(program.read(1, 300).empty());
}

TEST_F(WrenchOnPty, HangsUpInsteadOfAnswering) {
    wrench.hang_up_on_next_telegram();
    program.write(kDeviceInfoRequest);
    // The wrench hangs up before it answers, so the program reads nothing and sees the hang-up.
    EXPECT_TRUE(program.read(1).empty());
    EXPECT_TRUE(program.hung_up());
}

TEST_F(WrenchOnPty, FamilyHandlersExtendTheCommandSet) {
    // A command the basic wrench does not know gets no answer until a handler is added.
    const Bytes request{0xAB, 0x01, 0x42, 0xEE};
    // AB+01+42 = 0xEE, so the request is intact; only the unknown command leaves it unanswered.
    program.write(request);
    ASSERT_TRUE(wrench.wait_for_telegrams(1, 2000));
    EXPECT_TRUE(program.read(1, 200).empty());

    // The handler runs while the wrench holds its recursive mutex, so calling `w.info()`, which
    // locks again, is allowed.
    wrench.set_handler(0x42, [](sim::SimWrench& w, const sim::Telegram&) {
        return sim::SimWrench::answer(0x42, {static_cast<std::uint8_t>(w.info().serial_number)});
    });
    program.write(request);
    // The serial's low byte 0x78; checksum AE+02+42+78 = 0x16A -> 6A.
    EXPECT_EQ(program.read(5), (Bytes{0xAE, 0x02, 0x42, 0x78, 0x6A}));
}

TEST(SimRunner, StepsWithoutAThreadAndHangsUp) {
    PtyPair pty;
    sim::SimWrench wrench{example_info()};
    sim::SimRunner runner(pty, wrench);
    ProgramSide program(pty.slave_path());

    program.write(kDeviceInfoRequest);
    // `poll_once` does one step of the runner on the test thread and is true while the line is up.
    // This tries up to 20 times 100 ms until the wrench has recorded the request.
    for (int i = 0; i < 20 && wrench.received().empty(); ++i) ASSERT_TRUE(runner.poll_once(100));
    EXPECT_EQ(program.read(kExampleAnswer.size()), kExampleAnswer);

    runner.hang_up();
    // After `hang_up` a step reports false, and the program side sees the hang-up.
    EXPECT_FALSE(runner.poll_once(10));
    EXPECT_TRUE(program.read(1, 200).empty());
    EXPECT_TRUE(program.hung_up());
}

TEST(SimRunner, HangUpFromTheTestThreadWhileRunning) {
    PtyPair pty;
    sim::SimWrench wrench;
    sim::SimRunner runner(pty, wrench);
    ProgramSide program(pty.slave_path());
    runner.start();
    // The hang-up comes from the test thread while the runner's own work is running.
    runner.hang_up();
    EXPECT_TRUE(pty.hung_up());
    EXPECT_TRUE(program.read(1, 200).empty());
    EXPECT_TRUE(program.hung_up());
    runner.stop();
    runner.stop();  // twice is harmless
}

namespace {

struct TesterOnPty : ::testing::Test {
    PtyPair pty;
    // The lambda builds the info with serial 1001 (E9 03 00 00 in a telegram) inside the member
    // initializer.
    sim::SimWrench wrench1001{[] {
        auto info = example_info();
        info.serial_number = 1001;
        return info;
    }()};
    sim::SimTester tester;
    sim::SimRunner runner{pty, tester};
    ProgramSide program{pty.slave_path()};

    void SetUp() override {
        // The wrenches are added before `runner.start`, so the list is complete before any request
        // can arrive.
        tester.add_wrench("1001", true, &wrench1001);
        tester.add_wrench("1002", false);
        runner.start();
    }

    // Sends one CR LF terminated line and reads exactly answer_length characters of the reply.
    std::string ask(const std::string& request, std::size_t answer_length) {
        program.write(request + "\r\n");
        return program.read_text(answer_length);
    }
};

}  // namespace

TEST_F(TesterOnPty, DialogueOfDetectionCheckAndDataMode) {
    EXPECT_EQ(ask("<|>", 8), "PXC_OK\r\n");
    const std::string list = "PXC_OK,2\r\nPXC_LST,1001,1\r\nPXC_LST,1002,0\r\n";
    EXPECT_EQ(ask("PXC_LST", list.size()), list);
    EXPECT_EQ(ask("PXC_SER,1001", 10), "PXC_OK,1\r\n");
    EXPECT_EQ(ask("PXC_SER,1002", 10), "PXC_OK,0\r\n");
    // `PXC_SER` only asks; it does not hand the line over.
    EXPECT_EQ(tester.transparent_serial(), "");
    EXPECT_EQ(ask("PXC_DAT,1001", 13), "PXC_OK,1001\r\n");
    EXPECT_EQ(tester.transparent_serial(), "1001");

    // From here on the line carries telegrams to wrench 1001 (serial number E9 03 00 00).
    program.write(kDeviceInfoRequest);
    // 20 bytes: header 3, payload 16, checksum 1. Bytes 14 to 17 are payload bytes 11 to 14, the
    // serial number.
    Bytes answer = program.read(20);
    ASSERT_EQ(answer.size(), 20u);
    EXPECT_EQ(Bytes(answer.begin() + 14, answer.begin() + 18), (Bytes{0xE9, 0x03, 0x00, 0x00}));
    ASSERT_TRUE(wrench1001.wait_for_telegrams(1, 2000));
    EXPECT_EQ(wrench1001.received()[0].command, 0xBF);

    // Only text lines are recorded; the telegram sent in transparent mode is not among them.
    EXPECT_EQ(tester.received_lines(),
              (std::vector<std::string>{"<|>", "PXC_LST", "PXC_SER,1001", "PXC_SER,1002", "PXC_DAT,1001"}));
}

TEST(SimTester, ListWithOneWrenchMatchesTheDocumentedLines) {
    sim::SimTester single;
    single.add_wrench("11223344", true);
    PtyPair other;
    sim::SimRunner other_runner(other, single);
    ProgramSide other_program(other.slave_path());
    other_runner.start();
    other_program.write(std::string("PXC_LST\r\n"));
    // 30 characters: "PXC_OK,1" CR LF is 10, the list line with CR LF is 20.
    EXPECT_EQ(other_program.read_text(30), "PXC_OK,1\r\nPXC_LST,11223344,1\r\n");
}

TEST_F(TesterOnPty, RefusesDataModeForAnUnreachableWrench) {
    // An unavailable and an unknown serial get the same refusal; an unknown request gets code 2.
    EXPECT_EQ(ask("PXC_DAT,1002", 11), "PXC_ERR,3\r\n");
    EXPECT_EQ(ask("PXC_DAT,4711", 11), "PXC_ERR,3\r\n");
    EXPECT_EQ(ask("HELLO", 11), "PXC_ERR,2\r\n");
    EXPECT_EQ(tester.transparent_serial(), "");
}

TEST_F(TesterOnPty, ScriptedAnswersComeFirst) {
    tester.script("<|>", {"PXC_ERR,1"});
    tester.script("PXC_LST", {"PXC_OK,0"});
    // Each scripted answer is used once; the second attention request gets the usual "PXC_OK".
    EXPECT_EQ(ask("<|>", 11), "PXC_ERR,1\r\n");
    EXPECT_EQ(ask("<|>", 8), "PXC_OK\r\n");
    EXPECT_EQ(ask("PXC_LST", 10), "PXC_OK,0\r\n");
}

TEST_F(TesterOnPty, RequestAndTelegramInOneWrite) {
    // The switch and the first telegram may arrive together; the telegram still reaches the wrench.
    std::string request = "PXC_DAT,1001\r\n";
    Bytes bytes(request.begin(), request.end());
    bytes.insert(bytes.end(), kDeviceInfoRequest.begin(), kDeviceInfoRequest.end());
    // Line mode takes one byte per loop pass, so once `PXC_DAT` is handled, the rest of this same
    // write already goes to the wrench.
    program.write(bytes);
    EXPECT_EQ(program.read_text(13), "PXC_OK,1001\r\n");
    EXPECT_EQ(program.read(20).size(), 20u);
}

// The attention request takes the line back from the wrench: what came before it in the same
// write still reaches the wrench, and the tester lists and connects again.
TEST_F(TesterOnPty, TheAttentionRequestEndsTransparentMode) {
    EXPECT_EQ(ask("PXC_DAT,1001", 13), "PXC_OK,1001\r\n");
    Bytes bytes(kDeviceInfoRequest.begin(), kDeviceInfoRequest.end());
    const std::string attention = "<|>\r\n";
    bytes.insert(bytes.end(), attention.begin(), attention.end());
    program.write(bytes);
    // The wrench is fed the telegram before the attention request is answered, so its answer
    // arrives first.
    EXPECT_EQ(program.read(20).size(), 20u) << "the wrench answered the telegram before it";
    EXPECT_EQ(program.read_text(8), "PXC_OK\r\n");
    EXPECT_EQ(tester.transparent_serial(), "");
    ASSERT_TRUE(wrench1001.wait_for_telegrams(1, 2000));
    // Exactly one telegram: the attention bytes were held back from the wrench.
    EXPECT_EQ(wrench1001.received().size(), 1u);

    const std::string list = "PXC_OK,2\r\nPXC_LST,1001,1\r\nPXC_LST,1002,0\r\n";
    EXPECT_EQ(ask("PXC_LST", list.size()), list);
    EXPECT_EQ(ask("PXC_DAT,1001", 13), "PXC_OK,1001\r\n");
    EXPECT_EQ(tester.transparent_serial(), "1001");
}

TEST_F(TesterOnPty, SilentTesterAnswersNothing) {
    tester.set_silent(true);
    program.write(std::string("<|>\r\n"));
    // The wait proves the line was received, so the empty read means no answer was sent, not that
    // the line was lost.
    ASSERT_TRUE(tester.wait_for_lines(1, 2000));
    EXPECT_TRUE(program.read(1, 300).empty());
}
