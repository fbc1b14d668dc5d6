// The 874 driver over a pseudo-terminal with the simulated wrench and the record store on a
// real SQLite file: the read pass, the memory read in segments into one image and interpreted
// once, the results stored and the wrench erased, the presets write and the faults of the
// reading. The limits of the image are shown on answers put straight into the receive buffer.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "older_families_fixture.h"
#include "records/QXlib_BaseDevAdapter.h"
#include "statemachine/driver874/protocol_874.h"
#include "wrenchlink/port/tgm_codec.h"

using QXlib::QuelvStateMachine;
using sim::Bytes;

namespace drvold {
namespace {

// 2004-01-01 00:00 UTC.
constexpr int64_t kNewYear2004 = 1072915200;

sim::Scenario874 emptyWrench() {
    sim::Scenario874 s = sim::example_scenario_874();
    s.nominal_torque = 200000;
    s.memory.clear();
    return s;
}

sim::w874::Settings joint(uint16_t torque, const char* programCode) {
    sim::w874::Settings j;
    j.torque = torque;
    j.tolerance_upper = 20;
    j.tolerance_lower = 20;
    j.program_code = programCode;
    return j;
}

// A joint record followed by `count` results of kind 8 (absolute time, torque and angle).
void appendJointWithResults(Bytes& memory, uint16_t torque, const char* programCode, int count,
                            uint32_t firstTime) {
    sim::append(memory, sim::w874::joint_record(joint(torque, programCode)));
    for (int i = 0; i < count; ++i) {
        sim::w874::Result r;
        r.kind = 8;
        r.time = firstTime + 10 * static_cast<uint32_t>(i);
        r.torque = static_cast<int16_t>(torque + i);
        r.angle = 15;
        sim::append(memory, sim::w874::result_record(r));
    }
}

// ---- the read pass -------------------------------------------------------------------------------

// An empty wrench: information, hardware, capabilities, presets, memory size 0, clock, ping.
TEST_F(Driver874, AnEmptyWrenchIsReadStepByStepAndPings) {
    machine.calendarClock = [] { return kNewYear2004; };
    connect(emptyWrench());
    ASSERT_TRUE(stepUntil([&] { return machine.lastCommand() == 0x21; })) << seen().summary();
    const uint8_t* sentClock = tgm_wire(machine.sendBuffer());
    EXPECT_EQ(Bytes(sentClock, sentClock + tgm_wire_size(machine.sendBuffer())),
              (Bytes{0xAB, 0x09, 0x21, 0x39, 0x30, 0x00, 0x00, 0x10, 0x0E, 0x00, 0x00, 0x5C}));
    ASSERT_TRUE(stepUntil([&] { return readDone() && sentWith(0x10) > 0; })) << seen().summary();

    EXPECT_EQ(wire(), (std::vector<std::string>{"01", "06", "05", "B0", "13", "21", "10"}));
    EXPECT_EQ(seen().dataComplete, (std::vector<int>{0})) << "memory size 0";
    EXPECT_TRUE(seen().errors.empty()) << seen().summary();
    EXPECT_EQ(sentWith(0x12), 0);
    EXPECT_EQ(sentWith(0x0F), 0);
    EXPECT_EQ(rows("joint_data"), 0);
    EXPECT_EQ(family->clock(), static_cast<uint32_t>(kNewYear2004));

    // 200000 thousandths of N·m: range 20 to 200 N·m.
    EXPECT_EQ(QXlib::GetLE32(machine.get_MainInformation() + 8), 20000u);
    EXPECT_EQ(QXlib::GetLE32(machine.get_MainInformation() + 12), 200000u);
    EXPECT_EQ(machine.get_Device().get_DeviceType(), 40);
    EXPECT_EQ(machine.get_Device().get_Capability(2), 1);
    EXPECT_EQ(tgm_receive_limit(), 72);

    // The presets and the direct-mode joint come from the presets answer; its dump hides the
    // password (1234) and shows the ident number (0042).
    EXPECT_EQ(machine.get_Device().get_Presets().ident_number, "0042");
    EXPECT_EQ(machine.get_Device().get_DirectJoint().torque, 5000);  // 50.0 N·m
    const std::string text = log();
    EXPECT_NE(text.find(" +0x** +0x** +0x42 +0x00"), std::string::npos);
    EXPECT_EQ(text.find("+0x34 +0x12"), std::string::npos);
    for (const char* line : {"SEND TGM in READ_INFO\n", "SEND TGM in READ_HW\n", "SEND TGM in CAPABILITIES\n",
                             "SEND TGM in READ_PRESETS\n", "874D time adjusted\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

// 300 bytes: segments 0, 1 and 2 with 128, 128 and 44 bytes, one image interpreted once. Its
// two joint records become joint settings 1 and 2, each with its one-step sequence; the results
// are stored, then the wrench is erased and takes the last joint setting as its joint.
TEST_F(Driver874, AMemoryOf300BytesIsReadInThreeSegmentsStoredAndErased) {
    sim::Scenario874 scenario = emptyWrench();
    appendJointWithResults(scenario.memory, 500, "0001", 14, 630000000);
    appendJointWithResults(scenario.memory, 450, "0002", 14, 630001000);
    for (int i = 0; i < 2; ++i) {
        sim::w874::Result r;
        r.kind = 5;  // two-byte relative time, torque, no angle
        r.time = 30;
        r.torque = static_cast<int16_t>(440 + i);
        sim::append(scenario.memory, sim::w874::result_record(r));
    }
    ASSERT_EQ(scenario.memory.size(), 300u);
    connect(scenario);

    ASSERT_TRUE(stepUntil([&] { return step() == 9 && QXlib::driverState874().remainingSize > 0; }));
    EXPECT_EQ(tgm_send_limit(), 137);
    EXPECT_EQ(tgm_receive_limit(), 137);

    // The write begins at once after the stored read.
    ASSERT_TRUE(stepUntil([&] { return step() == 10; })) << seen().summary();
    EXPECT_EQ(tgm_receive_limit(), 72);
    EXPECT_EQ(QXlib::driverState874().fillOffset, 300);
    EXPECT_EQ(rows("joint_data"), 30);
    EXPECT_EQ(raw->one("select group_concat(ident) from (select ident from assembly_object order by ident)"),
              "0001,0002");
    {
        auto content = machine.LockContent();
        ASSERT_EQ(machine.get_Joints().size(), 2u);
        EXPECT_EQ(machine.get_Joints()[0].device_joint_id, 1);
        EXPECT_EQ(machine.get_Joints()[1].device_joint_id, 2);
        std::vector<int> sequences;
        for (const auto& s : machine.get_Sequences()) sequences.push_back(s.device_seq_id);
        EXPECT_EQ(sequences, (std::vector<int>{10001, 10002}));
        EXPECT_TRUE(machine.get_Results().empty());
    }
    const auto segments = sent(0x12);
    ASSERT_EQ(segments.size(), 3u);
    for (size_t i = 0; i < segments.size(); ++i) {
        ASSERT_EQ(segments[i].payload.size(), 6u);
        EXPECT_EQ(segments[i].payload[4] | segments[i].payload[5] << 8, static_cast<int>(i));
    }
    const std::string text = log();
    auto occurrences = [&text](const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(occurrences("KENNUNG_SCHRAUBFALL: at idx 0\n"), 1u) << "interpreted once";
    EXPECT_EQ(occurrences("KENNUNG_SCHRAUBFALL: at idx 145\n"), 1u);

    // Erase, the presets with the second joint, then everything is read again (and is empty).
    ASSERT_TRUE(stepUntil([&] { return readDone(2) && sentWith(0x10) > 0; })) << seen().summary();
    EXPECT_EQ(wire(), (std::vector<std::string>{"01", "06", "05", "B0", "13", "12", "0F", "B1", "01", "06",
                                                "05", "B0", "13", "21", "10"}));
    EXPECT_TRUE(seen().errors.empty()) << seen().summary();
    EXPECT_TRUE(family->erased());
    const Bytes presets = family->written_presets();
    ASSERT_EQ(presets.size(), 18u);
    EXPECT_EQ(presets[0] | presets[1] << 8, 450);
    // The empty memory after the erase is read as part of the read before: it still shows the
    // thirty stored, and names no new rows.
    ASSERT_EQ(seen().completedReads.size(), 2u);
    EXPECT_EQ(seen().completedReads[0].storedResults, 30);
    EXPECT_EQ(seen().completedReads[0].newRows.size(), 30u);
    EXPECT_EQ(seen().completedReads[1].storedResults, 30);
    EXPECT_TRUE(seen().completedReads[1].newRows.empty());
}

// The reading of a state change in the middle of the memory goes back to the usual limits.
TEST_F(Driver874, AHangUpInTheMiddleOfTheMemoryStoresNothingAndResetsTheLimits) {
    sim::Scenario874 scenario = emptyWrench();
    appendJointWithResults(scenario.memory, 500, "0001", 40, 630000000);
    connect(scenario);
    ASSERT_TRUE(stepUntil([&] { return step() == 9 && QXlib::driverState874().fillOffset > 0; }));
    EXPECT_EQ(tgm_receive_limit(), 137);
    wrench->wrench.inject(sim::SimWrench::Fault::HangUpMidAnswer, 0x12);
    ASSERT_TRUE(stepUntil([&] { return machine.LastReportedState() != LSM_STATE_FIRMWARE; }));
    EXPECT_EQ(tgm_send_limit(), 72);
    EXPECT_EQ(tgm_receive_limit(), 72);
    EXPECT_EQ(rows("joint_data"), 0);
    EXPECT_EQ(sentWith(0x0F), 0);
}

// Joint records are numbered by their place in the image, however many there are: a result
// after the 257th joint record is stored with that joint's torque and program code (a one-byte
// number would make it the first joint's).
TEST_F(Driver874, AResultAfterThe257thJointRecordKeepsItsJoint) {
    sim::Scenario874 scenario = emptyWrench();
    for (int i = 1; i <= 300; ++i) {
        char code[8];
        std::snprintf(code, sizeof code, "%04d", i);
        // Joint i: (400 + i) tenths of N·m, program code i.
        appendJointWithResults(scenario.memory, static_cast<uint16_t>(400 + i), code, i == 257 ? 1 : 0,
                               630000000);
    }
    connect(scenario);
    ASSERT_TRUE(stepUntil([&] { return !seen().dataComplete.empty(); }, 200000)) << seen().summary();

    EXPECT_TRUE(seen().errors.empty()) << seen().summary();
    // The result: 65.7 N·m measured (its joint's torque, 657 tenths, plus 0), joint 257 of 65.7 N·m.
    EXPECT_EQ(raw->rows("select jd.max_torque, round(st.torque, 1), ao.ident from joint_data jd join joint_setting st on "
                        "st.id=jd.settings_id join assembly_object ao on ao.id=jd.assembly_object"),
              (std::vector<std::string>{"65700|65.7|0257"}));
    auto content = machine.LockContent();
    ASSERT_EQ(machine.get_Joints().size(), 300u);
    EXPECT_EQ(machine.get_Joints()[256].device_joint_id, 257);
    EXPECT_EQ(machine.get_Joints()[299].device_joint_id, 300);
    EXPECT_EQ(machine.get_Sequences()[256].device_seq_id, 10257);
}

// Presets that cannot be built stop the read there: the presets are asked for once, the memory
// is not read, and the line keeps alive.
TEST_F(Driver874, PresetsTooShortStopTheRead) {
    sim::Scenario874 scenario = emptyWrench();
    scenario.presets_answer = Bytes{0xF4, 0x01, 0x14};
    connect(scenario);
    ASSERT_TRUE(stepUntil([&] { return received(0x10) >= 2; })) << seen().summary();

    EXPECT_TRUE(seen().errors.empty()) << seen().summary();
    ASSERT_EQ(seen().stops.size(), 1u) << seen().summary();
    EXPECT_EQ(seen().stops[0].first, QXlib::OperationEnd::ReadBrokenRecord);
    EXPECT_EQ(seen().stops[0].second.get_Message().rfind("presets cannot be read: QXLIB_ERR_DGM_INVALID_LENGTH:(9): ", 0),
              0u)
        << seen().stops[0].second.get_Message();
    EXPECT_EQ(received(0xB0), 1);
    EXPECT_EQ(wire(), (std::vector<std::string>{"01", "06", "05", "B0", "10"}));
    EXPECT_TRUE(seen().dataComplete.empty());
}

// ---- faults of the segments ---------------------------------------------------------------------

struct SegmentFault {
    const char* what;
    uint16_t segment, answered;
    uint8_t status;
    int code;
    const char* message;
};

class SegmentFaults874 : public Driver874, public ::testing::WithParamInterface<SegmentFault> {};

// The read stops once, told with the answer's fault; the line goes straight back to keep-alives
// (no clock) with the usual telegram limits.
TEST_P(SegmentFaults874, AbandonTheReading) {
    const SegmentFault& c = GetParam();
    sim::Scenario874 scenario = emptyWrench();
    appendJointWithResults(scenario.memory, 500, "0001", 75, 630000000);  // 694 bytes, 6 segments
    place(scenario);
    family->set_segment_answer(c.segment, c.answered, c.status);
    reach();
    ASSERT_TRUE(stepUntil([&] { return received(0x10) >= 2; })) << seen().summary();

    EXPECT_TRUE(seen().errors.empty()) << seen().summary();
    ASSERT_EQ(seen().stops.size(), 1u) << seen().summary();
    EXPECT_EQ(seen().stops[0].first, QXlib::OperationEnd::ReadProtocolFault);
    EXPECT_EQ(seen().stops[0].second.get_Code(), c.code);
    EXPECT_EQ(seen().stops[0].second.get_Message(), c.message);
    EXPECT_TRUE(logged(std::string(c.message) + "\n"));
    const auto segments = sent(0x12);
    ASSERT_FALSE(segments.empty());
    EXPECT_EQ(segments.back().payload.at(4), c.segment) << "no segment after the faulty one";
    const auto tokens = wire();
    ASSERT_GE(tokens.size(), 2u);
    EXPECT_EQ(tokens[tokens.size() - 2], "12");
    EXPECT_EQ(tokens.back(), "10") << "nothing but keep-alives after the stop";
    EXPECT_EQ(tgm_receive_limit(), 72);
    EXPECT_TRUE(seen().dataComplete.empty());
    EXPECT_EQ(rows("joint_data"), 0);
    EXPECT_EQ(sentWith(0x0F), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Segments, SegmentFaults874,
    ::testing::Values(
        SegmentFault{"OtherSegment", 4, 5, 0, QXLIB_ERR_PROTOCOL,
                     "read key memory error - ret:0\n segment mismatch - expected:4, received:5"},
        SegmentFault{"BadStatus", 1, 1, 7, QXLIB_ERR_RETCODE, "read key memory error - ret:7"}),
    [](const ::testing::TestParamInfo<SegmentFault>& info) { return info.param.what; });

// An image that begins with a result has no joint setting to match it with: the reading stops,
// told once, and nothing is stored; whatever the error slot answers, nothing is thrown.
class ResultFirst874 : public Driver874, public ::testing::WithParamInterface<bool> {};

TEST_P(ResultFirst874, AbandonsTheReading) {
    seen().errorAnswer = GetParam();
    sim::Scenario874 scenario = emptyWrench();
    sim::w874::Result r;
    r.kind = 8;
    r.time = 630000000;
    r.torque = 500;
    scenario.memory = sim::w874::result_record(r);
    appendJointWithResults(scenario.memory, 500, "0001", 2, 630000100);
    connect(scenario);
    stepToPing();

    EXPECT_EQ(thrownCode, 0) << thrown;
    EXPECT_TRUE(seen().errors.empty()) << seen().summary();
    ASSERT_EQ(seen().stops.size(), 1u) << seen().summary();
    EXPECT_EQ(seen().stops[0].first, QXlib::OperationEnd::ReadBrokenRecord);
    EXPECT_EQ(seen().stops[0].second.get_Code(), QXLIB_ERR_READ_ABORT);
    EXPECT_EQ(seen().stops[0].second.get_Message(),
              "ERROR on interpreting current mem chunk: QXLIB_ASSERT_JSETTINGS_NOTFOUND:(14): const "
              "QXlib::QXlib_Joint& QXlib::QuelvStateMachine::get_JSetting(unsigned int) const");
    EXPECT_TRUE(logged("QXliberror catched: "));
    EXPECT_TRUE(logged("ERROR on interpreting current mem chunk\n"));
    EXPECT_TRUE(seen().dataComplete.empty());
    EXPECT_EQ(rows("joint_data"), 0);
    EXPECT_EQ(sentWith(0x0F), 0);
}

INSTANTIATE_TEST_SUITE_P(ErrorSlot, ResultFirst874, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Taken" : "NotTaken";
                         });

// ---- the presets write ----------------------------------------------------------------------------

// Code 0 reads the wrench again; 1 to 13 are the wrench's refusals, logged and reported; any
// other code pings as well.
struct PresetsAnswer {
    const char* what;
    uint8_t code;
    const char* refusal;  // nullptr: none
    bool readAgain;
};

class PresetsAnswers874 : public Driver874, public ::testing::WithParamInterface<PresetsAnswer> {};

TEST_P(PresetsAnswers874, DecideWhatFollows) {
    const PresetsAnswer& c = GetParam();
    connect(emptyWrench());
    ASSERT_TRUE(stepUntil([&] { return readDone() && sentWith(0x10) > 0; })) << seen().summary();
    family->set_presets_answer(c.code);
    wrench->wrench.clear_received();
    machine.WriteData(true);
    ASSERT_TRUE(stepUntil([&] { return sentWith(0xB1) > 0 && step() != 33; })) << seen().summary();
    ASSERT_TRUE(stepUntil([&] { return step() == QuelvStateMachine::kStepPing && sentWith(0x10) > 0; }))
        << seen().summary();
    EXPECT_EQ(sentWith(0x01) > 0, c.readAgain);
    if (c.refusal != nullptr) {
        EXPECT_TRUE(logged(std::string(c.refusal) + "\n"));
        ASSERT_EQ(seen().codes(), (std::vector<int>{QXLIB_ERR_RETCODE}));
        EXPECT_EQ(seen().errors[0].get_Message(), c.refusal);
    } else {
        EXPECT_TRUE(seen().errors.empty()) << seen().summary();
    }
    EXPECT_FALSE(machine.writeInProgress);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, PresetsAnswers874,
    ::testing::Values(PresetsAnswer{"Taken", 0, nullptr, true},
                      PresetsAnswer{"TolerancePlusTooLarge", 4, "874 preset err: tollp zu groß", false},
                      PresetsAnswer{"TelegramTooShort", 13, "874 preset err: Telegramm zu kurz", false},
                      PresetsAnswer{"Unlisted", 14, nullptr, false}),
    [](const ::testing::TestParamInfo<PresetsAnswer>& info) { return info.param.what; });

// The presets written carry the password (1234) the wrench holds; their dump hides it.
TEST_F(Driver874, ThePresetsWrittenAreDumpedWithoutThePassword) {
    connect(emptyWrench());
    ASSERT_TRUE(stepUntil([&] { return readDone() && sentWith(0x10) > 0; })) << seen().summary();
    const std::size_t before = log().size();
    machine.WriteData(true);
    ASSERT_TRUE(stepUntil([&] { return sentWith(0xB1) > 0; })) << seen().summary();
    const std::string text = log().substr(before);
    EXPECT_NE(text.find(" +0x** +0x** +0x42 +0x00"), std::string::npos) << text;
    EXPECT_EQ(text.find("+0x34 +0x12"), std::string::npos) << text;
}

// ---- the limits of the image ---------------------------------------------------------------------

// A machine whose 874 wrench (Device_Type 40) is identified and that reads its memory; answers
// are put straight into the receive buffer.
class Image874 : public Driver874 {
protected:
    void SetUp() override {
        Driver874::SetUp();
        machine.machine()->state = LSM_STATE_FIRMWARE;
        QXlib::QXlib_Device& device = machine.get_Device();
        device.InitFromTypeCode(3);
        device.set_DeviceType(40);
        machine.SetNextStep(9);
    }
    void answerSegment(uint16_t segment, const Bytes& data) {
        tgm_buffer& rx = machine.getChannel()->rx;
        rx.data[TGM_START] = 0xAE;
        rx.data[TGM_LEN] = static_cast<uint8_t>(data.size() + 4);
        rx.data[TGM_CMD] = 0x12;
        rx.data[TGM_PAYLOAD] = static_cast<uint8_t>(segment);
        rx.data[TGM_PAYLOAD + 1] = static_cast<uint8_t>(segment >> 8);
        rx.data[TGM_PAYLOAD + 2] = 0;
        std::copy(data.begin(), data.end(), rx.data + TGM_PAYLOAD + 3);
        machine.machine()->last_command = 0x12;
        EXPECT_TRUE(machine.handle_answer_874(0));
    }
};

// The last segment fills the image: bytes still remaining on the wrench make the reading
// incomplete, so nothing is stored or erased.
TEST_F(Image874, AReadingThatFillsTheImageWithBytesRemainingStoresNothing) {
    QXlib::DriverState874& state = QXlib::driverState874();
    EXPECT_EQ(tgm_receive_limit(), 137);
    state.remainingSize = 1000;
    state.segmentNumber = 0x9FF;
    state.fillOffset = 0x9FF * 128;
    answerSegment(0x9FF, Bytes(128, 0x07));
    EXPECT_EQ(state.fillOffset, 0x50000);
    EXPECT_EQ(step(), QuelvStateMachine::kStepPing) << "no clock after the stop";
    EXPECT_EQ(tgm_receive_limit(), 72);
    EXPECT_TRUE(seen().errors.empty()) << seen().summary();
    ASSERT_EQ(seen().stops.size(), 1u) << seen().summary();
    EXPECT_EQ(seen().stops[0].first, QXlib::OperationEnd::ReadLimit);
    EXPECT_EQ(seen().stops[0].second.get_Code(), QXLIB_ERR_READ_ABORT);
    EXPECT_EQ(seen().stops[0].second.get_Message(), "read stopped at the end of the memory image");
    EXPECT_FALSE(logged("KENNUNG_SCHRAUBFALL")) << "not interpreted";
    EXPECT_TRUE(seen().dataComplete.empty());
    EXPECT_EQ(rows("joint_data"), 0);
}

// A segment with fewer bytes than the wrench announced is not taken: the reading is abandoned.
TEST_F(Image874, ASegmentShorterThanAnnouncedAbandonsTheReading) {
    QXlib::DriverState874& state = QXlib::driverState874();
    state.remainingSize = 300;
    answerSegment(0, Bytes(100, 0x07));
    EXPECT_EQ(state.fillOffset, 0);
    EXPECT_EQ(step(), QuelvStateMachine::kStepPing);
    EXPECT_TRUE(seen().errors.empty()) << seen().summary();
    ASSERT_EQ(seen().stops.size(), 1u) << seen().summary();
    EXPECT_EQ(seen().stops[0].first, QXlib::OperationEnd::ReadProtocolFault);
    EXPECT_EQ(seen().stops[0].second.get_Code(), QXLIB_ERR_DGM_INVALID_LENGTH);
    EXPECT_EQ(seen().stops[0].second.get_Message(), "segment 0 carries 100 of 128 bytes");
    EXPECT_TRUE(seen().dataComplete.empty());
    EXPECT_EQ(rows("joint_data"), 0);
}

// A record that begins near the end of the image is read only as far as the image reaches.
TEST_F(Image874, ARecordRunningPastTheImageEndIsRefused) {
    QXlib::DriverState874& state = QXlib::driverState874();
    Bytes image = sim::w874::joint_record(joint(500, "0001"));
    sim::w874::Result r;
    r.kind = 1;  // absolute time, torque: 9 bytes
    r.torque = 500;
    const Bytes result = sim::w874::result_record(r);
    while (image.size() + result.size() <= state.image.size()) sim::append(image, result);
    const size_t last = image.size();
    ASSERT_LT(state.image.size() - last, result.size());
    std::copy(image.begin(), image.end(), state.image.begin());
    state.image[last] = 1;  // a result whose record would end behind the image
    state.fillOffset = static_cast<int32_t>(state.image.size());
    EXPECT_FALSE(machine.interpret_mem_874());
    EXPECT_TRUE(logged("QXliberror catched: QXLIB_ERR_DGM_INVALID_LENGTH:(9):\n"));
    EXPECT_EQ(machine.get_Results().size(), (last - 19) / result.size());
}

}  // namespace
}  // namespace drvold
