// The family personalities of the simulated wrench on a real pseudo-terminal: literal
// requests get the answers of the wrench's command tables.
//
// All wrenches here have the serial number 12345 (39 30 00 00), which is also the telegram
// parameter that opens the payload of every request.

#include <csignal>
#include <cstdio>
#include <memory>
#include <string>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "sim/sim_family846.h"
#include "sim/sim_family847.h"
#include "sim/sim_family874.h"
#include "sim/sim_layouts.h"
#include "sim/sim_program_side.h"
#include "sim/sim_runner.h"
#include "sim/sim_scenarios.h"
#include "sim/sim_wrench.h"
#include "support/elapsed.h"
#include "support/pty_pair.h"

using sim::Bytes;
using sim::SimWrench;
using simtest::ProgramSide;
using testsupport::PtyPair;
using Fault = sim::SimWrench::Fault;

namespace {

// A request of the program built in the test: AB, length, command, the parameter 39 30 00 00,
// the command's bytes, and the sum of all bytes before the checksum.
Bytes request(std::uint8_t command, const Bytes& bytes) {
    // The length byte counts command, parameter and arguments, but not the start, the length byte
    // itself or the checksum: the keep-alive's C3, four parameter bytes and FF 00 make 07.
    Bytes t{0xAB, static_cast<std::uint8_t>(bytes.size() + 5), command, 0x39, 0x30, 0x00, 0x00};
    sim::append(t, bytes);
    unsigned sum = 0;
    // The checksum is the 8-bit sum of every byte before it; for the keep-alive, the bytes up to
    // its last argument add up to 733, which truncates to DD.
    for (auto b : t) sum += b;
    t.push_back(static_cast<std::uint8_t>(sum));
    return t;
}

// The payload of an answer telegram, after its start, length and command bytes.
Bytes payload_of(const Bytes& answer) {
    // Start, length, command and checksum make four bytes, so a shorter answer has no payload; the
    // empty chunk AE 01 12 C1 is exactly four bytes and yields an empty payload.
    if (answer.size() < 4)
        return {};
    // Drops the trailing checksum byte as well.
    return Bytes(answer.begin() + 3, answer.end() - 1);
}

bool checksum_ok(const Bytes& telegram) {
    unsigned sum = 0;
    // The bound i + 1 < size leaves out the last byte, which is the checksum being compared; an
    // empty telegram never passes.
    for (std::size_t i = 0; i + 1 < telegram.size(); ++i) sum += telegram[i];
    return !telegram.empty() && static_cast<std::uint8_t>(sum) == telegram.back();
}

Bytes join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Command C3 with sub id FF is kPing of Family847; its answer starts with AE and carries the sub
// id and a zero byte.
const Bytes kKeepAlive{0xAB, 0x07, 0xC3, 0x39, 0x30, 0x00, 0x00, 0xFF, 0x00, 0xDD};
const Bytes kPingAnswer{0xAE, 0x03, 0xC3, 0xFF, 0x00, 0x73};
// Command BF, a parameter of four zero bytes and the argument 01; the SimLine test shows that a
// wrench listening only to its own address still answers it.
const Bytes kDeviceInfoRequest{0xAB, 0x06, 0xBF, 0x00, 0x00, 0x00, 0x00, 0x01, 0x71};

sim::DeviceInfo wrench_info(std::uint8_t type, std::uint8_t hardware, std::array<std::uint8_t, 4> firmware) {
    sim::DeviceInfo info;
    info.mode = 1;
    info.type_code = type;
    info.hardware_version = hardware;
    info.firmware_version = firmware;  // patch, minor, major, fourth
    info.serial_number = 12345;
    return info;
}

// A wrench of a family on a pty with the program's end open. The runner stops before the
// personality goes, whose handlers the wrench still holds.
template <class Family, class Scenario>
struct FamilyOnPty {
    PtyPair pty;
    SimWrench wrench;
    Family family;
    // Members are built in declaration order, so runner starts after family has installed its
    // handlers and is destroyed before family and wrench.
    sim::SimRunner runner{pty, wrench};
    ProgramSide program{pty.slave_path()};

    FamilyOnPty(const sim::DeviceInfo& info, const Scenario& scenario)
        : wrench(info), family(wrench, scenario) {
        // Starting in the body means every member, the program side included, exists before the
        // runner serves the line.
        runner.start();
    }
    // Nothing arrives within a while.
    bool quiet(int ms = 150) { return program.read(1, ms).empty(); }
};

using Wrench847 = FamilyOnPty<sim::Family847, sim::Scenario847>;
using Wrench846 = FamilyOnPty<sim::Family846, sim::Scenario846>;
using Wrench874 = FamilyOnPty<sim::Family874, sim::Scenario874>;

// Type code 20 with firmware 2.8: extended layouts and 44-byte loads.
std::unique_ptr<Wrench847> wrench847(const sim::Scenario847& s = sim::example_scenario_847()) {
    // Firmware {0, 8, 2, 0} reads as 2.8 in the patch, minor, major order of wrench_info.
    return std::make_unique<Wrench847>(wrench_info(20, 1, {0, 8, 2, 0}), s);
}

// Hardware 1 with firmware 4.2.3 is the older variant; hardware 2 with firmware 5.0.0 the newer.
std::unique_ptr<Wrench846> wrench846(bool older, const sim::Scenario846& s) {
    // Both variants are type code 19 and differ only in hardware and firmware.
    return std::make_unique<Wrench846>(
        older ? wrench_info(19, 1, {3, 2, 4, 0}) : wrench_info(19, 2, {0, 0, 5, 0}), s);
}

std::unique_ptr<Wrench874> wrench874(const sim::Scenario874& s = sim::example_scenario_874()) {
    // Type code 3 with firmware 1.1.0 and hardware 1, which the 874 hardware answer puts in its
    // fourth byte.
    return std::make_unique<Wrench874>(wrench_info(3, 1, {0, 1, 1, 0}), s);
}

}  // namespace

// ---- 847 ------------------------------------------------------------------------------

TEST(Sim847, AnswersTheInformationRequests) {
    auto w = wrench847();
    // The keep-alive is the ping sub id of the information command, so it is answered even before
    // any other request.
    EXPECT_EQ(w->program.ask(kKeepAlive), kPingAnswer);

    // Main information: sub id 0, a zero byte, then the 32-byte block with the serial number
    // at 4..7 and the range limits 2000 (D0 07) and 40000 (40 9C) at 8..15.
    Bytes main = w->program.ask({0xAB, 0x07, 0xC3, 0x39, 0x30, 0x00, 0x00, 0x00, 0x00, 0xDE});
    // 38 bytes: AE, length 0x23, C3, sub id, zero byte, the 32-byte block and the checksum; 0x23 =
    // 35 counts the command, the two bytes and the block.
    ASSERT_EQ(main.size(), 38u);
    EXPECT_TRUE(checksum_ok(main));
    EXPECT_EQ(Bytes(main.begin(), main.begin() + 5), (Bytes{0xAE, 0x23, 0xC3, 0x00, 0x00}));
    Bytes block = Bytes(main.begin() + 5, main.end() - 1);
    EXPECT_EQ(Bytes(block.begin() + 4, block.begin() + 16),
              (Bytes{0x39, 0x30, 0x00, 0x00, 0xD0, 0x07, 0x00, 0x00, 0x40, 0x9C, 0x00, 0x00}));

    // Loads: sub id 3 and its parameter, then 44 bytes with the load counter 42 at 36..39.
    Bytes loads = w->program.ask({0xAB, 0x07, 0xC3, 0x39, 0x30, 0x00, 0x00, 0x03, 0x00, 0xE1});
    // 50 bytes = 3 header bytes + sub id + parameter byte + 44 load bytes + checksum; the length
    // byte 47 counts 1 + 2 + 44.
    ASSERT_EQ(loads.size(), 50u);
    EXPECT_EQ(loads[1], 47);
    EXPECT_EQ(loads[3], 0x03);
    // Offset 5 skips start, length, command, sub id and its parameter byte; 42 is 2A.
    EXPECT_EQ(Bytes(loads.begin() + 5 + 36, loads.begin() + 5 + 40), (Bytes{0x2A, 0x00, 0x00, 0x00}));
}

TEST(Sim847, LoadsAreFortyBytesWithoutTheExtendedLoads) {
    // Firmware 2.7 is below 2.8, so the loads are 40 bytes and the answer is 3 + 2 + 40 + 1 = 46.
    Wrench847 w(wrench_info(20, 1, {0, 7, 2, 0}), sim::example_scenario_847());
    Bytes loads = w.program.ask({0xAB, 0x07, 0xC3, 0x39, 0x30, 0x00, 0x00, 0x03, 0x00, 0xE1});
    EXPECT_EQ(loads.size(), 46u);
}

TEST(Sim847, LayoutsFollowTypeCodeAndFirmware) {
    // The example's memory: version (4), time base (6), then the presets and the direct-mode
    // joint in the wrench's layouts.
    struct Case {
        std::uint8_t type;
        std::array<std::uint8_t, 4> firmware;
        Bytes presets_head;  // id, length
        Bytes direct_head;
    } cases[] = {
        {20, {0, 9, 1, 0}, {0x86, 0x28}, {0x88, 0x1A}},  // packed presets and joints
        {20, {0, 0, 2, 0}, {0x86, 0x2C}, {0x8C, 0x24}},
        {22, {0, 4, 1, 0}, {0x86, 0x2C}, {0x8C, 0x24}},
        {24, {0, 9, 0, 0}, {0x8E, 0x30}, {0x8C, 0x24}},  // the 35QK2 presets
    };
    // Each case builds its own wrench, so the firmware and type code decide the layouts from the
    // start.
    for (const auto& c : cases) {
        Wrench847 w(wrench_info(c.type, 1, c.firmware), sim::example_scenario_847());
        SCOPED_TRACE("type " + std::to_string(c.type) + " firmware major " + std::to_string(c.firmware[2]));
        Bytes memory;
        // The next address is always the byte count read so far, sent little-endian; the empty
        // chunk ends the read, and the guard bounds the loop if it never comes.
        for (int guard = 0; guard < 50; ++guard) {
            Bytes chunk =
                payload_of(w.program.ask(request(0x12, {static_cast<std::uint8_t>(memory.size()),
                                                        static_cast<std::uint8_t>(memory.size() >> 8)})));
            if (chunk.empty())
                break;
            memory.insert(memory.end(), chunk.begin(), chunk.end());
        }
        EXPECT_EQ(memory, w.family.memory());
        ASSERT_GE(memory.size(), 12u);
        // The version record comes first: id 85 and length 04.
        EXPECT_EQ(Bytes(memory.begin(), memory.begin() + 2), (Bytes{0x85, 0x04}));
        // The presets start at offset 10, after the 4-byte version and the 6-byte time base.
        EXPECT_EQ(Bytes(memory.begin() + 10, memory.begin() + 12), c.presets_head);
        // The direct-mode joint follows the presets, whose own length byte tells how far to skip:
        // 0x28 = 40 for the packed layout, 0x2C or 0x30 for the others.
        auto direct = memory.begin() + 10 + c.presets_head[1];
        ASSERT_GE(memory.end() - direct, 2);
        EXPECT_EQ(Bytes(direct, direct + 2), c.direct_head);
    }
}

TEST(Sim847, ClockLanguageLockAndTheShortCommands) {
    auto w = wrench847();
    // The clock answer carries the difference between the time received and this clock: 1060 -
    // 1000 = 60 = 3C.
    w->family.set_clock(1000);
    struct Case {
        const char* what;
        Bytes request, answer;
    } cases[] = {
        // time 1060 (24 04 00 00): the clock moved by 60 seconds
        {"clock",
         {0xAB, 0x09, 0x21, 0x39, 0x30, 0x00, 0x00, 0x24, 0x04, 0x00, 0x00, 0x66},
         {0xAE, 0x05, 0x21, 0x3C, 0x00, 0x00, 0x00, 0x10}},
        // ask for the language: 2, not FE, language 1
        {"language",
         {0xAB, 0x06, 0x15, 0x39, 0x30, 0x00, 0x00, 0x02, 0x31},
         {0xAE, 0x04, 0x15, 0x02, 0x00, 0x01, 0xCA}},
        {"lock query",
         {0xAB, 0x06, 0xDE, 0x39, 0x30, 0x00, 0x00, 0x00, 0xF8},
         {0xAE, 0x02, 0xDE, 0x00, 0x8E}},
        {"lock", {0xAB, 0x06, 0xDE, 0x39, 0x30, 0x00, 0x00, 0x01, 0xF9}, {0xAE, 0x02, 0xDE, 0x01, 0x8F}},
        {"lock query when locked",
         {0xAB, 0x06, 0xDE, 0x39, 0x30, 0x00, 0x00, 0x00, 0xF8},
         {0xAE, 0x02, 0xDE, 0x01, 0x8F}},
        {"unlock", {0xAB, 0x06, 0xDE, 0x39, 0x30, 0x00, 0x00, 0xFF, 0xF7}, {0xAE, 0x02, 0xDE, 0x00, 0x8E}},
        {"reload", {0xAB, 0x05, 0x7B, 0x39, 0x30, 0x00, 0x00, 0x94}, {0xAE, 0x01, 0x7B, 0x2A}},
        {"activate joint 2",
         {0xAB, 0x06, 0xDC, 0x39, 0x30, 0x00, 0x00, 0x02, 0xF8},
         {0xAE, 0x01, 0xDC, 0x8B}},
        {"online", {0xAB, 0x05, 0xDF, 0x39, 0x30, 0x00, 0x00, 0xF8}, {0xAE, 0x01, 0xDF, 0x8E}},
    };
    // The cases share one wrench and run in order, so "lock query when locked" sees the lock set
    // by the case before it.
    for (const auto& c : cases) EXPECT_EQ(w->program.ask(c.request), c.answer) << c.what;
    EXPECT_EQ(w->family.clock(), 1060u);
    EXPECT_EQ(w->family.activated_joint(), 2);
    // The FF argument unlocked the wrench again.
    EXPECT_FALSE(w->family.locked());

    // The log keeps every command with its payload, the parameter first.
    EXPECT_EQ(w->wrench.commands(),
              (std::vector<std::uint8_t>{0x21, 0x15, 0xDE, 0xDE, 0xDE, 0xDE, 0x7B, 0xDC, 0xDF}));
    // The logged payload keeps the parameter 39 30 00 00 ahead of the time 1060.
    EXPECT_EQ(w->wrench.received()[0].payload, (Bytes{0x39, 0x30, 0x00, 0x00, 0x24, 0x04, 0x00, 0x00}));
}

TEST(Sim847, MessagesAndLastResultFillTheAnswerLimit) {
    auto w = wrench847();
    Bytes messages = w->program.ask({0xAB, 0x05, 0x22, 0x39, 0x30, 0x00, 0x00, 0x3B});
    // 75 = 3 + 71 + 1; the answer stops at 71 payload bytes although the message struct has 72.
    ASSERT_EQ(messages.size(), 75u);  // length byte 72: 71 of the 72 struct bytes
    EXPECT_EQ(messages[1], 0x48);
    EXPECT_EQ(Bytes(messages.begin() + 5, messages.begin() + 7), (Bytes{0xFE, 0xFF}));  // message 0 active

    sim::w847::LastResult r;
    // -1000 as 24-bit two's complement is FFFC18, sent little-endian as 18 FC FF at payload
    // offsets 5..7.
    r.torque = -1000;
    r.id = 9;
    w->family.set_last_result(r);
    Bytes last = w->program.ask({0xAB, 0x05, 0xE1, 0x39, 0x30, 0x00, 0x00, 0xFA});
    ASSERT_EQ(last.size(), 75u);
    EXPECT_TRUE(checksum_ok(last));
    Bytes p = payload_of(last);
    EXPECT_EQ(Bytes(p.begin() + 5, p.begin() + 8), (Bytes{0x18, 0xFC, 0xFF}));
    EXPECT_EQ(Bytes(p.begin() + 12, p.begin() + 16), (Bytes{0x09, 0x00, 0x00, 0x00}));
}

TEST(Sim847, ReadsMemoryFromTheRequestedAddress) {
    auto w = wrench847();
    // 71 bytes the test does not look at, then a version and a time-base record.
    w->family.set_memory(
        join({Bytes(71, 0x80), {0x85, 0x04, 0x01, 0x00, 0x83, 0x06, 0x00, 0xF1, 0x53, 0x65}}));
    // Address 0x47 = 71 skips the 71 filler bytes, so the chunk holds the 10 bytes of the version
    // and time-base records; 0x0B = command + 10.
    EXPECT_EQ(w->program.ask({0xAB, 0x07, 0x12, 0x39, 0x30, 0x00, 0x00, 0x47, 0x00, 0x74}),
              (Bytes{0xAE, 0x0B, 0x12, 0x85, 0x04, 0x01, 0x00, 0x83, 0x06, 0x00, 0xF1, 0x53, 0x65, 0x87}));
}

TEST(Sim847, ChunksCarryWholeRecordsUpToTheLimit) {
    // Records of 4, 6, 44, 38, 12, 12, 12, 12, 12 and 12 bytes: the chunks are 54 (the next
    // record would make 92), 62 (38 + 2 results; a third makes 74) and 48.
    sim::w847::Joint joint;
    joint.number = 1;
    joint.name = "M8";
    std::vector<Bytes> records{sim::w847::version_record(1), sim::w847::timebase_record(1700000000),
                               sim::w847::presets_record({}, true), sim::w847::joint_record(joint, true)};
    for (int i = 0; i < 6; ++i) {
        sim::w847::Result r;
        r.joint = 1;
        r.torque = 1000 * i;
        records.push_back(sim::w847::result_record(r, true));
    }
    ASSERT_EQ(records[2].size(), 44u);
    ASSERT_EQ(records[3].size(), 38u);
    Bytes memory;
    // Holds 0 and the end of each record, the only places where a chunk may end.
    std::vector<std::size_t> boundaries{0};
    for (const auto& r : records) {
        memory.insert(memory.end(), r.begin(), r.end());
        boundaries.push_back(memory.size());
    }
    auto w = wrench847();
    w->family.set_memory(memory);

    Bytes read_back;
    std::vector<std::size_t> sizes;
    std::size_t address = 0;
    // Three chunks are expected; the guard bounds the loop if the empty chunk never comes.
    for (int guard = 0; guard < 20; ++guard) {
        Bytes answer = w->program.ask(
            request(0x12, {static_cast<std::uint8_t>(address), static_cast<std::uint8_t>(address >> 8)}));
        ASSERT_TRUE(checksum_ok(answer)) << sim::hex(answer);
        Bytes chunk = payload_of(answer);
        if (chunk.empty())
            break;
        // 71 payload bytes is the answer limit seen in the messages and last-result answers.
        EXPECT_LE(chunk.size(), 71u);
        address += chunk.size();
        // The address after each chunk must land on a record boundary, which shows that whole
        // records are sent.
        EXPECT_NE(std::find(boundaries.begin(), boundaries.end(), address), boundaries.end())
            << "a chunk ends inside a record at " << address;
        read_back.insert(read_back.end(), chunk.begin(), chunk.end());
        sizes.push_back(chunk.size());
    }
    // 4 + 6 + 44 = 54, since the 38-byte joint would make 92; then 38 + 12 + 12 = 62, since a
    // third result makes 74; the last four results give 48. The total is 164, which fits the low
    // address byte of the past-the-end request.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{54, 62, 48}));
    EXPECT_EQ(read_back, memory);
    // Past the end: the empty chunk.
    EXPECT_EQ(w->program.ask(request(0x12, {static_cast<std::uint8_t>(memory.size()), 0x00})),
              (Bytes{0xAE, 0x01, 0x12, 0xC1}));
}

TEST(Sim847, WrittenBlocksReplaceTheMemoryAndDecode) {
    auto w = wrench847();
    // The example scenario's memory holds records before the erase.
    ASSERT_FALSE(w->family.records().empty());

    // Command 0F with no arguments erases the memory and is answered bare.
    EXPECT_EQ(w->program.ask({0xAB, 0x05, 0x0F, 0x39, 0x30, 0x00, 0x00, 0x28}),
              (Bytes{0xAE, 0x01, 0x0F, 0xBE}));
    EXPECT_TRUE(w->family.erased());
    // Block at 0: version 1, time base 1700000000, sequence 0 "RIM1" of the joints 1, 2, 1.
    const Bytes block1{0x85, 0x04, 0x01, 0x00, 0x83, 0x06, 0x00, 0xF1, 0x53, 0x65, 0x82,
                       0x0B, 0x00, 0x03, 0x01, 0x02, 0x01, 0x52, 0x49, 0x4D, 0x31, 0xFF};
    // Block at 22 (16 00): joint 1 "M8", torque 25000, tolerances 3277, tolerance function 1, mode 3.
    const Bytes block2{0x8B, 0x26, 0x01, 0x50, 0xA8, 0x61, 0x00, 0x00, 0xCD, 0x0C, 0xCD, 0x0C, 0x00,
                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                       0x00, 0x00, 0x00, 0x00, 0x64, 0x00, 0x11, 0x18, 0x00, 0xFF, 0x4D, 0x38};
    // The length 0x1D = 29 counts command, parameter, the address 00 00 and the 22 bytes of
    // block1; the answer's status byte 00 means the block was taken.
    EXPECT_EQ(w->program.ask(join({{0xAB, 0x1D, 0x14, 0x39, 0x30, 0x00, 0x00, 0x00, 0x00}, block1, {0xAD}})),
              (Bytes{0xAE, 0x02, 0x14, 0x00, 0xC4}));
    // block2 is written at 0x16 = 22, just past block1; its length 0x2D = 45 = 1 + 4 + 2 + 38.
    EXPECT_EQ(w->program.ask(join({{0xAB, 0x2D, 0x14, 0x39, 0x30, 0x00, 0x00, 0x16, 0x00}, block2, {0x39}})),
              (Bytes{0xAE, 0x02, 0x14, 0x00, 0xC4}));

    auto records = w->family.records();
    ASSERT_EQ(records.size(), 4u);
    std::vector<std::uint8_t> ids;
    for (const auto& r : records) ids.push_back(r.bytes[0]);
    // The erase removed the example's results, so the memory holds only the written records.
    EXPECT_EQ(ids, (std::vector<std::uint8_t>{0x85, 0x83, 0x82, 0x8B}));  // no result left
    auto sequence = sim::w847::decode_sequence(records[2].bytes);
    EXPECT_EQ(sequence.number, 0);
    EXPECT_EQ(sequence.steps, (std::vector<std::uint8_t>{1, 2, 1}));
    EXPECT_EQ(sequence.name, "RIM1");
    auto joint = sim::w847::decode_joint(records[3].bytes);
    EXPECT_EQ(joint.number, 1);
    EXPECT_EQ(joint.torque, 25000);
    EXPECT_EQ(joint.tolerance_upper, 3277);
    EXPECT_EQ(joint.tolerance_function, 1);
    EXPECT_EQ(joint.mode, 3);
    EXPECT_EQ(joint.name, "M8");

    // Reading back gives what was written, then the end.
    EXPECT_EQ(payload_of(w->program.ask({0xAB, 0x07, 0x12, 0x39, 0x30, 0x00, 0x00, 0x00, 0x00, 0x2D})),
              join({block1, block2}));
    // Address 0x3C = 60 = 22 + 38 is the end of the written memory, so the chunk is empty.
    EXPECT_EQ(w->program.ask({0xAB, 0x07, 0x12, 0x39, 0x30, 0x00, 0x00, 0x3C, 0x00, 0x69}),
              (Bytes{0xAE, 0x01, 0x12, 0xC1}));
}

TEST(Sim847, RestartIsAnsweredOnceThenOnlyTheDeviceInformation) {
    auto w = wrench847();
    const Bytes restart{0xAB, 0x05, 0x16, 0x39, 0x30, 0x00, 0x00, 0x2F};
    // The restart is answered once, and from then on the wrench is restarting.
    EXPECT_EQ(w->program.ask(restart), (Bytes{0xAE, 0x01, 0x16, 0xC5}));
    EXPECT_TRUE(w->family.restarting());

    w->program.write(restart);  // the repeated restart runs into silence
    // The repeated restart gets no answer, and neither does the keep-alive after it.
    EXPECT_TRUE(w->quiet());
    w->program.write(kKeepAlive);
    EXPECT_TRUE(w->quiet());

    // The identification after the restart is answered, and with it the wrench is back.
    Bytes info = w->program.ask(kDeviceInfoRequest);
    ASSERT_GE(info.size(), 3u);
    // The answer carries the device-information command BF.
    EXPECT_EQ(info[2], 0xBF);
    EXPECT_EQ(info[3], 0x01) << "the firmware runs";
    EXPECT_FALSE(w->family.restarting());
    EXPECT_EQ(w->program.ask(kKeepAlive), kPingAnswer);
    // The log keeps the telegrams left unanswered during the restart as well: the second 16 and
    // the first C3.
    EXPECT_EQ(w->wrench.commands(), (std::vector<std::uint8_t>{0x16, 0x16, 0xC3, 0xBF, 0xC3}));
}

TEST(Sim847, RestartThroughTheBootloader) {
    auto w = wrench847();
    w->family.set_restart_through_bootloader(true);
    // A request with no arguments: only the command and the parameter.
    EXPECT_EQ(w->program.ask(request(0x16, {})), (Bytes{0xAE, 0x01, 0x16, 0xC5}));
    // The wrench comes back in its bootloader and stays there until the firmware is started.
    Bytes info = w->program.ask(kDeviceInfoRequest);
    ASSERT_GE(info.size(), 4u);
    // The device information's first payload byte is 0 while the bootloader runs and 1 once the
    // firmware does.
    EXPECT_EQ(info[3], 0x00) << "the bootloader runs";
    // B7 is answered bare in the bootloader, and the next device information shows the firmware
    // running.
    EXPECT_EQ(w->program.ask(request(0xB7, {})), (Bytes{0xAE, 0x01, 0xB7, 0x66}));
    info = w->program.ask(kDeviceInfoRequest);
    ASSERT_GE(info.size(), 4u);
    EXPECT_EQ(info[3], 0x01) << "the firmware runs";
    EXPECT_EQ(w->program.ask(kKeepAlive), kPingAnswer);
}

// ---- 846 ------------------------------------------------------------------------------

// The older 846 has no device information: it is found through its probe, which answers the
// serial number, and the question 846 or 845.
TEST(Sim846, WithoutDeviceInformationOnlyItsProbeAnswers) {
    sim::Scenario846 s = sim::example_scenario_846(false);
    s.device_information = false;
    auto w = wrench846(true, s);
    // With device information turned off, the request gets the one byte F9 instead of a telegram.
    EXPECT_EQ(w->program.ask(kDeviceInfoRequest), (Bytes{0xF9}));
    // A bare telegram of length 1, command 02, with no parameter: the answer carries the serial
    // number 12345.
    EXPECT_EQ(w->program.ask({0xAB, 0x01, 0x02, 0xAE}),
              (Bytes{0xAE, 0x05, 0x02, 0x39, 0x30, 0x00, 0x00, 0x1E}));
    EXPECT_EQ(w->program.ask(request(0x05, {})), (Bytes{0xAE, 0x02, 0x05, 0x01, 0xB6}));
}

TEST(Sim846, OlderVariantReadsByAOneByteIndex) {
    auto s = sim::example_scenario_846(false);
    auto w = wrench846(true, s);
    // Nominal torque 60 N·m.
    EXPECT_EQ(w->program.ask({0xAB, 0x05, 0x01, 0x39, 0x30, 0x00, 0x00, 0x1A}),
              (Bytes{0xAE, 0x05, 0x01, 0x3C, 0x00, 0x00, 0x00, 0xF0}));
    // Firmware 4.2.3 as fourth byte, major, minor, patch.
    EXPECT_EQ(w->program.ask({0xAB, 0x05, 0x03, 0x39, 0x30, 0x00, 0x00, 0x1C}),
              (Bytes{0xAE, 0x05, 0x03, 0x00, 0x04, 0x02, 0x03, 0xBF}));
    // Firmware major 4: a byte before the 57-byte presets.
    Bytes presets = w->program.ask({0xAB, 0x05, 0xB0, 0x39, 0x30, 0x00, 0x00, 0xC9});
    // 62 = 3 + 59 + 1; the length 59 counts the command, the byte before the presets and the 57
    // preset bytes.
    ASSERT_EQ(presets.size(), 62u);
    EXPECT_EQ(presets[1], 59);
    // Offset 4 skips that extra byte, and the name starts the presets.
    EXPECT_EQ(Bytes(presets.begin() + 4, presets.begin() + 10), (Bytes{'L', 'I', 'N', 'E', ' ', '6'}));

    // Command 12 with one index byte returns the record at that index as it stands in the
    // scenario.
    EXPECT_EQ(payload_of(w->program.ask({0xAB, 0x06, 0x12, 0x39, 0x30, 0x00, 0x00, 0x00, 0x2C})),
              s.records[0]);
    EXPECT_EQ(payload_of(w->program.ask({0xAB, 0x06, 0x12, 0x39, 0x30, 0x00, 0x00, 0x01, 0x2D})),
              s.records[1]);
    // One past the last record answers the single byte FF.
    EXPECT_EQ(w->program.ask(request(0x12, {static_cast<std::uint8_t>(s.records.size())})),
              (Bytes{0xAE, 0x02, 0x12, 0xFF, 0xC1}));

    // The newer variant's commands find no answer.
    w->program.write(Bytes{0xAB, 0x09, 0x19, 0x39, 0x30, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x36});
    // Command 19 with its four-byte index gets no answer on the older variant, and neither does
    // the clock command 21.
    EXPECT_TRUE(w->quiet());
    w->program.write(Bytes{0xAB, 0x09, 0x21, 0x39, 0x30, 0x00, 0x00, 0x24, 0x04, 0x00, 0x00, 0x66});
    EXPECT_TRUE(w->quiet());
}

TEST(Sim846, NewerVariantReadsByAFourByteIndexAndHasAClock) {
    auto s = sim::example_scenario_846(true);
    auto w = wrench846(false, s);
    // Command 19 takes a four-byte little-endian index.
    EXPECT_EQ(
        payload_of(w->program.ask({0xAB, 0x09, 0x19, 0x39, 0x30, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x36})),
        s.records[0]);
    Bytes result =
        payload_of(w->program.ask(request(0x19, {static_cast<std::uint8_t>(s.records.size() - 1), 0, 0, 0})));
    // The last record of the newer example is a result, which is 19 bytes with its time.
    EXPECT_EQ(result.size(), 19u) << "results carry their time";
    // Past the end, the answer is FF as on the older variant.
    EXPECT_EQ(w->program.ask(request(0x19, {static_cast<std::uint8_t>(s.records.size()), 0, 0, 0})),
              (Bytes{0xAE, 0x02, 0x19, 0xFF, 0xC8}));

    w->family.set_clock(1000);
    // The same time 1060 against the clock 1000 answers 60 = 3C, as on the 847.
    EXPECT_EQ(w->program.ask({0xAB, 0x09, 0x21, 0x39, 0x30, 0x00, 0x00, 0x24, 0x04, 0x00, 0x00, 0x66}),
              (Bytes{0xAE, 0x05, 0x21, 0x3C, 0x00, 0x00, 0x00, 0x10}));
    // Firmware major 5: 62 bytes of presets, no byte before them.
    Bytes presets = w->program.ask({0xAB, 0x05, 0xB0, 0x39, 0x30, 0x00, 0x00, 0xC9});
    // 66 = 3 + 62 + 1: no byte before the presets under firmware major 5, so the name starts at
    // index 3.
    EXPECT_EQ(presets.size(), 66u);
    EXPECT_EQ(presets[3], 'L');
    w->program.write(Bytes{0xAB, 0x05, 0x03, 0x39, 0x30, 0x00, 0x00, 0x1C});
    // The firmware-version command 03 gets no answer on the newer variant.
    EXPECT_TRUE(w->quiet());
}

TEST(Sim846, MemoryOfMoreThan255Records) {
    sim::Scenario846 s;
    ASSERT_TRUE(sim::scenario_846("large", false, &s));
    // More than 256 records, so the one-byte index cannot reach them all.
    ASSERT_GT(s.records.size(), 256u);
    auto older = wrench846(true, s);
    // The one-byte index reaches records 0..255 only; each of them is a record, none the end.
    for (std::uint8_t index : {254, 255}) {
        // Indices 254 and 255 lie inside the memory and return records.
        Bytes p = payload_of(older->program.ask(request(0x12, {index})));
        ASSERT_FALSE(p.empty());
        // A first byte FF would be the end answer.
        EXPECT_NE(p[0], 0xFF) << "index " << int(index);
    }
    auto newer = wrench846(false, s);
    std::uint32_t last = static_cast<std::uint32_t>(s.records.size() - 1);
    // The last index split into its low and high bytes, the upper two left zero.
    EXPECT_EQ(payload_of(newer->program.ask(request(
                  0x19, {static_cast<std::uint8_t>(last), static_cast<std::uint8_t>(last >> 8), 0, 0}))),
              s.records[last]);
}

TEST(Sim846, EraseBeginWriteAndBlocks) {
    auto w = wrench846(false, sim::example_scenario_846(true));
    // The erase empties the 846 record list.
    EXPECT_EQ(w->program.ask({0xAB, 0x05, 0x0F, 0x39, 0x30, 0x00, 0x00, 0x28}),
              (Bytes{0xAE, 0x01, 0x0F, 0xBE}));
    EXPECT_TRUE(w->family.records().empty());
    // The begin-write command, which also tells the family apart when sent bare, answers with
    // the serial number.
    EXPECT_EQ(w->program.ask({0xAB, 0x01, 0x02, 0xAE}),
              (Bytes{0xAE, 0x05, 0x02, 0x39, 0x30, 0x00, 0x00, 0x1E}));
    // Block 0: sequence 1 "COVER" of the joints 3 and 7.
    const Bytes sequence =
        join({{0xE8, 0x01, 'C', 'O', 'V', 'E', 'R'}, Bytes(11, 0x20), {0x03, 0x07}, Bytes(13, 0xFF), {0x00}});
    // 7 bytes of id, number and name, 11 spaces, 2 joints, 13 FF fill bytes and a final 00 make
    // 34.
    ASSERT_EQ(sequence.size(), 34u);
    // The block number 0 goes before the record.
    Bytes block = join({{0x00}, sequence});
    // The 846 block answer has no status byte, unlike the 847's.
    EXPECT_EQ(w->program.ask(request(0x14, block)), (Bytes{0xAE, 0x01, 0x14, 0xC3}));
    ASSERT_EQ(w->family.records().size(), 1u);
    auto back = sim::w846::decode_sequence(w->family.records()[0]);
    EXPECT_EQ(back.name, "COVER");
    EXPECT_EQ(back.steps, (std::vector<std::uint8_t>{3, 7}));
    // The memory length now counts the one record.
    EXPECT_EQ(w->program.ask({0xAB, 0x05, 0x04, 0x39, 0x30, 0x00, 0x00, 0x1D}),
              (Bytes{0xAE, 0x05, 0x04, 0x22, 0x00, 0x00, 0x00, 0xD9}));
}

// ---- 874 ------------------------------------------------------------------------------

TEST(Sim874, ClockCountsFromTheWrenchEpoch) {
    auto w = wrench874();
    // 2004-01-01 00:00 UTC is 3600 seconds after the wrench's zero.
    EXPECT_EQ(w->program.ask({0xAB, 0x09, 0x21, 0x39, 0x30, 0x00, 0x00, 0x10, 0x0E, 0x00, 0x00, 0x5C}),
              (Bytes{0xAE, 0x02, 0x21, 0x00, 0xD1}));
    // 3600 seconds from the wrench's zero is stored as 1072915200 seconds since 1970.
    EXPECT_EQ(w->family.clock(), 1072915200u);
}

TEST(Sim874, InformationHardwareCapabilitiesAndPresets) {
    auto w = wrench874();
    struct Case {
        const char* what;
        Bytes request, answer;
    } cases[] = {
        // nominal torque 50000 thousandths
        {"information",
         {0xAB, 0x05, 0x01, 0x39, 0x30, 0x00, 0x00, 0x1A},
         {0xAE, 0x05, 0x01, 0x50, 0xC3, 0x00, 0x00, 0xC7}},
        // hardware version 1 in the fourth byte
        {"hardware",
         {0xAB, 0x05, 0x06, 0x39, 0x30, 0x00, 0x00, 0x1F},
         {0xAE, 0x05, 0x06, 0x00, 0x00, 0x00, 0x01, 0xBA}},
        {"capabilities",
         {0xAB, 0x05, 0x05, 0x39, 0x30, 0x00, 0x00, 0x1E},
         {0xAE, 0x05, 0x05, 0x01, 0x00, 0x00, 0x00, 0xB9}},
    };
    for (const auto& c : cases) EXPECT_EQ(w->program.ask(c.request), c.answer) << c.what;

    Bytes presets = w->program.ask({0xAB, 0x05, 0xB0, 0x39, 0x30, 0x00, 0x00, 0xC9});
    // 22 = 3 + 18 + 1: an 18-byte presets payload.
    ASSERT_EQ(presets.size(), 22u);
    // torque 500, password 1234 as BCD
    EXPECT_EQ(Bytes(presets.begin() + 3, presets.begin() + 5), (Bytes{0xF4, 0x01}));
    // Payload bytes 6..7: 1234 in BCD sent little-endian as 34 12.
    EXPECT_EQ(Bytes(presets.begin() + 9, presets.begin() + 11), (Bytes{0x34, 0x12}));
}

TEST(Sim874, MemoryIsServedInSegmentsOf128Bytes) {
    sim::Scenario874 s;
    // Byte values i * 7 wrap modulo 256, so a wrong offset would show in the comparison.
    for (int i = 0; i < 300; ++i) s.memory.push_back(static_cast<std::uint8_t>(i * 7));
    auto w = wrench874(s);
    // Remaining size 300 = 2C 01 00.
    EXPECT_EQ(w->program.ask({0xAB, 0x05, 0x13, 0x39, 0x30, 0x00, 0x00, 0x2C}),
              (Bytes{0xAE, 0x04, 0x13, 0x2C, 0x01, 0x00, 0xF2}));
    const Bytes requests[] = {
        {0xAB, 0x07, 0x12, 0x39, 0x30, 0x00, 0x00, 0x00, 0x00, 0x2D},
        {0xAB, 0x07, 0x12, 0x39, 0x30, 0x00, 0x00, 0x01, 0x00, 0x2E},
        {0xAB, 0x07, 0x12, 0x39, 0x30, 0x00, 0x00, 0x02, 0x00, 0x2F},
    };
    // 300 = 128 + 128 + 44; the last segment is short.
    const std::size_t sizes[] = {128, 128, 44};
    Bytes all;
    for (int segment = 0; segment < 3; ++segment) {
        Bytes answer = w->program.ask(requests[segment]);
        ASSERT_TRUE(checksum_ok(answer));
        Bytes p = payload_of(answer);
        // Three header bytes, the segment number and the status, come before the data.
        ASSERT_EQ(p.size(), 3 + sizes[segment]) << "segment " << segment;
        // The segment number is echoed with a zero high byte and status 0.
        EXPECT_EQ(Bytes(p.begin(), p.begin() + 3), (Bytes{static_cast<std::uint8_t>(segment), 0x00, 0x00}));
        all.insert(all.end(), p.begin() + 3, p.end());
    }
    EXPECT_EQ(all, s.memory);
}

TEST(Sim874, EraseAndPresetsWriteWithTheConfiguredAnswer) {
    auto w = wrench874();
    EXPECT_EQ(w->program.ask({0xAB, 0x05, 0x0F, 0x39, 0x30, 0x00, 0x00, 0x28}),
              (Bytes{0xAE, 0x01, 0x0F, 0xBE}));
    // After the erase the memory size is zero.
    EXPECT_EQ(w->program.ask({0xAB, 0x05, 0x13, 0x39, 0x30, 0x00, 0x00, 0x2C}),
              (Bytes{0xAE, 0x04, 0x13, 0x00, 0x00, 0x00, 0xC5}));

    const Bytes presets{0xF4, 0x01, 0x19, 0x00, 0x19, 0x00, 0x34, 0x12, 0x42,
                        0x00, 0,    0,    0x90, 0,    0,    0,    0,    0};
    // The 18 bytes after the parameter are stored as they are, and the default answer code is 00.
    EXPECT_EQ(w->program.ask(request(0xB1, presets)), (Bytes{0xAE, 0x02, 0xB1, 0x00, 0x61}));
    EXPECT_EQ(w->family.written_presets(), presets);
    // The configured code 4 goes into the status byte, and the checksum grows by the same 4.
    w->family.set_presets_answer(4);
    EXPECT_EQ(w->program.ask(request(0xB1, presets)), (Bytes{0xAE, 0x02, 0xB1, 0x04, 0x65}));
}

// ---- faults ---------------------------------------------------------------------------

namespace {

// One fault applied to one request; an empty faulty answer means the request goes unanswered.
struct FaultCase {
    const char* what;
    Fault fault;
    Bytes request;
    Bytes faulty;  // the answer while the fault is on; empty: none
    Bytes normal;
};

// Switches the fault on for one telegram: the first answer shows it, the second does not.
template <class Wrench>
void check_one_telegram(Wrench& w, const FaultCase& c) {
    SCOPED_TRACE(c.what);
    // Injected without a command or duration, the fault applies to the next telegram only.
    w.wrench.inject(c.fault);
    w.program.write(c.request);
    // Reads exactly the bytes of the faulty answer, then checks that nothing follows.
    EXPECT_EQ(w.program.read(c.faulty.size()), c.faulty);
    // A longer wait when no answer is expected, so that a late answer would still be caught.
    EXPECT_TRUE(w.quiet(c.faulty.empty() ? 300 : 100));
    // The fault is disarmed after the one telegram it applied to.
    EXPECT_FALSE(w.wrench.fault_armed(c.fault));
    EXPECT_EQ(w.program.ask(c.request), c.normal);
    EXPECT_TRUE(w.quiet(50));
}

}  // namespace

TEST(SimFaults, Each847FaultAppliesToOneTelegram) {
    auto w = wrench847();
    // One version and one time-base record, ten bytes in all, which the reads and the block write
    // below use.
    w->family.set_memory({0x85, 0x04, 0x01, 0x00, 0x83, 0x06, 0x00, 0xF1, 0x53, 0x65});
    const Bytes read0{0xAB, 0x07, 0x12, 0x39, 0x30, 0x00, 0x00, 0x00, 0x00, 0x2D};
    const Bytes chunk{0xAE, 0x0B, 0x12, 0x85, 0x04, 0x01, 0x00, 0x83, 0x06, 0x00, 0xF1, 0x53, 0x65, 0x87};
    // Writes the four bytes 85 04 01 00 at address 0; the length 0x0B = 1 + 4 + 2 + 4.
    const Bytes write_block{0xAB, 0x0B, 0x14, 0x39, 0x30, 0x00, 0x00,
                            0x00, 0x00, 0x85, 0x04, 0x01, 0x00, 0xBD};
    const Bytes language{0xAB, 0x06, 0x15, 0x39, 0x30, 0x00, 0x00, 0x02, 0x31};
    const FaultCase cases[] = {
        {"bad checksum", Fault::BadChecksum, kKeepAlive, {0xAE, 0x03, 0xC3, 0xFF, 0x00, 0x74}, kPingAnswer},
        {"wrong command", Fault::WrongCommand, kKeepAlive, {0xAE, 0x03, 0xC4, 0xFF, 0x00, 0x74}, kPingAnswer},
        {"silence", Fault::Silence, kKeepAlive, {}, kPingAnswer},
        {"stale answer", Fault::StaleAnswer, kKeepAlive, join({kPingAnswer, kPingAnswer}), kPingAnswer},
        {"write refused",
         Fault::BadStatus,
         write_block,
         {0xAE, 0x02, 0x14, 0x03, 0xC7},
         {0xAE, 0x02, 0x14, 0x00, 0xC4}},
        {"language refused",
         Fault::FontRefused,
         language,
         {0xAE, 0x04, 0x15, 0x02, 0xFE, 0x01, 0xC8},
         {0xAE, 0x04, 0x15, 0x02, 0x00, 0x01, 0xCA}},
        // the time-base record loses its last byte and runs past the payload
        {"record past the payload",
         Fault::RecordPastPayload,
         read0,
         {0xAE, 0x0A, 0x12, 0x85, 0x04, 0x01, 0x00, 0x83, 0x06, 0x00, 0xF1, 0x53, 0x21},
         chunk},
        {"unknown record id",
         Fault::UnknownRecord,
         read0,
         {0xAE, 0x0B, 0x12, 0x84, 0x04, 0x01, 0x00, 0x83, 0x06, 0x00, 0xF1, 0x53, 0x65, 0x86},
         chunk},
    };
    // All cases use one wrench in order, so the accepted block write in the refused case's second
    // step changes the memory.
    for (const auto& c : cases) check_one_telegram(*w, c);
    // The refused block wrote nothing; the accepted one did.
    EXPECT_EQ(w->family.memory(), (Bytes{0x85, 0x04, 0x01, 0x00, 0x83, 0x06, 0x00, 0xF1, 0x53, 0x65}));
}

TEST(SimFaults, Each846And874FaultAppliesToOneTelegram) {
    sim::Scenario846 s846;
    // One four-byte record, read with a one-byte index on the older variant.
    s846.records = {{0xE0, 0x01, 0x02, 0x03}};
    auto w846 = wrench846(true, s846);
    const Bytes read0{0xAB, 0x06, 0x12, 0x39, 0x30, 0x00, 0x00, 0x00, 0x2C};
    const Bytes record{0xAE, 0x05, 0x12, 0xE0, 0x01, 0x02, 0x03, 0xAB};
    const FaultCase cases846[] = {
        {"unknown record id",
         Fault::UnknownRecord,
         read0,
         {0xAE, 0x05, 0x12, 0x90, 0x01, 0x02, 0x03, 0x5B},
         record},
        {"record past the payload",
         Fault::RecordPastPayload,
         read0,
         {0xAE, 0x03, 0x12, 0xE0, 0x01, 0xA4},
         record},
    };
    for (const auto& c : cases846) check_one_telegram(*w846, c);

    sim::Scenario874 s874;
    // Three bytes fit in segment 0, so its answer is the three header bytes and those three.
    s874.memory = {0x11, 0x22, 0x33};
    auto w874 = wrench874(s874);
    const Bytes segment0{0xAB, 0x07, 0x12, 0x39, 0x30, 0x00, 0x00, 0x00, 0x00, 0x2D};
    const Bytes segment{0xAE, 0x07, 0x12, 0x00, 0x00, 0x00, 0x11, 0x22, 0x33, 0x2D};
    const FaultCase cases874[] = {
        {"status not 0",
         Fault::BadStatus,
         segment0,
         {0xAE, 0x07, 0x12, 0x00, 0x00, 0x01, 0x11, 0x22, 0x33, 0x2E},
         segment},
        {"segment mismatch",
         Fault::SegmentMismatch,
         segment0,
         {0xAE, 0x07, 0x12, 0x01, 0x00, 0x00, 0x11, 0x22, 0x33, 0x2E},
         segment},
    };
    for (const auto& c : cases874) check_one_telegram(*w874, c);
}

TEST(SimFaults, AFaultCanStayOnForOneCommandUntilCleared) {
    auto w = wrench847();
    const Bytes language{0xAB, 0x06, 0x15, 0x39, 0x30, 0x00, 0x00, 0x02, 0x31};
    // Armed for command 15 only and kept until clear_fault.
    w->wrench.inject(Fault::BadChecksum, 0x15, SimWrench::kUntilCleared);
    EXPECT_EQ(w->program.ask(kKeepAlive), kPingAnswer) << "other commands are not touched";
    // Two requests in a row show that the fault stays on: the checksum is CB, one more than the
    // correct CA.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(w->program.ask(language), (Bytes{0xAE, 0x04, 0x15, 0x02, 0x00, 0x01, 0xCB}));
    w->wrench.clear_fault(Fault::BadChecksum);
    EXPECT_EQ(w->program.ask(language), (Bytes{0xAE, 0x04, 0x15, 0x02, 0x00, 0x01, 0xCA}));
}

TEST(SimFaults, HangUpInTheMiddleOfAnAnswer) {
    auto w = wrench874();
    w->wrench.inject(Fault::HangUpMidAnswer);
    w->program.write(Bytes{0xAB, 0x07, 0x12, 0x39, 0x30, 0x00, 0x00, 0x00, 0x00, 0x2D});
    // Reads up to 200 bytes for at most 2000 ms; the hang-up ends the read early.
    Bytes got = w->program.read(200, 2000);
    EXPECT_TRUE(w->program.hung_up());
    ASSERT_GE(got.size(), 3u);
    // The bytes received are fewer than the length byte + 3 that a whole telegram needs.
    EXPECT_LT(got.size(), std::size_t(got[1]) + 3) << "the answer stops early";
    EXPECT_EQ(Bytes(got.begin(), got.begin() + 3), (Bytes{0xAE, got[1], 0x12}));
}

TEST(SimPacing, AnswersTakeTheTimeOfTheirBytesOnTheLine) {
    sim::Scenario874 s;
    // A full 128-byte segment makes an answer of 3 + 3 + 128 + 1 = 135 bytes.
    s.memory.assign(128, 0x55);
    auto w = wrench874(s);
    const Bytes segment0{0xAB, 0x07, 0x12, 0x39, 0x30, 0x00, 0x00, 0x00, 0x00, 0x2D};
    // 135 bytes of ten bits each.
    struct Case {
        unsigned baud;
        long at_least_ms;
    } cases[] = {{57600, 23}, {115200, 11}};
    for (const auto& c : cases) {
        w->wrench.set_baud_rate(c.baud);
        auto start = testsupport::Clock::now();
        Bytes answer = w->program.ask(segment0);
        long took = testsupport::ms_since(start);
        EXPECT_EQ(answer.size(), 135u);
        EXPECT_GE(took, c.at_least_ms) << c.baud << " baud";
    }
}

// ---- quelvix-sim ----------------------------------------------------------------------

TEST(SimProgram, FamilyAndScenarioOptions) {
    int pipe_fds[2];
    ASSERT_EQ(::pipe(pipe_fds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output goes into the pipe, where the program prints its first line.
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
    // The child closes the read end it inherits.
    posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
    const char* argv[] = {QUELVIX_SIM_PROGRAM, "--family", "874",   "--scenario",
                          "example",           "--serial", "12345", nullptr};
    pid_t pid = 0;
    int spawned =
        ::posix_spawn(&pid, QUELVIX_SIM_PROGRAM, &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_fds[1]);
    ASSERT_EQ(spawned, 0);
    FILE* out = ::fdopen(pipe_fds[0], "r");
    char line[256] = {};
    // Only the first line is read; it names the wrench and its pseudo-terminal.
    bool got_line = std::fgets(line, sizeof line, out) != nullptr;
    std::string first = line;
    // "wrench 12345 of family 874 on /dev/pts/N"
    auto on = first.find(" on ");
    if (got_line && on != std::string::npos) {
        EXPECT_EQ(first.substr(0, on), "wrench 12345 of family 874");
        // The path is everything after " on "; the loop below strips the line ending.
        std::string path = first.substr(on + 4);
        while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
        ProgramSide program(path);
        // The same clock request as in Sim874, answered with status 00.
        EXPECT_EQ(program.ask({0xAB, 0x09, 0x21, 0x39, 0x30, 0x00, 0x00, 0x10, 0x0E, 0x00, 0x00, 0x5C}),
                  (Bytes{0xAE, 0x02, 0x21, 0x00, 0xD1}));
        // The example's memory begins with a joint record.
        Bytes segment = program.ask({0xAB, 0x07, 0x12, 0x39, 0x30, 0x00, 0x00, 0x00, 0x00, 0x2D});
        ASSERT_GT(segment.size(), 7u);
        // Index 6 is the first data byte, after start, length, command and the three segment
        // header bytes.
        EXPECT_EQ(segment[6], 0x07);
    } else {
        ADD_FAILURE() << "first line: " << first;
    }
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::fclose(out);
    // Passes only if the program exits with status 0 after SIGTERM.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// ---- the line ----------------------------------------------------------------------------

// A wrench has one line: an answer held back holds back every answer made after it, a
// keep-alive's included, and the answers held for the repeats of one request go out together,
// ahead of the answer to the repeat that releases them.
TEST(SimLine, HeldAnswersGoOutTogetherAndNothingOvertakesThem) {
    const sim::Scenario846 s = sim::example_scenario_846(false);
    auto w = wrench846(true, s);
    using Timing = SimWrench::Timing;
    int reads = 0;  // on the runner's thread only
    w->wrench.set_timing([&reads](const sim::Telegram& t, const Bytes&) {
        if (t.command != 0x12)
            return Timing{};
        // The first read is held until it is repeated twice, the second until it is repeated once,
        // and later reads are answered after 60 ms.
        switch (reads++) {
            case 0:
                return Timing{Timing::Kind::UntilRepeated, 10000, 2};
            case 1:
                return Timing{Timing::Kind::UntilRepeated, 10000, 1};
            default:
                return Timing{Timing::Kind::After, 60};
        }
    });
    // The older variant's read with the one-byte index 0.
    const Bytes read0 = request(0x12, {0x00});
    const Bytes record = SimWrench::answer(0x12, s.records[0]);
    // The answer to command 10 with no payload.
    const Bytes pong{0xAE, 0x01, 0x10, 0xBF};
    w->program.write(read0);
    // The ping is answered at once, but it stays held behind the first read's answer.
    w->program.write(request(0x10, {}));
    w->program.write(read0);
    // One repeat has come, so the first read is still held.
    EXPECT_TRUE(w->quiet(50)) << "held until the second repeat";
    w->program.write(read0);
    // The releasing repeat lets out the first read's record, the pong held behind it, the second
    // read's record, and then the answer to the repeat itself.
    EXPECT_EQ(w->program.read(3 * record.size() + pong.size()), join({record, pong, record, record}));
}

// A wrench that listens to its own address only answers requests for its serial number, for 0
// (every wrench) and without any; it hears the others and keeps quiet.
TEST(SimLine, AWrenchThatListensToItsAddressOnly) {
    auto w = wrench847();
    // From now on only requests for serial 12345, for 0 or with no parameter are answered.
    w->wrench.set_addressed_only(true);
    EXPECT_EQ(w->program.ask(kKeepAlive), kPingAnswer);
    // An all-zero parameter addresses every wrench.
    EXPECT_EQ(w->program.ask(sim::encode(sim::kProgramStart, 0xC3, {0x00, 0x00, 0x00, 0x00, 0xFF, 0x00})),
              kPingAnswer);
    // The device-information request uses the zero parameter and gets a 20-byte answer.
    EXPECT_EQ(w->program.ask(kDeviceInfoRequest).size(), 20u);
    // 67890 = 0x00010932
    w->program.write(sim::encode(sim::kProgramStart, 0xC3, {0x32, 0x09, 0x01, 0x00, 0xFF, 0x00}));
    // The request for serial 67890 is heard but not answered.
    EXPECT_TRUE(w->quiet(50));
    // The log holds all four requests, the unanswered one for 67890 too.
    EXPECT_EQ(w->wrench.commands(), (std::vector<std::uint8_t>{0xC3, 0xC3, 0xBF, 0xC3})) << "heard all";
}
