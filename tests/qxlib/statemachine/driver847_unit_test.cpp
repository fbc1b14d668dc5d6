// The 847 driver's records and rules: the conversions of the packed layouts, the records read
// from wrench memory, the capabilities by type code and firmware, the last live result; and over
// the pseudo-terminal the lock, the writes that restart the wrench, the result polling and the
// release behind the tester.

#include <algorithm>
#include <string>
#include <vector>

#include "driver847_fixture.h"
#include "records/QXlib_BaseDevAdapter.h"
#include "statemachine/driver847/protocol_847.h"
#include "wrenchlink/port/tgm_codec.h"

using QXlib::ByteView;
using QXlib::QuelvStateMachine;
using sim::SimWrench;

namespace drv847 {
namespace {

using Bytes = std::vector<unsigned char>;

// A packed direct-mode joint: joining torque 10 N·m, torque 25 N·m, method 2, mode 3, torque
// tolerance function 1, angle tolerance function 2, unit 2, angle 90°, tolerances, extension
// 30.0, and the name "D", NUL, "X1".
const Bytes kPackedDirect = {0x88, 0x1E, 0x00, 0x50, 0x10, 0x27, 0x00, 0x00, 0xA8, 0x61,
                             0x00, 0x00, 0x96, 0x82, 0x84, 0x03, 0xCD, 0x0C, 0x9A, 0x19,
                             0x00, 0x10, 0x00, 0x08, 0x2C, 0x01, 0x44, 0x00, 0x58, 0x31};
const Bytes kUnpackedDirect = {0x8C, 0x24, 0x00, 0x50, 0xA8, 0x61, 0x00, 0x00, 0xCD, 0x0C, 0x9A, 0x19,
                               0x10, 0x27, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x84, 0x03, 0x00, 0x10,
                               0x00, 0x08, 0x00, 0x00, 0x2C, 0x01, 0x64, 0x00, 0x92, 0x9A, 0x00, 0x00};

// Packed presets: flags 0x36, auto tara range 5, shutdown 15 min, load interval 5000, due count,
// calibration date, flag word with bits 1, 4 and 12, all modes, ident "LINE 4", passwords 1234
// and 7315.
const Bytes kPackedPresets = {0x86, 0x28, 0x36, 0x05, 0x00, 0x0F, 0x88, 0x13, 0x01, 0x02,
                              0x03, 0x04, 0x70, 0x0E, 0xA5, 0x54, 0x12, 0x10, 0xFF, 0x1F,
                              'L',  'I',  'N',  'E',  ' ',  '4',  ' ',  ' ',  ' ',  ' ',
                              ' ',  ' ',  ' ',  ' ',  ' ',  ' ',  0xD2, 0x04, 0x93, 0x1C};
const Bytes kUnpackedPresets = {0x86, 0x2C, 0xB6, 0x2D, 0x70, 0x0E, 0xA5, 0x54, 0x01, 0x02, 0x03,
                                0x04, 0x83, 0xFF, 0x03, 0x00, 0x88, 0x13, 0xD2, 0x04, 0x93, 0x1C,
                                0x00, 0x00, 'L',  'I',  'N',  'E',  ' ',  '4',  ' ',  ' ',  ' ',
                                ' ',  ' ',  ' ',  ' ',  ' ',  ' ',  ' ',  0x0F, 0x00, 0x00, 0x80};

TEST(Conversions847, PackedRecordsUnpackToTheirCurrentLayout) {
    Bytes joint(36, 0xEE);
    QXlib::ConvertJointRecordV1(kPackedDirect.data(), joint.data());
    EXPECT_EQ(joint, kUnpackedDirect);
    Bytes presets(44, 0xEE);
    QXlib::ConvertPresetsRecord40(kPackedPresets.data(), presets.data());
    EXPECT_EQ(presets, kUnpackedPresets);
}

TEST(Conversions847, RecordLengthsInMemory) {
    struct Row {
        Bytes record;
        bool extended;
        size_t length;
    };
    const std::vector<Row> rows = {
        {{0x00, 0x01}, false, 10}, {{0x7F}, true, 12},       {{0x82, 0x05}, true, 6},
        {{0x82, 0x00}, true, 2},   {{0x8B, 0x29}, true, 42}, {{0x86}, false, 2},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(QXlib::RecordLength847(ByteView(row.record), row.extended), row.length)
            << ::testing::PrintToString(row.record);
    }
}

// Records of wrench memory interpreted by a machine whose wrench is identified.
class Records847 : public Driver847 {
protected:
    void SetUp() override {
        Driver847::SetUp();
        QXlib::QXlib_Device& device = machine.get_Device();
        device.InitFromTypeCode(20);
        device.set_Capability(1, 1);
    }
    void interpret(const Bytes& record) {
        machine.interpret_mem_chunk_847(ByteView(record), ByteView(record));
    }
};

TEST_F(Records847, APackedDirectJointLosesTheNulOfItsName) {
    interpret(kPackedDirect);
    const QXlib::QXlib_Joint& direct = machine.get_Device().get_DirectJoint();
    ASSERT_GE(direct.get_DevStructLen(), 36u);
    EXPECT_EQ(Bytes(direct.get_DevStruct(), direct.get_DevStruct() + 36), kUnpackedDirect);
    EXPECT_EQ(direct.name, "DX1");
    EXPECT_FLOAT_EQ(direct.torque_multiplier, 1.0f);
    EXPECT_EQ(direct.method, 2);
    EXPECT_EQ(direct.mode, 3);
    EXPECT_NE(log().find("CID_DIREKT:\n"), std::string::npos);
}

TEST_F(Records847, PackedPresetsAreTakenOnlyByWrenchesOfThePackedLayout) {
    QXlib::QXlib_Device& device = machine.get_Device();
    device.get_Presets().ident_number = "before";
    interpret(kPackedPresets);
    EXPECT_EQ(device.get_Presets().ident_number, "before");
    EXPECT_NE(log().find("847family Presets size mismatch 40!=44\n"), std::string::npos);

    device.set_Capability(1, 0);
    device.get_Loads().load_counter = 42;
    interpret(kPackedPresets);
    EXPECT_EQ(device.get_Presets().ident_number, "LINE 4");
    EXPECT_EQ(device.get_Presets().password, "1234");
    EXPECT_EQ(device.get_Presets().loads_counted, 42u);
    ASSERT_GE(device.get_Presets().get_DevStructLen(), 44u);
    EXPECT_EQ(device.get_Presets().get_DevStruct()[43], 0x80);
}

TEST_F(Records847, The35QK2TakesItsPresetsFromItsOwnRecord) {
    QXlib::QXlib_Device& device = machine.get_Device();
    device.InitFromTypeCode(24);
    device.get_Presets().ident_number = "before";
    sim::w847::Presets presets;
    presets.ident = "QK2";
    const sim::Bytes standard = sim::w847::presets_record(presets, true);
    interpret(Bytes(standard.begin(), standard.end()));
    EXPECT_EQ(device.get_Presets().ident_number, "before");
    const sim::Bytes own = sim::w847::presets_35qk2_record(presets);
    interpret(Bytes(own.begin(), own.end()));
    EXPECT_EQ(device.get_Presets().ident_number, "QK2");
}

TEST_F(Records847, ASequenceWithoutStepsIsDroppedAndAResultFollowsTheLayout) {
    sim::w847::Sequence empty;
    empty.name = "EMPTY";
    const sim::Bytes record = sim::w847::sequence_record(empty);
    interpret(Bytes(record.begin(), record.end()));
    EXPECT_TRUE(machine.get_Sequences().empty());

    // A chunk of exactly one 10-byte result fits only the packed layout.
    sim::w847::Result r;
    r.joint = 1;
    r.torque = 12345;
    const sim::Bytes result = sim::w847::result_record(r, false);
    ASSERT_EQ(result.size(), 10u);
    tgm_buffer& rx = machine.getChannel()->rx;
    rx.data[TGM_START] = 0xAE;
    rx.data[TGM_LEN] = static_cast<uint8_t>(result.size() + 1);
    rx.data[TGM_CMD] = 0x12;
    std::copy(result.begin(), result.end(), rx.data + TGM_PAYLOAD);
    machine.get_Device().set_Capability(1, 0);
    EXPECT_TRUE(machine.process_mem_telegram_847());
    ASSERT_EQ(machine.get_Results().size(), 1u);
    EXPECT_EQ(machine.get_Results()[0].max_torque, 12345);
    machine.get_Device().set_Capability(1, 1);
    EXPECT_FALSE(machine.process_mem_telegram_847());
    EXPECT_EQ(machine.get_Results().size(), 1u);
    EXPECT_EQ(seen().codes(), (std::vector<int>{9}));
}

// Capabilities by type code and firmware, set when the machine enters step 4.
TEST_F(Records847, CapabilitiesFollowTypeCodeAndFirmware) {
    struct Row {
        int type;
        int major, minor, patch;
        int cap1, cap3, cap4, cap5, option, cap8;
        bool reload, evaluation;
    };
    const std::vector<Row> rows = {
        {20, 2, 6, 1, 1, 1, 1, 1, 0, 0, true, true},   {20, 2, 6, 2, 1, 1, 1, 1, 1, 0, true, true},
        {20, 2, 1, 0, 1, 0, 0, 0, 0, 0, false, false}, {20, 2, 2, 0, 1, 0, 0, 0, 0, 0, true, true},
        {20, 2, 8, 0, 1, 1, 1, 1, 1, 1, true, true},   {20, 1, 9, 0, 0, 0, 0, 0, 0, 0, false, false},
        {22, 0, 5, 0, 1, 0, 1, 1, 0, 0, false, true},  {22, 1, 4, 3, 1, 1, 1, 1, 1, 0, true, true},
        {24, 0, 8, 0, 1, 1, 0, 0, 0, 0, false, true},  {24, 0, 9, 0, 1, 1, 0, 0, 0, 0, true, true},
        {21, 1, 0, 0, 0, 0, 0, 0, 1, 0, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.type) + " " + std::to_string(row.major) + "." +
                     std::to_string(row.minor) + "." + std::to_string(row.patch));
        QXlib::QXlib_Device& device = machine.get_Device();
        device.InitFromTypeCode(row.type);
        for (int n = 1; n <= 8; ++n) device.set_Capability(n, 0);
        machine.machine()->version[4] = static_cast<uint8_t>(row.patch);
        machine.machine()->version[5] = static_cast<uint8_t>(row.minor);
        machine.machine()->version[6] = static_cast<uint8_t>(row.major);
        machine.machine()->hardware_version = 3;
        machine.writeAll = false;
        machine.enter_step_847(QuelvStateMachine::kStepConnected);
        EXPECT_EQ(device.get_Capability(1), row.cap1);
        EXPECT_EQ(device.get_Capability(3), row.cap3);
        EXPECT_EQ(device.get_Capability(4), row.cap4);
        EXPECT_EQ(device.get_Capability(5), row.cap5);
        EXPECT_EQ(device.get_OptionFlag(), row.option);
        EXPECT_EQ(device.get_Capability(8), row.cap8);
        EXPECT_EQ(machine.reloadWithoutRestart, row.reload);
        EXPECT_EQ(device.resultsCarryEvaluation, row.evaluation);
        EXPECT_EQ(device.get_HardwareRevision(), 3);
        EXPECT_TRUE(machine.writeAll);
    }
}

// ---- the last live result ---------------------------------------------------------------------

KEY_LAST_RESULT last_result(const sim::w847::LastResult& r) {
    const sim::Bytes bytes = sim::w847::last_result_record(r);
    KEY_LAST_RESULT record;
    std::copy(bytes.begin(), bytes.begin() + static_cast<long>(std::min<size_t>(bytes.size(), 72)),
              record.data.begin());
    return record;
}

TEST_F(Records847, ALastResultIsDeliveredOncePerIdentifierAndTorque) {
    sim::w847::LastResult r;
    r.id = 7;
    r.torque = 25010;
    r.target_torque = 50000;  // 50 N·m
    r.tolerance1 = 3277;      // about 10 %
    r.tolerance2 = 6554;
    r.tolerance_modes = 0x20;  // torque tolerances in percent of the target
    r.target_angle = 900;
    r.angle_tolerance1 = 3277;
    r.angle = 912;
    r.evaluation = 1;
    r.unit = 0;
    r.text = "M8";
    EXPECT_TRUE(machine.SaveLastResult(last_result(r)));
    machine.SaveLastResult(last_result(r));
    ASSERT_EQ(seen().lastResults.size(), 1u) << "a repetition is dropped";
    const QXlib::QXlib_LastResult& first = seen().lastResults[0];
    EXPECT_EQ(first.counter, 1);
    EXPECT_EQ(first.resultId, 7u);
    EXPECT_EQ(first.torque, 25010);
    EXPECT_EQ(first.targetTorque, 5000);
    EXPECT_EQ(first.torqueTolerance1, 50);
    EXPECT_EQ(first.torqueTolerance2, 100);
    EXPECT_EQ(first.angleTolerance1, 100) << "angle tolerances in mode 0 are taken as they are";
    EXPECT_EQ(first.angle, 912);
    EXPECT_EQ(first.targetAngle, 900);
    EXPECT_EQ(first.result, 1);
    EXPECT_EQ(first.text, "M8");
    EXPECT_NE(log().find("Callback result_received with torque 25.010 called\n"), std::string::npos);

    r.torque = 25020;  // the same identifier with another torque is a new result
    machine.SaveLastResult(last_result(r));
    r.evaluation = 3;  // no evaluation: no tolerances
    r.id = 8;
    machine.SaveLastResult(last_result(r));
    ASSERT_EQ(seen().lastResults.size(), 3u);
    EXPECT_EQ(seen().lastResults[1].counter, 2);
    const QXlib::QXlib_LastResult& unevaluated = seen().lastResults[2];
    EXPECT_EQ(unevaluated.result, 3);
    EXPECT_EQ(unevaluated.torqueTolerance1 + unevaluated.torqueTolerance2 + unevaluated.angleTolerance1 +
                  unevaluated.angleTolerance2,
              0);
}

// Answers out of turn, put into the receive buffer as the link would have read them.
TEST_F(Records847, AnswersOutOfTurnAreLoggedAndTakenOutsideTheIdentification) {
    struct Row {
        uint8_t last;     // the last recorded command
        uint8_t command;  // the answer's
        Bytes payload;
        int substate;
        bool handled;
        const char* logged;
    };
    const std::vector<Row> rows = {
        // A keep-alive's answer during the result polling: the poll goes on.
        {0xE1, 0xC3, {0xFF, 0x00}, 4, true, "Unerwartete Antwort - sent: 225 received: 195\n"},
        {0x12, 0xC3, {0x00, 0x00}, 4, true, "Unerwartete Antwort - sent: 18 received: 195\n"},
        {0x12, 0xDE, {0x01}, 2, false, "Unerwartete Antwort - sent: 18 received: 222\n"},
        {0x99, 0x99, {}, 4, false, "Unbekannte Antwort\n"},
    };
    machine.machine()->state = LSM_STATE_FIRMWARE;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.logged);
        machine.SetNextStep(35);
        clearLog();
        tgm_buffer& rx = machine.getChannel()->rx;
        rx.data[TGM_START] = 0xAE;
        rx.data[TGM_LEN] = static_cast<uint8_t>(row.payload.size() + 1);
        rx.data[TGM_CMD] = row.command;
        std::copy(row.payload.begin(), row.payload.end(), rx.data + TGM_PAYLOAD);
        machine.machine()->last_command = row.last;
        EXPECT_EQ(machine.handle_answer_847(row.substate), row.handled);
        EXPECT_EQ(log(), row.logged);
        EXPECT_EQ(step(), 35);
    }
}

// The information answer carries the sub id it was asked with: one with another sub id answers an
// earlier request (a keep-alive, the main information sent again) and is dropped, the request
// outstanding still awaiting its own.
TEST_F(Records847, AnInformationAnswerWithAnotherSubIdIsDropped) {
    struct Row {
        unsigned char asked;
        Bytes answer;  // payload
        bool dropped;
        int step;  // after the answer
    };
    const std::vector<Row> rows = {
        {0x00, {0xFF, 0x00}, true, 6},  // a keep-alive's answer while the main information is asked
        {0xFF, {0x00, 0x00}, true, 8},  // the main information sent again, answered during the ping
        {0x03, {0x00, 0x00}, true, 7},
        {0xFF, {0xFF, 0x00}, false, 8},  // the ping's own: the step stays
    };
    machine.machine()->state = LSM_STATE_FIRMWARE;
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.asked));
        machine.SetNextStep(row.asked == 0x00 ? 6 : row.asked == 0x03 ? 7 : 8);
        machine.infoSubId = row.asked;
        machine.machine()->last_command = 0xC3;
        machine.machine()->drop_answer = false;
        tgm_buffer& rx = machine.getChannel()->rx;
        rx.data[TGM_START] = 0xAE;
        rx.data[TGM_LEN] = static_cast<uint8_t>(row.answer.size() + 1);
        rx.data[TGM_CMD] = 0xC3;
        std::copy(row.answer.begin(), row.answer.end(), rx.data + TGM_PAYLOAD);
        EXPECT_TRUE(machine.handle_answer_847(4));
        EXPECT_EQ(machine.machine()->drop_answer, row.dropped);
        EXPECT_EQ(step(), row.step);
    }
    machine.machine()->drop_answer = false;
}

// ---- over the pseudo-terminal -----------------------------------------------------------------

TEST_F(Driver847, TheLockAnswerSetsTheLockState) {
    connect(example());
    ASSERT_TRUE(stepUntil([&] { return readDone(3); }));
    unsigned char answer = 0;
    wrench->wrench.set_handler(
        0xDE, [&answer](SimWrench&, const sim::Telegram&) { return SimWrench::answer(0xDE, {answer}); });
    struct Row {
        unsigned char command;
        unsigned char answer;
        int lockState;
        int lockChanged;  // calls of the slot so far
    };
    const std::vector<Row> rows = {
        {1, 0, 1, 1},     // lock
        {2, 0, 1, 1},     // locked already: no call
        {0xFF, 0, 2, 2},  // unlock
        {0, 1, 1, 2},     // the query tells, without a call
        {0, 7, 0, 2},     // an answer the query does not know
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.command) * 1000 + row.answer);
        answer = row.answer;
        const size_t before = static_cast<size_t>(sentWith(0xDE));
        machine.lockCommand = row.command;
        machine.SetNextStep(21);
        // On a direct connection the memory is read after the lock answer, then the wrench pinged.
        ASSERT_TRUE(stepUntil([&] {
            return static_cast<size_t>(sentWith(0xDE)) > before && step() == QuelvStateMachine::kStepPing &&
                   machine.machine()->idle_counter > 1;
        })) << seen().summary();
        EXPECT_EQ(machine.get_Device().lockState, row.lockState) << log();
        EXPECT_EQ(seen().lockChanged, row.lockChanged);
    }
    EXPECT_TRUE(seen().errors.empty());
    answer = 7;
    machine.lockCommand = 5;
    machine.SetNextStep(21);
    ASSERT_TRUE(stepUntil([&] { return !seen().errors.empty(); }));
    EXPECT_EQ(seen().codes(), (std::vector<int>{5}));
    EXPECT_EQ(seen().errors[0].get_Message(), "Warning! Not expected return code (cmd,ret):(05,07)");
}

// Cleared messages go out with the next write: the message states the page left, after the
// memory: message 0 cleared (its bit in the mask of inactive messages set)
// with its count of 3 kept. A write without the clearing sends no message states.
TEST_F(Driver847, ClearedMessagesGoOutWithTheNextWrite) {
    connect(example());  // message 0 active, counted 3 times
    ASSERT_TRUE(stepUntil([&] { return readDone(3); }));
    const auto writeAndRead = [&] {
        const size_t reads = seen().dataComplete.size();
        wrench->wrench.clear_received();
        machine.WriteData(false);
        return stepUntil([&] { return readDone(reads + 1); }, 60000);
    };
    ASSERT_TRUE(writeAndRead()) << ::testing::PrintToString(wire());
    EXPECT_EQ(sentWith(0x23), 0) << "no clearing asked for";

    {
        auto content = machine.LockContent();
        machine.get_Device().get_Messages().entries[0].active = false;
        machine.ClearMessages();
    }
    ASSERT_TRUE(writeAndRead()) << ::testing::PrintToString(wire());
    const std::vector<std::string> tokens = wire();
    const auto blocks = std::find(tokens.begin(), tokens.end(), "14*");
    ASSERT_NE(blocks, tokens.end()) << ::testing::PrintToString(tokens);
    ASSERT_NE(blocks + 1, tokens.end());
    EXPECT_EQ(*(blocks + 1), "23") << ::testing::PrintToString(tokens);
    const sim::Bytes written = family->written_messages();
    ASSERT_EQ(written.size(), 64u);
    EXPECT_EQ(sim::Bytes(written.begin(), written.begin() + 12),
              (sim::Bytes{0x00, 0x00, 0xFF, 0xFF, 0x03, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_FALSE(machine.get_Device().get_Messages().clear_request);
}

// A write of everything ends with the firmware start; the wrench then restarts and is
// identified again. Messages to be cleared are written before that.
TEST_F(Driver847, WritingEverythingRestartsTheWrenchAfterTheMessages) {
    connect(example());
    ASSERT_TRUE(stepUntil([&] { return readDone(3); }));
    wrench->wrench.clear_received();
    {
        auto content = machine.LockContent();
        machine.ClearMessages();
        machine.WriteData(true);
    }
    // The wrench confirms the firmware start once and then restarts; the start is asked again
    // until the wrench is lost and found again.
    ASSERT_TRUE(stepUntil([&] { return sentWith(0xBF) >= 1 && readDone(5); }, 60000))
        << ::testing::PrintToString(wire()) << seen().summary();
    const std::vector<std::string> tokens = wire();
    const auto at = [&](const std::string& token) {
        return std::find_if(tokens.begin(), tokens.end(),
                            [&](const std::string& t) { return t == token || t == token + "*"; }) -
               tokens.begin();
    };
    EXPECT_LT(at("0F"), at("14"));
    EXPECT_LT(at("14"), at("23"));
    EXPECT_LT(at("23"), at("16"));
    EXPECT_LT(at("16"), at("C3/00")) << "a new read pass after the identification";
    EXPECT_EQ(sentWith(0x7B), 0);
    EXPECT_EQ(family->written_messages().size(), 64u);
    EXPECT_GE(seen().restarts, 2) << "the request and its answer";
    EXPECT_FALSE(machine.get_Device().get_Messages().clear_request);
}

// A type 20 below firmware 2.2 is restarted after the erase that follows a stored read, and it
// comes back through its bootloader: the pass that reads it then still belongs to the read,
// whose count stays the count it stored.
TEST_F(Driver847, ARestartThroughTheBootloaderKeepsTheCountOfTheRead) {
    connect(example(), 20, 2, 1, 0);
    family->set_restart_through_bootloader(true);
    ASSERT_TRUE(stepUntil([&] { return readDone(3); }, 60000))
        << ::testing::PrintToString(wire()) << seen().summary();
    EXPECT_GE(sentWith(0xB7), 1) << "the firmware was started from the bootloader";
    ASSERT_EQ(seen().completedReads.size(), 3u);
    // The read, the end of its write-back, the pass after the restart.
    for (const QXlib::CompletedRead& read : seen().completedReads) {
        EXPECT_EQ(read.storedResults, 3);
    }
    EXPECT_EQ(seen().completedReads[0].newRows.size(), 3u);
    EXPECT_TRUE(seen().completedReads[2].newRows.empty());
    EXPECT_EQ(rows("joint_data"), 3);
}

// Result polling on a direct connection needs no unlocking; a keep-alive between two polls does
// not stop it.
TEST_F(Driver847, PollingDeliversNewResultsAndSurvivesAKeepAlive) {
    sim::Scenario847 scenario = example();
    connect(scenario);
    ASSERT_TRUE(stepUntil([&] { return readDone(3); }));
    ASSERT_TRUE(machine.ActivateResultPolling(true));
    ASSERT_TRUE(stepUntil([&] { return sentWith(0xE1) >= 3; }));
    EXPECT_EQ(sentWith(0xDE), 0);
    EXPECT_EQ(step(), 35);
    ASSERT_EQ(seen().lastResults.size(), 1u);
    EXPECT_EQ(seen().lastResults[0].resultId, 7u);

    sim::w847::LastResult next = scenario.last_result;
    next.id = 8;
    family->set_last_result(next);
    ASSERT_TRUE(stepUntil([&] { return seen().lastResults.size() == 2; }));

    // Between two polls the link is idle: the keep-alive goes out, recorded nowhere.
    clearLog();
    ASSERT_TRUE(stepUntil([&] { return machine.machine()->idle_counter > 1; }));
    const int pings = sentWith(0xC3);
    machine.KeepAlive();
    machine.KeepAlive();
    const int polls = sentWith(0xE1);
    ASSERT_TRUE(stepUntil([&] { return sentWith(0xE1) > polls + 1; }));
    EXPECT_EQ(sentWith(0xC3), pings + 1);
    EXPECT_EQ(step(), 35);
    EXPECT_EQ(seen().lastResults.size(), 2u);
}

int sentWith847(const SimWrench& wrench, uint8_t command) {
    int n = 0;
    for (const auto& t : wrench.received()) n += t.command == command ? 1 : 0;
    return n;
}

// Behind the tester the wrench is unlocked before it is released: while the link still knows it,
// and after the connection panel's hold has let it go (which empties the device record) before
// the panel disconnects.
TEST(Tester847, DisconnectingUnlocksTheWrenchUnderTheSendLock) {
    for (const bool droppedFirst : {false, true}) {
        SCOPED_TRACE(droppedFirst ? "after the link let the wrench go" : "while the wrench is known");
        seen() = Seen();
        constexpr int kCom = 7;
        wltest::FtdiAdapters adapters;  // none
        wltest::ComPorts ports;
        sim::SimWrench behind{[] {
            sim::DeviceInfo i;
            i.type_code = 20;
            i.serial_number = 1001;
            i.firmware_version = {0, 8, 2, 0};
            return i;
        }()};
        sim::Family847 behindFamily{behind, example()};
        wltest::TesterOnPty tester;
        tester.tester.add_wrench("1001", true, &behind);
        ports.map(kCom, tester.path());
        testsupport::CapturedStream out(1);

        QuelvStateMachine machine;
        ASSERT_TRUE(machine.manageHardware(HW_SERIAL, kCom, 0));
        ASSERT_TRUE(machine.enterManagedMode());
        for (int i = 0; i < 400 && machine.isDetecting(); ++i) machine.step();
        bool connected = false;
        for (int i = 0; i < 400 && !connected; ++i) {
            connected = machine.connectToSN("1001");
            if (!connected)
                machine.step();
        }
        ASSERT_TRUE(machine.isConnectedTransparent());
        for (int i = 0; i < 4000 && sentWith847(behind, 0xC3) == 0; ++i) machine.step();
        // The first information request holds the send lock while its answer is outstanding.
        ASSERT_GT(sentWith847(behind, 0xDE), 0) << "the wrench behind the tester is locked first";
        ASSERT_TRUE(behindFamily.locked());
        if (droppedFirst) {
            machine.disconnectRequest = true;
            for (int i = 0; i < 400 && machine.get_Device().get_ModelFamily() == 847; ++i) machine.step();
            ASSERT_NE(machine.get_Device().get_ModelFamily(), 847) << "the device record is empty";
        }
        behind.clear_received();
        {
            auto content = machine.LockContent();
            machine.disconnectDevice();
            EXPECT_EQ(machine.lockCommand, 0xFF);
        }
        // The wrench records the telegram before it handles it: wait for both.
        for (int i = 0; i < 500 && (sentWith847(behind, 0xDE) == 0 || behindFamily.locked()); ++i) {
            behind.wait_for_telegrams(behind.received().size() + 1, 10);
        }
        const std::vector<sim::Telegram> got = behind.received();
        const auto unlock =
            std::find_if(got.begin(), got.end(), [](const auto& t) { return t.command == 0xDE; });
        ASSERT_NE(unlock, got.end());
        EXPECT_EQ(unlock->payload, (sim::Bytes{0xE9, 0x03, 0x00, 0x00, 0xFF}));
        EXPECT_FALSE(behindFamily.locked());
        const std::string text = out.text();
        EXPECT_NE(text.find("KEY_LOCK sent with CMD: ff\n"), std::string::npos);
        EXPECT_EQ(text.find("MUTEX is locked"), std::string::npos);
    }
}

}  // namespace
}  // namespace drv847
