/*
 * Tests the serial port layer over scripted ports. When dumping is on, reads and writes are
 * recorded in one dump file in the log folder, and closing a port detaches it from the file.
 * Forwarders pass each call to the port's own operation. Two telegram readers fill a tgm_buffer: a
 * byte-wise one for stream ports and a packet one whose read sizes depend on the port kind and on
 * the current channel's hardware type. Both readers give up after a bounded number of bytes or
 * milliseconds. Trace switches, log folder, telegram limits and clock are global, so each test
 * sets them before opening its ports and undoes them afterwards.
 */
#include "wrenchlink/port/libserial_common.h"

#include <gtest/gtest.h>

#include <time.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/captured_stream.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "wrenchlink/scripted_port.h"

namespace {

using testsupport::CapturedStream;
using testsupport::ScopedEnv;
using testsupport::TempDir;
using wltest::Bytes;
using wltest::CurrentChannel;
using wltest::FakeClock;
using wltest::ScopedTgmLimits;
using wltest::ScriptedPort;

// Copies the characters of s as bytes, for comparing file contents.
Bytes as_bytes(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// Trace switches off and no trace variables, as at a plain start of the program.
class SerialLayer : public testing::Test {
protected:
    // Members are built before this body runs, so ls_init_debug finds the three trace variables
    // unset.
    SerialLayer() { ls_init_debug(); }
    // Dumping is switched off before the members restore the environment.
    ~SerialLayer() override { ls_enable_dump(0); }

    ScopedEnv no_dump_{"LS_DUMP", std::nullopt};
    ScopedEnv no_debug_{"LS_DEBUG", std::nullopt};
    ScopedEnv no_lsm_debug_{"LSM_DEBUG", std::nullopt};
};

// Every port opened in a test gets a dump file in a fresh folder.
class DumpFile : public SerialLayer {
protected:
    // The folder is set before dumping is enabled, so each port opened later in the test writes
    // into this folder.
    DumpFile() {
        ls_set_log_dir(dir_.path().c_str());
        ls_enable_dump(1);
    }

    // The one dump file of the folder.
    Bytes dump() const {
        // Only .sd files count. All ports of a test share one dump file, so any other number is a
        // failure.
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
            if (entry.path().extension() == ".sd")
                found.push_back(entry.path().string());
        if (found.size() != 1) {
            ADD_FAILURE() << found.size() << " dump files";
            return {};
        }
        return as_bytes(testsupport::read_file(found[0]));
    }

    TempDir dir_;
};

// --- dump records ----------------------------------------------------------------------------

TEST_F(DumpFile, EmptyReadWritesOneTRecord) {
    ScriptedPort sp(true);
    ASSERT_NE(sp.port()->dump, nullptr);
    FakeClock clock({1234567, 1234999});
    uint8_t buf[80];
    // An empty read still leaves a T record, with count 0 and no data.
    EXPECT_EQ(ls_read(sp.port(), buf, 80), 0);
    // A record is a type letter, a 16-bit little-endian byte count, a check byte, two timestamps
    // of four bytes of seconds and four bytes of microseconds, then the data. For example, 1234567
    // ms gives 0x04D2 = 1234 s and 0x08A6D8 = 567000 µs.
    EXPECT_EQ(dump(), (Bytes{'T',  0x00, 0x00, 0x00,                          //
                             0xD2, 0x04, 0x00, 0x00, 0xD8, 0xA6, 0x08, 0x00,  // returned at 1234.567 s
                             0xD2, 0x04, 0x00, 0x00, 0x58, 0x3E, 0x0F, 0x00}));
}

TEST_F(DumpFile, ReadWritesAnSRecordWithTheBytes) {
    ScriptedPort sp(false);
    sp.add_chunk({0xAE, 0x02, 0x10, 0x05, 0xC5});
    FakeClock clock({1000, 2001});
    uint8_t buf[80];
    EXPECT_EQ(ls_read(sp.port(), buf, 80), 5);
    // Here 1000 ms gives 1 s and 0 µs, and 2001 ms gives 2 s and 0x03E8 = 1000 µs. The count 5
    // carries the check byte 0x04.
    EXPECT_EQ(dump(), (Bytes{'S',  0x05, 0x00, 0x04,                          //
                             0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  //
                             0x02, 0x00, 0x00, 0x00, 0xE8, 0x03, 0x00, 0x00,  //
                             0xAE, 0x02, 0x10, 0x05, 0xC5}));
}

TEST_F(DumpFile, CheckByteFoldsTheCountMinusOne) {
    ScriptedPort sp(false);
    sp.add_chunk(Bytes(300, 0x11));
    FakeClock clock({0});
    uint8_t buf[300];
    ASSERT_EQ(ls_read(sp.port(), buf, 300), 300);
    const Bytes d = dump();
    ASSERT_EQ(d.size(), 320u);
    // 300 is 0x012C. The check byte folds 299 = 0x012B as 0x2B xor 0x01 = 0x2A, and the record is
    // 20 header bytes plus 300 data bytes, 320 in all.
    EXPECT_EQ(Bytes(d.begin(), d.begin() + 4), (Bytes{'S', 0x2C, 0x01, 0x2A}));
}

TEST_F(DumpFile, ShortWriteStillRecordsWhatWasAsked) {
    ScriptedPort sp(true);
    sp.set_write_result(3);
    // 4294967295 ms is 4294967 s = 0x418937 and 295000 µs = 0x048058, the largest time the clock
    // gives.
    FakeClock clock({4294967295u});
    const Bytes out = {0xAB, 0x02, 0x10, 0x05, 0xC2};
    // Only 3 bytes are written, but the O record holds all 5 bytes that were asked for.
    EXPECT_EQ(ls_write(sp.port(), out.data(), 5), 3);
    EXPECT_EQ(dump(), (Bytes{'O',  0x05, 0x00, 0x04,                          //
                             0x37, 0x89, 0x41, 0x00, 0x58, 0x80, 0x04, 0x00,  // just before the clock wraps
                             0x37, 0x89, 0x41, 0x00, 0x58, 0x80, 0x04, 0x00,  //
                             0xAB, 0x02, 0x10, 0x05, 0xC2}));
}

TEST_F(DumpFile, FailedReadsAndEmptyWritesLeaveNoRecord) {
    ScriptedPort sp(true);
    sp.add_result(-1);
    uint8_t buf[80];
    EXPECT_EQ(ls_read(sp.port(), buf, 80), -1);
    EXPECT_EQ(ls_write(sp.port(), buf, 0), 0);
    // Neither a read error nor an empty write leaves a record.
    EXPECT_EQ(dump(), Bytes{});
}

TEST_F(DumpFile, PacketReadIsCutToOneTelegram) {
    ScriptedPort sp(true);
    sp.add_chunk({0xAE, 0x02, 0x10, 0x05, 0xC5, 0x01, 0x02, 0x03, 0x04, 0x05});
    FakeClock clock({0});
    uint8_t buf[80];
    // With a dump, a read on a packet port returns only the first telegram, 5 bytes for length 2.
    // The dump holds just those bytes.
    EXPECT_EQ(ls_read(sp.port(), buf, 80), 5);
    const Bytes d = dump();
    ASSERT_EQ(d.size(), 25u);
    EXPECT_EQ(Bytes(d.begin() + 20, d.end()), (Bytes{0xAE, 0x02, 0x10, 0x05, 0xC5}));
}

TEST_F(DumpFile, StreamReadIsNotCut) {
    ScriptedPort sp(false);
    sp.add_chunk({0xAE, 0x02, 0x10, 0x05, 0xC5, 0x01, 0x02, 0x03, 0x04, 0x05});
    uint8_t buf[80];
    // On a stream port, all 10 bytes come back in one read.
    EXPECT_EQ(ls_read(sp.port(), buf, 80), 10);
}

TEST_F(DumpFile, RecordsOfSeveralPortsGoIntoOneFile) {
    ScriptedPort first(true);
    ScriptedPort second(false);
    FakeClock clock({0});
    const Bytes out = {0xAB, 0x01, 0x10, 0xBC};
    ls_write(first.port(), out.data(), 4);
    ls_write(second.port(), out.data(), 4);
    ls_close(first.port());
    ls_write(second.port(), out.data(), 4);
    EXPECT_EQ(first.port()->dump, nullptr) << "close closes the dump file";
    // Three 4-byte writes give three 24-byte records in one file. The write after the first port
    // closes still goes in through the second port.
    EXPECT_EQ(dump().size(), 3 * 24u);
}

TEST_F(SerialLayer, PacketReadWithoutDumpIsNotCut) {
    ScriptedPort sp(true);
    EXPECT_EQ(sp.port()->dump, nullptr);
    sp.add_chunk({0xAE, 0x02, 0x10, 0x05, 0xC5, 0x01, 0x02, 0x03, 0x04, 0x05});
    uint8_t buf[80];
    // Without a dump, the same packet read returns everything the port gave.
    EXPECT_EQ(ls_read(sp.port(), buf, 80), 10);
}

TEST_F(SerialLayer, LsDumpWithAnyValueOpensTheDump) {
    TempDir dir;
    ls_set_log_dir(dir.path().c_str());
    // Setting the variable enables dumping for ports opened afterwards, whatever its value.
    ScopedEnv dump("LS_DUMP", "");
    ScriptedPort sp(true);
    EXPECT_NE(sp.port()->dump, nullptr);
}

TEST_F(SerialLayer, UnwritableFolderLeavesThePortWithoutDump) {
    TempDir dir;
    // A folder that does not exist means no dump file, and the port still reads.
    ls_set_log_dir(dir.file("missing").c_str());
    ls_enable_dump(1);
    ScriptedPort sp(true);
    EXPECT_EQ(sp.port()->dump, nullptr);
    uint8_t buf[80];
    EXPECT_EQ(ls_read(sp.port(), buf, 80), 0);
}

TEST_F(SerialLayer, WriteToNoPortReturnsZero) {
    const Bytes out = {0xAB, 0x01, 0x10, 0xBC};
    CapturedStream err(2);
    // Writing to a null port returns 0 and prints nothing while the serial trace is off.
    EXPECT_EQ(ls_write(nullptr, out.data(), 4), 0);
    EXPECT_EQ(err.text(), "") << "the message needs the serial trace";
}

TEST_F(SerialLayer, ForwardersReachTheirOperations) {
    ScriptedPort sp(false);
    ls_port* p = sp.port();
    ls_set_baudrate(p, 57600);
    ls_set_data_characteristics(p, 115200, 8, 'N', 1, false);
    ls_purge(p);
    ls_set_read_timeout(p, 20);
    ls_set_timeout(p, 50);
    EXPECT_FALSE(ls_data_available(p));
    // These values come from the scripted port through the forwarders.
    EXPECT_EQ(ls_product_id(p), 0xE848);
    EXPECT_STREQ(ls_get_serno(p), "SCRIPT01");
    ls_close(p);
    // A null port is ignored and adds nothing to the call list.
    ls_set_read_timeout(nullptr, 20);  // a missing port is ignored here
    // The false flow-control flag shows as noflow, and ls_get_serno reaches get_active_serno.
    EXPECT_EQ(sp.calls(), (std::vector<std::string>{
                              "set_baudrate(57600)", "set_data_characteristics(115200,8,N,1,noflow)",
                              "purge()", "set_read_timeout(20)", "set_timeout(50)", "data_available()",
                              "product_id()", "get_active_serno()", "close()"}));
}

TEST_F(SerialLayer, WriteTgmSendsTheFinishedTelegram) {
    ScriptedPort sp(true);
    tgm_buffer tx;
    tgm_tx_init(&tx, 0xAB);
    tgm_start(&tx, 0x10);
    tgm_add_byte(&tx, 0x05);
    tgm_finish(&tx);
    // The checksum 0xC2 is 0xAB+0x02+0x10+0x05, and all 5 wire bytes are written.
    EXPECT_EQ(ls_write_tgm(sp.port(), &tx), 5);
    EXPECT_EQ(sp.written(), (Bytes{0xAB, 0x02, 0x10, 0x05, 0xC2}));
}

// --- byte-wise reader ------------------------------------------------------------------------

struct ReadCase {
    const char* name;
    std::vector<Bytes> chunks;  // an empty chunk stands for a read that returns the result below
    // The value returned by each read scripted with an empty chunk.
    int scripted_result;
    int expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

// On a stream port, a bad start, length or checksum ends the read at once with -2, -3 or -4, even
// when a good telegram follows. An own echo with 0xAB is skipped. A lone 0xF9 gives 1 and leaves
// the next byte unread.
const ReadCase kStreamCases[] = {
    {"answer", {{0xAE, 0x02, 0x10, 0x05, 0xC5}}, 0, 2},
    {"echo_skipped", {{0xAB, 0x01, 0x10, 0xBC, 0xAE, 0x01, 0x10, 0xBF}}, 0, 1},
    {"lone_F9", {{0xF9, 0xAE}}, 0, 1},
    {"silence", {}, 0, -1},
    {"cut_off", {{0xAE, 0x02, 0x10}}, 0, -5},
    {"bad_start_ends_the_read", {{0x00, 0xAE, 0x01, 0x10, 0xBF}}, 0, -2},
    {"bad_length_ends_the_read", {{0xAE, 0x00}}, 0, -3},
    {"bad_checksum_ends_the_read", {{0xAE, 0x01, 0x10, 0x00}}, 0, -4},
    {"port_error", {{0xAE, 0x01}, {}}, -1, -7},
};

class StreamReader : public SerialLayer, public testing::WithParamInterface<ReadCase> {};

TEST_P(StreamReader, Result) {
    const ReadCase& c = GetParam();
    ScriptedPort sp(false);
    for (const Bytes& chunk : c.chunks) {
        if (chunk.empty())
            sp.add_result(c.scripted_result);
        else
            sp.add_chunk(chunk);
    }
    tgm_buffer rx;
    CapturedStream err(2);
    EXPECT_EQ(ls_read_tgm_packet(sp.port(), &rx), c.expected);
    // Every read on a stream port asks for one byte.
    for (int requested : sp.requested()) EXPECT_EQ(requested, 1) << "a stream port is read byte by byte";
}

INSTANTIATE_TEST_SUITE_P(SerialLayer, StreamReader, testing::ValuesIn(kStreamCases),
                         [](const testing::TestParamInfo<ReadCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SerialLayer, ByteWiseReaderStopsAtTheTelegramsEnd) {
    ScriptedPort sp(false);
    sp.add_chunk({0xAE, 0x01, 0x10, 0xBF, 0xAE, 0x01, 0x11, 0xC0});
    tgm_buffer rx;
    // The reader stops at the end of the first telegram and leaves the second for the next call.
    ASSERT_EQ(ls_read_tgm_packet(sp.port(), &rx), 1);
    EXPECT_EQ(tgm_command(&rx), 0x10);
    ASSERT_EQ(ls_read_tgm_packet(sp.port(), &rx), 1);
    EXPECT_EQ(tgm_command(&rx), 0x11);
}

TEST_F(SerialLayer, ByteWiseReaderContinuesAPendingTelegram) {
    ScriptedPort sp(false);
    sp.add_chunk({0x10, 0xBF});
    tgm_buffer rx;
    tgm_rx_init(&rx, 0xAB);
    tgm_parse_byte(&rx, 0xAE);
    tgm_parse_byte(&rx, 0x01);
    // ls_read_tgm carries on from the buffer's state. After 0xAE and length 1, only the command
    // 0x10 and the checksum 0xBF = 0xAE+0x01+0x10 are read.
    EXPECT_EQ(ls_read_tgm(sp.port(), &rx), 1);
}

TEST_F(SerialLayer, PacketReaderStartsFromAnIdleBuffer) {
    ScriptedPort sp(true);
    sp.add_chunk({0xAE, 0x01, 0x10, 0xBF});
    tgm_buffer rx;
    tgm_rx_init(&rx, 0xAE);
    tgm_parse_byte(&rx, 0xAE);
    tgm_parse_byte(&rx, 0x05);
    // ls_read_tgm_packet resets the buffer first. The partial telegram is dropped and the own
    // start byte goes back to 0xAB.
    EXPECT_EQ(ls_read_tgm_packet(sp.port(), &rx), 1);
    EXPECT_EQ(rx.data[TGM_OWN_START], 0xAB);
}

using SerialLayerDeathTest = SerialLayer;

TEST_F(SerialLayerDeathTest, ByteWiseReaderRefusesAPacketPort) {
    ScriptedPort sp(true);
    tgm_buffer rx;
    tgm_rx_init(&rx, 0xAB);
    // The refusal is an assertion that the port has no full_packet_read.
    EXPECT_DEATH(ls_read_tgm(sp.port(), &rx), "libserial_common.*!serdev->functions->full_packet_read");
}

// --- packet reader ---------------------------------------------------------------------------

struct PacketCase {
    const char* name;
    HardwareType channel_type;
    bool whole_reports;  // the port's reads return whole reports (USB); else as many bytes as asked
    std::vector<Bytes> chunks;
    int scripted_result;  // for empty chunks
    int expected;
    std::vector<int> requested;
};

void PrintTo(const PacketCase& c, std::ostream* os) {
    *os << c.name;
}

// Names for the whole_reports flag of each case.
constexpr bool kReports = true;
constexpr bool kExact = false;

// On exact ports the rest asked for after the length byte is length+1, for command, payload and
// checksum: 3 for length 2. A bad start, length or checksum does not end a packet read;
// junk_before_the_answer asks one byte each for 0x00, 0x11, 0xAE and 0x00, then 1, 1 and 2.
// cut_off receives one of the 3 bytes, asks for the missing 2 and ends with -5. On a COM port the
// header is read as 2 bytes, then the rest as length+1, asked again in full after a short piece.
const PacketCase kPacketCases[] = {
    // A port that gives as many bytes as asked: one byte while no telegram has begun and after its
    // start byte, then exactly the rest of its length.
    {"whole_telegram", HW_FTDI, kExact, {{0xAE, 0x02, 0x10, 0x05, 0xC5}}, 0, 2, {1, 1, 3}},
    {"echo_then_answer",
     HW_FTDI,
     kExact,
     {{0xAB, 0x01, 0x10, 0xBC, 0xAE, 0x01, 0x10, 0xBF}},
     0,
     1,
     {1, 1, 2, 1, 1, 2}},
    {"junk_before_the_answer",
     HW_FTDI,
     kExact,
     {{0x00, 0x11, 0xAE, 0x00, 0xAE, 0x01, 0x10, 0xBF}},
     0,
     1,
     {1, 1, 1, 1, 1, 1, 2}},
    {"bad_checksum_then_answer",
     HW_FTDI,
     kExact,
     {{0xAE, 0x01, 0x10, 0x00, 0xAE, 0x01, 0x10, 0xBF}},
     0,
     1,
     {1, 1, 2, 1, 1, 2}},
    {"lone_F9", HW_FTDI, kExact, {{0xF9}}, 0, 1, {1}},
    {"silence", HW_FTDI, kExact, {}, 0, -1, {1}},
    {"cut_off", HW_FTDI, kExact, {{0xAE, 0x02, 0x10}}, 0, -5, {1, 1, 3, 2}},
    {"port_error", HW_FTDI, kExact, {{0xAE, 0x02}, {}}, -3, -7, {1, 1, 3}},
    {"exact_without_channel", HW_NONE, kExact, {{0xAE, 0x01, 0x10, 0xBF}}, 0, 1, {1, 1, 2}},
    // Whole reports: 80 bytes asked each time, whatever the report carries.
    {"split_over_two_reports", HW_USB, kReports, {{0xAE, 0x02}, {0x10, 0x05, 0xC5}}, 0, 2, {80, 80}},
    {"lone_F9_in_a_report", HW_USB, kReports, {{0xF9, 0x00, 0x00}}, 0, 1, {80}},
    {"reports_without_channel", HW_NONE, kReports, {{0xAE, 0x01, 0x10, 0xBF}}, 0, 1, {80}},
    // A COM port in packet mode: header, then the rest.
    {"serial_header_then_rest", HW_SERIAL, kExact, {{0xAE, 0x02, 0x10, 0x05, 0xC5}}, 0, 2, {2, 3}},
    {"serial_rest_in_pieces", HW_SERIAL, kExact, {{0xAE, 0x02}, {0x10}, {0x05, 0xC5}}, 0, 2, {2, 3, 3}},
    {"serial_echo_then_answer",
     HW_SERIAL,
     kExact,
     {{0xAB, 0x01, 0x10, 0xBC, 0xAE, 0x01, 0x10, 0xBF}},
     0,
     1,
     {2, 2, 2, 2}},
};

class PacketReader : public SerialLayer, public testing::WithParamInterface<PacketCase> {};

TEST_P(PacketReader, ResultAndRequests) {
    const PacketCase& c = GetParam();
    // The current channel's hardware type steers the packet reader. With HW_NONE, the port's own
    // kind decides: exact ports read as on FTDI, and report ports ask 80.
    CurrentChannel ch(c.channel_type);
    ScriptedPort sp(true, c.whole_reports);
    for (const Bytes& chunk : c.chunks) {
        if (chunk.empty())
            sp.add_result(c.scripted_result);
        else
            sp.add_chunk(chunk);
    }
    tgm_buffer rx;
    CapturedStream err(2);
    EXPECT_EQ(ls_read_tgm_packet(sp.port(), &rx), c.expected);
    EXPECT_EQ(sp.requested(), c.requested);
}

INSTANTIATE_TEST_SUITE_P(SerialLayer, PacketReader, testing::ValuesIn(kPacketCases),
                         [](const testing::TestParamInfo<PacketCase>& info) {
                             return std::string(info.param.name);
                         });

// Two answers that arrive at once (a stale one and the one asked for) are read whole and in
// order; what follows a telegram in a report is its padding and goes.
TEST_F(SerialLayer, WhatFollowsATelegramStaysForTheNextReadUnlessItIsAReport) {
    // Both port kinds get the same two chunks.
    for (bool whole_reports : {false, true}) {
        SCOPED_TRACE(whole_reports ? "whole reports" : "as many bytes as asked");
        CurrentChannel ch(whole_reports ? HW_USB : HW_FTDI);
        ScriptedPort sp(true, whole_reports);
        sp.add_chunk({0xAE, 0x01, 0x10, 0xBF, 0xAE, 0x01, 0x11, 0xC0});
        sp.add_chunk({0xAE, 0x01, 0x12, 0xC1});
        tgm_buffer rx;
        std::vector<int> commands;
        while (ls_read_tgm_packet(sp.port(), &rx) == 1) commands.push_back(tgm_command(&rx));
        // With reports, the 0x11 telegram behind the first one in the same report is lost. With
        // exact reads it is read next.
        if (whole_reports)
            EXPECT_EQ(commands, (std::vector<int>{0x10, 0x12})) << "the rest of the first report is gone";
        else
            EXPECT_EQ(commands, (std::vector<int>{0x10, 0x11, 0x12}));
    }
}

// A COM port in packet mode asks for the header, then for the whole rest of the telegram: up to
// the receive limit in force, which is 72, and 137 while an 874 reads its memory (its segment
// answers have the length byte 132). A length byte above the limit is refused at once and the
// rest is never asked for.
TEST_F(SerialLayer, SerialPacketReadTakesTelegramsUpToTheReceiveLimitInForce) {
    struct Case {
        const char* name;
        uint8_t limit;
        uint8_t length;
        int expected;
        std::vector<int> requested;
    };
    const Case cases[] = {
        {"default limit, length at the limit", 72, 72, 72, {2, 73}},
        {"default limit, one below", 72, 71, 71, {2, 72}},
        {"default limit, one above", 72, 73, TGM_NOTHING, {2, 2}},
        {"raised limit, length at the limit", 137, 137, 137, {2, 138}},
        {"raised limit, one below", 137, 136, 136, {2, 137}},
        {"raised limit, an 874 memory segment", 137, 132, 132, {2, 133}},
        {"raised limit, one above", 137, 138, TGM_NOTHING, {2, 2}},
    };
    CurrentChannel ch(HW_SERIAL);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets both limits for this case and restores the previous ones when it ends.
        ScopedTgmLimits limits(c.limit, c.limit);
        ScriptedPort sp(true);
        // Start, length, command 0x12, payload bytes 0..L-2, checksum.
        Bytes tgm = {0xAE, c.length, 0x12};
        // The payload runs from 0 to L-2, so the last payload byte equals L-2. The checksum is the
        // low byte of the sum of all earlier bytes.
        for (int i = 0; i < c.length - 1; ++i) tgm.push_back(static_cast<uint8_t>(i));
        int sum = 0;
        for (uint8_t b : tgm) sum += b;
        tgm.push_back(static_cast<uint8_t>(sum));
        // An over-long telegram: only its header is on the line, the rest would be noise.
        if (c.length > c.limit)
            tgm.resize(2);
        sp.add_chunk(tgm);
        tgm_buffer rx{};
        // A length at the limit is accepted and the rest is asked as L+1, for example 73 for 72. A
        // length above the limit is refused at the header, the second 2-byte read finds nothing,
        // and the result is TGM_NOTHING.
        EXPECT_EQ(ls_read_tgm_packet(sp.port(), &rx), c.expected);
        EXPECT_EQ(sp.requested(), c.requested);
        if (c.expected > 0)
            EXPECT_EQ(static_cast<int>(tgm_payload(&rx)[c.length - 2]), c.length - 2)
                << "the last payload byte";
    }
}

// A line that keeps delivering bytes without ever completing a telegram: one read must end with a
// read error after a bounded amount, not when the noise stops. Each case scripts far more noise
// than a read may take; the clock moves on by `ms_per_read` with every read.
TEST_F(SerialLayer, ATelegramReadGivesUpOnEndlessNoise) {
    struct Case {
        const char* name;
        HardwareType channel_type;
        bool packet_port;
        bool whole_reports;
        Bytes chunk;
        uint32_t ms_per_read;
        size_t max_reads;
    };
    const Bytes zeros(64, 0x00);
    const Bytes trickle = {0x00};
    // Our own telegram coming back again and again: each echo is consumed, none is an answer.
    const Bytes echo = {0xAB, 0x01, 0x10, 0xBC};
    // Bounds on the number of reads. 64-byte reports reach LS_READ_MAX_BYTES after a 64th of it
    // plus one read. Byte-wise reads take one read per byte, and 2-byte COM headers take half. The
    // 19 ms trickle hits LS_READ_MAX_MS first. Echoes count against the byte bound like noise.
    const std::vector<Case> cases = {
        {"reports of noise", HW_USB, true, true, zeros, 0, LS_READ_MAX_BYTES / 64 + 1},
        {"noise on an adapter, read byte by byte", HW_FTDI, true, false, zeros, 0, LS_READ_MAX_BYTES + 1},
        {"COM port in packet mode", HW_SERIAL, true, false, zeros, 0, LS_READ_MAX_BYTES / 2 + 1},
        {"a trickle just inside the read time-out", HW_FTDI, true, false, trickle, 19,
         LS_READ_MAX_MS / 19 + 2},
        {"echoes on an adapter", HW_FTDI, true, false, echo, 0, LS_READ_MAX_BYTES + 1},
        {"echoes on the byte stream of a COM port", HW_SERIAL, false, false, echo, 0, LS_READ_MAX_BYTES + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentChannel ch(c.channel_type);
        ScriptedPort sp(c.packet_port, c.whole_reports);
        // 20000 chunks are far more than any bound allows, so running out of script cannot end the
        // read.
        constexpr size_t kScripted = 20000;
        for (size_t i = 0; i < kScripted; ++i) sp.add_chunk(c.chunk);
        std::vector<uint32_t> readings;
        // One clock reading per read, advancing by ms_per_read each time and starting at 0.
        for (size_t i = 0; i <= kScripted; ++i) readings.push_back(static_cast<uint32_t>(i * c.ms_per_read));
        FakeClock clock(readings);
        tgm_buffer rx;
        const int result = ls_read_tgm_packet(sp.port(), &rx);
        // Every case must end with LS_READ_OVERRUN rather than a timeout or a telegram.
        EXPECT_EQ(result, LS_READ_OVERRUN);
        EXPECT_LE(sp.requested().size(), c.max_reads);
    }
}

}  // namespace

namespace {

TEST(Clock, MonotonicMillisecondsByDefault) {
    // A null source restores the built-in monotonic clock.
    ls_set_millis_source(nullptr);
    const uint32_t start = ls_millis();
    struct timespec pause = {0, 30 * 1000 * 1000};
    nanosleep(&pause, nullptr);
    // The unsigned subtraction gives the right difference even if the millisecond count wraps
    // between the two readings.
    const uint32_t elapsed = ls_millis() - start;
    EXPECT_GE(elapsed, 29u);  // whole milliseconds at both ends
    // The upper bound only catches a clock that is far off, such as one counting in the wrong
    // unit.
    EXPECT_LT(elapsed, 60u * 1000u);
}

}  // namespace
