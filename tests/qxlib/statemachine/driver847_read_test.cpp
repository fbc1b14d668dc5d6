// The 847 driver over a pseudo-terminal with the simulated wrench and the record store on a
// real SQLite file: the read pass, the results stored and erased from the wrench, the faults of
// the memory reading and the pacing of the link.

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "driver847_fixture.h"
#include "wrenchlink/port/tgm_codec.h"

using QXlib::QuelvStateMachine;
using sim::SimWrench;

namespace drv847 {
namespace {

std::vector<std::string> without_pings(std::vector<std::string> tokens) {
    while (!tokens.empty() && tokens.back().rfind("C3/FF", 0) == 0) tokens.pop_back();
    return tokens;
}

bool has_result_record(const std::vector<sim::w847::MemoryRecord>& records) {
    return std::any_of(records.begin(), records.end(), [](const auto& r) { return r.bytes[0] < 0x80; });
}

TEST_F(Driver847, AReadStoresTheResultsWritesTheWrenchBackAndReadsItAgain) {
    const sim::Scenario847 scenario = example();
    connect(scenario);
    ASSERT_TRUE(stepUntil([&] { return readDone(3); }))
        << ::testing::PrintToString(wire()) << seen().summary() << log();

    EXPECT_EQ(without_pings(wire()),
              (std::vector<std::string>{"C3/00", "C3/03", "21", "15", "22", "12*", "0F", "14*", "7B", "C3/00",
                                        "C3/03", "21", "15", "22", "12*"}));
    EXPECT_EQ(seen().dataComplete, (std::vector<int>{0, 0, 0})) << "read, write, second read";
    EXPECT_TRUE(seen().errors.empty()) << seen().errors.front().what();
    EXPECT_EQ(raw->one("select serno||','||type||','||dev_id from devices"), "12345,5,20");
    EXPECT_EQ(rows("joint_data"), 3);

    // The blocks carry the image in order, each at the position where the previous one ended.
    std::vector<uint8_t> written;
    for (const sim::Telegram& t : wrench->wrench.received()) {
        if (t.command != 0x14)
            continue;
        ASSERT_GE(t.payload.size(), 6u);
        EXPECT_EQ(t.payload[4] | t.payload[5] << 8, static_cast<int>(written.size()));
        EXPECT_LE(t.payload.size() - 6, 62u);
        written.insert(written.end(), t.payload.begin() + 6, t.payload.end());
    }
    EXPECT_EQ(std::string(written.begin(), written.end()), machine.writeImage);
    EXPECT_EQ(family->memory(), written);

    // The wrench keeps the joints in use and the sequences, no result.
    const auto records = family->records();
    EXPECT_FALSE(has_result_record(records));
    std::vector<int> joints;
    int sequences = 0;
    for (const auto& r : records) {
        if (r.bytes[0] == sim::w847::kJoint)
            joints.push_back(r.bytes[2]);
        sequences += r.bytes[0] == sim::w847::kSequence ? 1 : 0;
    }
    EXPECT_EQ(joints, (std::vector<int>{1, 2}));
    EXPECT_EQ(sequences, 2);
    {
        auto content = machine.LockContent();
        EXPECT_EQ(machine.get_Joints().size(), 2u);
        EXPECT_EQ(machine.get_Sequences().size(), 2u);
        EXPECT_TRUE(machine.get_Results().empty());
    }

    // The password bytes never show in the dumps of the chunks and blocks.
    const std::string text = log();
    EXPECT_EQ(text.find(" +0xd2 +0x04 +0x93 +0x1c"), std::string::npos);
    size_t masked = 0;
    for (size_t at = text.find(" +0x** +0x** +0x** +0x**"); at != std::string::npos;
         at = text.find(" +0x** +0x** +0x** +0x**", at + 1))
        ++masked;
    EXPECT_GE(masked, 3u) << "first read, write, second read";

    // The same results read again without erasing them: nothing new is stored, nothing written.
    family->set_memory(sim::memory_image_847(scenario, 20, 2));
    wrench->wrench.clear_received();
    machine.deleteDataOnWrench = false;
    machine.Reload();
    ASSERT_TRUE(stepUntil([&] { return readDone(4); }));
    EXPECT_EQ(rows("joint_data"), 3);
    EXPECT_EQ(sentWith(0x0F), 0);
    EXPECT_TRUE(has_result_record(family->records()));
}

// Chunks follow one another by their payload length; an empty chunk ends the reading at once.
TEST_F(Driver847, TheNextChunkIsAskedBehindThePayloadOfTheLast) {
    // 35 deleted records fill a chunk of 70 bytes.
    sim::Bytes memory;
    for (int i = 0; i < 40; ++i) memory.insert(memory.end(), {0x80, 0x00});
    place(example());
    family->set_memory(memory);
    ASSERT_TRUE(machine.manageHardware(HW_FTDI, 0x0403, 0xE848));
    ASSERT_TRUE(stepUntil([&] { return readDone(); }));

    std::vector<sim::Telegram> reads;
    for (const auto& t : wrench->wrench.received())
        if (t.command == 0x12)
            reads.push_back(t);
    ASSERT_EQ(reads.size(), 3u) << "70 bytes, 10 bytes, the empty chunk";
    EXPECT_EQ(reads[1].payload, (sim::Bytes{0x39, 0x30, 0x00, 0x00, 0x46, 0x00}));
    EXPECT_EQ(reads[2].payload, (sim::Bytes{0x39, 0x30, 0x00, 0x00, 0x50, 0x00}));
    EXPECT_NE(log().find("last read data at :80\n"), std::string::npos);
    EXPECT_EQ(seen().dataComplete, (std::vector<int>{0}));
    EXPECT_EQ(sentWith(0x0F), 0) << "nothing stored, nothing to erase";
}

TEST_F(Driver847, TheTelegramOfTheSecondChunkIsExact) {
    sim::Bytes memory;
    for (int i = 0; i < 40; ++i) memory.insert(memory.end(), {0x80, 0x00});
    place(example());
    family->set_memory(memory);
    ASSERT_TRUE(machine.manageHardware(HW_FTDI, 0x0403, 0xE848));
    // The request for the second chunk goes out in the step that takes the first.
    ASSERT_TRUE(stepUntil([&] { return machine.readAddress == 70; }));
    ASSERT_EQ(machine.lastCommand(), 0x12);
    const uint8_t* wire = tgm_wire(machine.sendBuffer());
    EXPECT_EQ(std::vector<uint8_t>(wire, wire + tgm_wire_size(machine.sendBuffer())),
              (std::vector<uint8_t>{0xAB, 0x07, 0x12, 0x39, 0x30, 0x00, 0x00, 0x46, 0x00, 0x73}));
}

// A chunk or record that cannot be taken stops the reading once: the stop is told with its
// reason, nothing is stored or erased, the request is not sent again, and the line goes back to
// keep-alives. Whatever the error slot answers, nothing is thrown.
struct StoppedChunk {
    const char* what;
    bool errorTaken;
    // The memory, typed; empty: the example wrench with its first chunk cut short by one byte.
    sim::Bytes memory;
    std::vector<int> errorCodes;  // what the error slot hears on the way
    const char* detail;           // start of the stop's message
};

void PrintTo(const StoppedChunk& c, std::ostream* out) {
    *out << c.what;
}

class StoppedRead847 : public Driver847, public ::testing::WithParamInterface<StoppedChunk> {};

TEST_P(StoppedRead847, IsToldOnceAndTheLineKeepsAlive) {
    const StoppedChunk& c = GetParam();
    seen().errorAnswer = c.errorTaken;
    place(example());
    if (c.memory.empty()) {
        // Only the memory read sends 0x12: the fault meets its first chunk. Armed before the
        // connection, as the request for that chunk may go out in the step that enters step 9.
        wrench->wrench.inject(SimWrench::Fault::RecordPastPayload, 0x12);
    } else {
        family->set_memory(c.memory);
    }
    ASSERT_TRUE(machine.manageHardware(HW_FTDI, 0x0403, 0xE848));
    // Nothing may be thrown on the way: step() runs bare.
    ASSERT_TRUE(stepUntil([&] { return !seen().stops.empty(); })) << seen().summary();
    // Keep-alives follow: two pings after the stop, counted on the wire.
    const int pingsBefore = pings();
    ASSERT_TRUE(stepUntil([&] { return pings() >= pingsBefore + 2; })) << ::testing::PrintToString(wire());

    EXPECT_EQ(seen().codes(), c.errorCodes);
    ASSERT_EQ(seen().stops.size(), 1u) << seen().summary();
    EXPECT_EQ(seen().stops[0].first, QXlib::OperationEnd::ReadBrokenRecord);
    EXPECT_EQ(seen().stops[0].second.get_Code(), QXLIB_ERR_READ_ABORT);
    EXPECT_EQ(seen().stops[0].second.get_Message().rfind(c.detail, 0), 0u) << seen().stops[0].second.get_Message();
    EXPECT_TRUE(seen().dataComplete.empty());
    EXPECT_EQ(rows("joint_data"), 0);
    EXPECT_EQ(sentWith(0x0F), 0);
    EXPECT_EQ(sentWith(0x12), 1) << "the chunk is not asked for again";
    const auto tokens = wire();
    ASSERT_GE(tokens.size(), 2u);
    EXPECT_EQ(tokens[tokens.size() - 2], "12") << ::testing::PrintToString(tokens);
    EXPECT_EQ(tokens.back(), "C3/FF*") << "nothing but keep-alives after the stop";
    EXPECT_NE(log().find("ERROR on interpreting current mem chunk\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Chunks, StoppedRead847,
    ::testing::Values(
        // The last record of the chunk runs one byte past its payload.
        StoppedChunk{"RecordPastTheChunkTaken", true, {}, {9},
                     "ERROR on interpreting current mem chunk at address 0: QXLIB_ERR_DGM_INVALID_LENGTH:(9): dgm "
                     "process: invalid length."},
        StoppedChunk{"RecordPastTheChunkNotTaken", false, {}, {9},
                     "ERROR on interpreting current mem chunk at address 0: QXLIB_ERR_DGM_INVALID_LENGTH:(9): dgm "
                     "process: invalid length."},
        // The version record, then a joint record whose length byte says 10: shorter than the
        // 36 bytes of its struct.
        StoppedChunk{"ShortJointRecord",
                     false,
                     {0x85, 0x04, 0x01, 0x00, 0x8B, 0x0A, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
                     {},
                     "ERROR on interpreting current mem chunk at address 0: "},
        // A sequence record (0x82) of 4 bytes: too short to hold its name and steps.
        StoppedChunk{"ShortSequenceRecord",
                     false,
                     {0x85, 0x04, 0x01, 0x00, 0x82, 0x04, 0x00, 0x00},
                     {},
                     "ERROR on interpreting current mem chunk at address 0: "}),
    [](const ::testing::TestParamInfo<StoppedChunk>& info) { return std::string(info.param.what); });

TEST_F(Driver847, AnUnknownRecordIsReportedAndTheReadingGoesOn) {
    connect(example());
    wrench->wrench.inject(SimWrench::Fault::UnknownRecord, 0x12);
    ASSERT_TRUE(stepUntil([&] { return readDone(2); }));
    ASSERT_EQ(seen().codes(), (std::vector<int>{8}));
    EXPECT_EQ(seen().errors[0].get_Message(), "unknown mem chunk 132 of length 4");
    EXPECT_NE(log().find("unknown mem chunk 132 of length 4"), std::string::npos);
    EXPECT_EQ(rows("joint_data"), 3);
}

TEST_F(Driver847, AHangUpInTheMiddleOfTheMemoryStoresNothing) {
    sim::Scenario847 scenario = example();
    for (int i = 0; i < 12; ++i) scenario.results.push_back(scenario.results[static_cast<size_t>(i % 3)]);
    connect(scenario);
    ASSERT_TRUE(stepUntil([&] {
        auto content = machine.LockContent();
        return !machine.get_Results().empty();
    }));
    wrench->wrench.inject(SimWrench::Fault::HangUpMidAnswer, 0x12);
    ASSERT_TRUE(stepUntil([&] { return machine.LastReportedState() != LSM_STATE_FIRMWARE; }));
    EXPECT_EQ(rows("joint_data"), 0);
    EXPECT_EQ(sentWith(0x0F), 0);
    EXPECT_TRUE(seen().dataComplete.empty());
}

TEST_F(Driver847, InconsistentResultsAreReportedAndNotStored) {
    sim::Scenario847 scenario = example();
    scenario.results[1].sequence = 5;  // no such sequence on the wrench
    connect(scenario);
    ASSERT_TRUE(stepUntil([&] { return readDone(); }));
    ASSERT_EQ(seen().codes(), (std::vector<int>{12}));
    EXPECT_EQ(seen().errors[0].get_Message(),
              "Fastener data on device is inconsistent. Fasteners will be ommited.");
    EXPECT_NE(log().find("Fastener data on device is inconsistent. Fasteners will be ommited.\n"),
              std::string::npos);
    EXPECT_EQ(seen().dataComplete, (std::vector<int>{0}));
    EXPECT_EQ(rows("joint_data"), 0);
    EXPECT_EQ(sentWith(0x0F), 0);
}

// The memory must end with its empty chunk: a read that reaches the end of the 16-bit address
// range instead may have missed records, so nothing of it is stored and the wrench is not
// erased.
TEST_F(Driver847, AReadThatReachesTheAddressBoundStoresAndErasesNothing) {
    const sim::Scenario847 scenario = example();
    sim::Bytes memory;
    while (memory.size() < 0xFF00) memory.insert(memory.end(), {0x80, 0x00});
    const sim::Bytes image = sim::memory_image_847(scenario, 20, 2);
    memory.insert(memory.end(), image.begin(), image.end());
    while (memory.size() < 0x10100) memory.insert(memory.end(), {0x80, 0x00});
    place(scenario);
    family->set_memory(memory);
    ASSERT_TRUE(machine.manageHardware(HW_FTDI, 0x0403, 0xE848));
    // Reading begins at address 0 when the pass begins; here it is moved near the bound.
    ASSERT_TRUE(stepUntil([&] { return step() == 18; }));
    machine.readAddress = 0xFF00;
    ASSERT_TRUE(stepUntil([&] { return !seen().stops.empty(); })) << seen().summary();
    const int pingsBefore = pings();
    ASSERT_TRUE(stepUntil([&] { return pings() >= pingsBefore + 2; }));

    EXPECT_TRUE(seen().errors.empty()) << seen().summary();
    ASSERT_EQ(seen().stops.size(), 1u) << seen().summary();
    EXPECT_EQ(seen().stops[0].first, QXlib::OperationEnd::ReadLimit);
    EXPECT_EQ(seen().stops[0].second.get_Code(), QXLIB_ERR_READ_ABORT);
    EXPECT_EQ(seen().stops[0].second.get_Message(), "read stopped at the end of the address range");
    EXPECT_EQ(wire().back(), "C3/FF*") << "nothing but keep-alives after the stop";
    {
        auto content = machine.LockContent();
        EXPECT_EQ(machine.get_Results().size(), 3u) << "the results were read";
        EXPECT_GE(machine.readAddress, 0xFFFF - 72);
    }
    EXPECT_EQ(rows("joint_data"), 0);
    EXPECT_EQ(sentWith(0x0F), 0);
    EXPECT_TRUE(seen().dataComplete.empty());
}

TEST_F(Driver847, ARefusedMemoryBlockAbandonsTheWrite) {
    connect(example());
    wrench->wrench.inject(SimWrench::Fault::BadStatus, 0x14);
    ASSERT_TRUE(stepUntil([&] { return sentWith(0x7B) == 1; }));
    ASSERT_EQ(seen().codes(), (std::vector<int>{4}));
    EXPECT_EQ(seen().errors[0].get_Message(), "Protokoll error:20 returned:3");
    EXPECT_EQ(sentWith(0x14), 1) << "no block after the refused one";
    EXPECT_NE(log().find("KEY_SET_MEM: returned: 0x03\n"), std::string::npos);
}

TEST_F(Driver847, ARefusedLanguageAnswerGoesStraightToThePing) {
    connect(example());
    wrench->wrench.inject(SimWrench::Fault::FontRefused, 0x15);
    ASSERT_TRUE(stepUntil([&] { return !seen().errors.empty(); }));
    ASSERT_EQ(seen().codes(), (std::vector<int>{4}));
    EXPECT_EQ(seen().errors[0].get_Message(), "Protokoll error:21:2");
    EXPECT_EQ(step(), QuelvStateMachine::kStepPing);
    ASSERT_TRUE(stepUntil([&] { return sentWith(0xC3) >= 3; }));
    EXPECT_EQ(without_pings(wire()), (std::vector<std::string>{"C3/00", "C3/03", "21", "15"}));
    EXPECT_EQ(rows("devices"), 0) << "the wrench was not registered";
}

// Pacing: the idle steps after an answer by step, and the send lock that another exchange holds.
TEST_F(Driver847, AnAnswerSetsTheIdleStepsOfItsStep) {
    connect(example());
    ASSERT_TRUE(stepUntil([&] { return readDone(3); }));
    struct Row {
        int step;
        int idle;
    };
    for (const Row row : {Row{25, 20}, Row{35, 100}, Row{8, 200}}) {
        SCOPED_TRACE(row.step);
        if (row.step == 25) {
            ASSERT_TRUE(machine.SetOnline());
        } else if (row.step == 35) {
            ASSERT_TRUE(machine.ActivateResultPolling(true));
            EXPECT_EQ(step(), 23);
        } else {
            ASSERT_TRUE(machine.ActivateResultPolling(false));
        }
        ASSERT_TRUE(stepUntil([&] { return step() == row.step && machine.machine()->idle_counter > 1; }));
        EXPECT_EQ(machine.machine()->idle_counter, row.idle);
    }
    // The next ping goes out when the idle steps have passed.
    int steps = 0;
    while (!machine.machine()->awaiting_answer && steps < 1000) {
        machine.step();
        ++steps;
    }
    EXPECT_EQ(steps, 200);
    EXPECT_EQ(sentWith(0xDE), 0) << "polling on a direct connection needs no unlocking";
}

TEST_F(Driver847, ASendLockHeldElsewhereHoldsTheSendBack) {
    connect(example());
    ASSERT_TRUE(stepUntil([&] { return readDone(3); }));
    // Between two pings no exchange holds the lock.
    ASSERT_TRUE(stepUntil([&] { return machine.machine()->idle_counter > 1; }));
    bool taken = false;
    std::thread([&] { taken = QuelvStateMachine::TryTakeSendLock(); }).join();
    ASSERT_TRUE(taken);
    wrench->wrench.clear_received();
    clearLog();
    machine.SetNextStep(QuelvStateMachine::kStepPing);
    EXPECT_TRUE(machine.sendNextTelegram());
    EXPECT_EQ(log(), "MUTEX is locked, try to resend later\n");
    QuelvStateMachine::GiveBackSendLock();
    EXPECT_TRUE(machine.sendNextTelegram());
    // The one ping is the one sent once the lock was back: the held-back send put nothing on
    // the line.
    const std::vector<sim::Telegram> sent = wltest::sent_before_marker(machine, wrench->wrench);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, 0xC3);
    EXPECT_EQ(sent[0].payload.at(4), 0xFF);
}

// A keep-alive answer that arrives while a chunk is outstanding is not taken for the chunk.
TEST_F(Driver847, AStaleKeepAliveAnswerIsNotTakenForTheChunk) {
    const sim::Scenario847 scenario = example();
    place(scenario);
    const sim::Bytes memory = family->memory();
    // The wrench answers the first chunk request with a late ping answer first.
    auto late = std::make_shared<bool>(true);
    wrench->wrench.set_handler(0x12, [memory, late](SimWrench&, const sim::Telegram& t) {
        const size_t address = t.payload[4] | t.payload[5] << 8;
        size_t end = address;
        while (end < memory.size()) {
            const size_t n = sim::w847::record_length(memory.data() + end, true);
            if (end + n - address > sim::w847::kMaxChunk || end + n > memory.size())
                break;
            end += n;
        }
        sim::Bytes both = *late ? SimWrench::answer(0xC3, {0xFF, 0x00}) : sim::Bytes();
        *late = false;
        const sim::Bytes chunk = SimWrench::answer(
            0x12, address < memory.size() ? sim::Bytes(memory.begin() + static_cast<long>(address),
                                                       memory.begin() + static_cast<long>(end))
                                          : sim::Bytes());
        both.insert(both.end(), chunk.begin(), chunk.end());
        return both;
    });
    ASSERT_TRUE(machine.manageHardware(HW_FTDI, 0x0403, 0xE848));
    // The wrench here keeps its memory whatever is written: the first read is what counts.
    ASSERT_TRUE(stepUntil([&] { return !seen().dataComplete.empty(); }));
    EXPECT_TRUE(seen().errors.empty()) << seen().errors.front().what();
    EXPECT_EQ(rows("joint_data"), 3);
    const std::string text = log();
    EXPECT_EQ(text.find("Unerwartete Antwort"), std::string::npos);
    EXPECT_NE(text.find("next read data at :0\n"), std::string::npos);
    EXPECT_EQ(text.find("next read data at :0\n"), text.rfind("next read data at :0\n"))
        << "the first chunk was taken once";
}

}  // namespace
}  // namespace drv847
