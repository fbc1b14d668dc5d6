// The 846 driver over a pseudo-terminal with the simulated wrench and the record store on a
// real SQLite file: both hardware variants, the presets, the memory records, the results stored
// and the wrench rewritten without them, and the faults of the memory reading.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "older_families_fixture.h"
#include "records/QXlib_BaseDevAdapter.h"
#include "store/JointStore.h"
#include "store/ResultStore.h"
#include "store/SequenceStore.h"

using QXlib::QuelvStateMachine;
using sim::Bytes;

namespace drvold {
namespace {

// Joints 1 and 3, the sequence "COVER" of both, and results of joint 1 measured alone.
sim::Scenario846 twoJointsOneSequence(int results, bool withTime) {
    sim::Scenario846 s;
    s.nominal_torque = 200;
    s.presets.ident = "LINE 6";
    sim::w846::Joint a;
    a.number = 1;
    a.name = "M6";
    a.torque = 20.0f;
    a.tolerance = 2.0f;
    sim::w846::Joint b;
    b.number = 3;
    b.name = "M8";
    b.torque = 50.0f;
    b.tolerance = 4.0f;
    sim::w846::Sequence q;
    q.number = 1;
    q.name = "COVER";
    q.steps = {1, 3};
    s.records = {sim::w846::joint_record(a), Bytes(sim::w846::joint::kSize, 0), sim::w846::joint_record(b),
                 sim::w846::sequence_record(q)};
    for (int i = 0; i < results; ++i) {
        sim::w846::Result r;
        r.joint = 1;
        r.torque = 20.0f + 0.5f * static_cast<float>(i);
        r.angle = 30.0f;
        r.time = 1700000000 + 60 * i;
        s.records.push_back(sim::w846::result_record(r, withTime));
    }
    return s;
}

std::vector<int> sequenceIds(const QuelvStateMachine& machine) {
    std::vector<int> ids;
    for (const auto& s : machine.get_Sequences()) ids.push_back(s.device_seq_id);
    return ids;
}

uint32_t le32(const Bytes& p, size_t at) {
    return p[at] | p[at + 1] << 8 | p[at + 2] << 16 | static_cast<uint32_t>(p[at + 3]) << 24;
}

// ---- the read pass of each variant -------------------------------------------------------------

struct Variant {
    bool older;
    uint8_t firmwareMajor;
    std::vector<std::string> wire;
};

class Variants846 : public Driver846, public ::testing::WithParamInterface<Variant> {};

TEST_P(Variants846, EachHardwareVariantReadsItsOwnSteps) {
    const Variant& c = GetParam();
    {
        machine.calendarClock = [] { return static_cast<int64_t>(1234567890); };
        connect(twoJointsOneSequence(0, !c.older), c.older, c.firmwareMajor);
        ASSERT_TRUE(stepUntil([&] { return readDone() && sentWith(0x10) > 0; })) << seen().summary();

        EXPECT_EQ(wire(), c.wire);
        EXPECT_TRUE(seen().errors.empty()) << seen().summary();
        // Nominal 200 N·m: range 10 to 200 N·m.
        EXPECT_EQ(QXlib::GetLE32(machine.get_MainInformation() + 8), 10000u);
        EXPECT_EQ(QXlib::GetLE32(machine.get_MainInformation() + 12), 200000u);
        EXPECT_EQ(machine.get_Device().get_DeviceType(), 34);
        EXPECT_EQ(machine.get_Device().get_SerialNumber(), kSerial);
        EXPECT_EQ(raw->one("select serno||','||dev_id from devices"), "12345,19");

        // Record requests count up from index 0; the answer past the last record ends them.
        const auto reads = sent(c.older ? 0x12 : 0x19);
        ASSERT_EQ(reads.size(), 5u);
        for (size_t i = 0; i < reads.size(); ++i) {
            if (c.older) {
                ASSERT_EQ(reads[i].payload.size(), 5u);
                EXPECT_EQ(static_cast<size_t>(reads[i].payload[4]), i);
            } else {
                ASSERT_EQ(reads[i].payload.size(), 8u);
                EXPECT_EQ(le32(reads[i].payload, 4), i);
            }
        }
        if (!c.older) {
            const auto clock = sent(0x21);
            ASSERT_EQ(clock.size(), 1u);
            EXPECT_EQ(le32(clock[0].payload, 4), 1234567890u);
        }

        // The joints, each also as a one-step sequence, then the sequence; the deleted record
        // is skipped.
        auto content = machine.LockContent();
        ASSERT_EQ(machine.get_Joints().size(), 2u);
        EXPECT_EQ(machine.get_Joints()[0].device_joint_id, 1);
        EXPECT_EQ(machine.get_Joints()[1].device_joint_id, 3);
        EXPECT_EQ(sequenceIds(machine), (std::vector<int>{10001, 10003, 1}));
        EXPECT_EQ(machine.get_Sequence(10003).device_joint_ids, (std::vector<int>{3}));
        EXPECT_TRUE(machine.get_Sequence(10003).one_step);
        EXPECT_EQ(machine.get_Sequence(1).device_joint_ids, (std::vector<int>{1, 3}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hardware, Variants846,
    ::testing::Values(
        // information, firmware, presets, memory length, records by a one-byte index, ping
        Variant{true, 4, {"01", "03", "B0", "04", "12", "10"}},
        // information, presets, memory length, records by a four-byte index, clock, ping
        Variant{false, 5, {"01", "B0", "04", "19", "21", "10"}}),
    [](const ::testing::TestParamInfo<Variant>& info) { return info.param.older ? "Older" : "Newer"; });

// Firmware up to main version 4 puts a byte in front of its presets and takes 57 bytes; from
// version 5 on the presets begin at once and are 62 bytes long. No dump shows the passwords.
struct PresetsCase {
    uint8_t firmwareMajor;
    size_t written;
};

class Presets846 : public Driver846, public ::testing::WithParamInterface<PresetsCase> {};

TEST_P(Presets846, FollowTheFirmwareMainVersion) {
    const PresetsCase& c = GetParam();
    {
        sim::Scenario846 scenario = twoJointsOneSequence(0, true);
        scenario.presets.password = "PASSWORDSECRETXY";
        scenario.presets.second_password = "WORKERSECRET";
        scenario.presets.extension = 25.0f;
        scenario.presets.unit_code = 1;  // ft·lb
        connect(scenario, false, c.firmwareMajor);
        ASSERT_TRUE(stepUntil([&] { return readDone(); })) << seen().summary();
        {
            auto content = machine.LockContent();
            const auto& presets = machine.get_Device().get_Presets();
            EXPECT_EQ(presets.ident_number, "LINE 6");
            EXPECT_EQ(presets.password, "PASSWORDSECRETXY");
            EXPECT_EQ(presets.extension, 25.0f);
            // The direct-mode joint takes unit and extension of the presets.
            EXPECT_EQ(machine.get_Device().get_DirectJoint().unit, presets.unit);
            EXPECT_EQ(machine.get_Device().get_DirectJoint().extension, 25.0f);
        }
        machine.WriteData(true);
        ASSERT_TRUE(stepUntil([&] { return sentWith(0x14) == 3 && step() != 11; })) << seen().summary();
        const Bytes written = family->written_presets();
        EXPECT_EQ(written.size(), c.written);
        EXPECT_EQ(std::string(written.begin(), written.begin() + 6), "LINE 6");

        // "SECRET" never shows; both password fields are masked where they are dumped (read
        // and write).
        const std::string text = log();
        EXPECT_EQ(text.find("+0x53 +0x45 +0x43 +0x52 +0x45 +0x54"), std::string::npos);
        const std::string sixteenMasked = [] {
            std::string s;
            for (int i = 0; i < 16; ++i) s += " +0x**";
            return s;
        }();
        size_t masked = 0;
        for (size_t at = text.find(sixteenMasked); at != std::string::npos;
             at = text.find(sixteenMasked, at + 1))
            ++masked;
        EXPECT_GE(masked, 4u) << "two fields, read and written";
        EXPECT_NE(text.find("READ PRESETS\n"), std::string::npos);
        EXPECT_NE(text.find("KEY_SET_PRESETS with len: " + std::to_string(c.written)), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Firmware, Presets846, ::testing::Values(PresetsCase{4, 57}, PresetsCase{5, 62}),
                         [](const ::testing::TestParamInfo<PresetsCase>& info) {
                             return "MainVersion" + std::to_string(info.param.firmwareMajor);
                         });

// ---- the image edited and written back ------------------------------------------------------------

// An entry of the image as the start tab shows it: one-step or not, name, joint numbers.
std::vector<std::string> entries(const QuelvStateMachine& machine) {
    std::vector<std::string> shown;
    for (const auto& s : machine.get_Sequences()) {
        std::string entry = std::string(s.one_step ? "one-step " : "") + s.seq_name + ":";
        for (int joint : s.device_joint_ids) entry += " " + std::to_string(joint);
        shown.push_back(entry);
    }
    return shown;
}

// The numbers an 846 gives its one-step entries are their joints' (10000 + joint number), not
// their places. Entries added after moves and deletions still get numbers no other entry has:
// each is found by its number (a move of the last one added moves that one), and the image
// written back reads again as it was.
TEST_F(Driver846, EntriesAddedAfterMovesAndDeletionsHaveNumbersOfTheirOwn) {
    connect(twoJointsOneSequence(0, true), false);
    ASSERT_TRUE(stepUntil([&] { return readDone(); })) << seen().summary();
    ASSERT_EQ(sequenceIds(machine), (std::vector<int>{10001, 10003, 1}));

    // Two joint settings of the database, and a sequence of both.
    const auto stored = [&](const std::string& name, int torque) {
        QXlib::QXlib_Joint joint = machine.get_Joints()[0];  // as the wrench takes an M6
        joint.name = name;
        joint.torque = torque;
        joint.get_StoreAdapter() = QXlib::QXlib_JointStoreAdapter();
        joint.get_StoreAdapter().id = QXlib::InsertJointSetting(joint, false);
        return joint;
    };
    QXlib::QXlib_Joint m10 = stored("M10", 3000);
    QXlib::QXlib_Joint m12 = stored("M12", 4000);
    QXlib::QXlib_Seq lid;
    lid.seq_name = "LID";
    lid.get_StoreAdapter().id =
        QXlib::InsertDeviceSequence(lid, {m10.get_StoreAdapter().id, m12.get_StoreAdapter().id});

    QXlib::QXlib_Seq cover = machine.get_Sequence(1);
    machine.ManipulateSequences(QXlib::MoveUp, cover);
    machine.ManipulateSequences(QXlib::Delete, cover);
    ASSERT_TRUE(machine.ManipulateSequences(QXlib::AddJoint, m10));
    ASSERT_TRUE(machine.ManipulateSequences(QXlib::AddJoint, m12));
    ASSERT_TRUE(machine.ManipulateSequences(QXlib::AddSequence, lid));
    EXPECT_EQ(entries(machine), (std::vector<std::string>{"one-step M6: 1", "one-step M8: 3",
                                                          "one-step M10: 4", "one-step M12: 5", "LID: 4 5"}));

    // M10 takes the number of its place, 10002; M12's, 10003, is M8's, so M12 takes the lowest
    // one-step number no entry has; LID takes the number of its place.
    EXPECT_EQ(sequenceIds(machine), (std::vector<int>{10001, 10003, 10002, 10000, 4}));
    std::vector<int> ids = sequenceIds(machine);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << ::testing::PrintToString(ids);
    for (const auto& entry : machine.get_Sequences())
        EXPECT_EQ(machine.get_Sequence(static_cast<unsigned>(entry.device_seq_id)).seq_name, entry.seq_name)
            << entry.device_seq_id;
    QXlib::QXlib_Seq added = machine.get_Sequences()[3];
    machine.ManipulateSequences(QXlib::MoveUp, added);
    EXPECT_EQ(entries(machine), (std::vector<std::string>{"one-step M6: 1", "one-step M8: 3",
                                                          "one-step M12: 5", "one-step M10: 4", "LID: 4 5"}));

    ASSERT_TRUE(machine.WriteData(true).started);
    ASSERT_TRUE(stepUntil([&] { return readDone(2); })) << seen().summary();
    // Memory order: the joints with their one-step entries, then the sequence, numbered anew.
    EXPECT_EQ(entries(machine), (std::vector<std::string>{"one-step M6: 1", "one-step M8: 3",
                                                          "one-step M10: 4", "one-step M12: 5", "LID: 4 5"}));
    EXPECT_EQ(sequenceIds(machine), (std::vector<int>{10001, 10003, 10004, 10005, 1}));
    std::vector<std::string> joints;
    for (const auto& joint : machine.get_Joints())
        joints.push_back(std::to_string(joint.device_joint_id) + " " + joint.name + " " +
                         std::to_string(joint.torque));
    EXPECT_EQ(joints, (std::vector<std::string>{"1 M6 2000", "3 M8 5000", "4 M10 3000", "5 M12 4000"}));
    EXPECT_TRUE(seen().errors.empty()) << seen().summary();
}

// ---- results: stored, then the wrench rewritten without them -------------------------------------

TEST_F(Driver846, AReadWithResultsStoresThemAndRewritesTheWrench) {
    connect(twoJointsOneSequence(3, true), false);
    // Read, write, read again.
    ASSERT_TRUE(stepUntil([&] { return readDone(2); })) << seen().summary() << log();
    EXPECT_TRUE(seen().errors.empty()) << seen().summary();
    EXPECT_EQ(rows("joint_data"), 3);
    EXPECT_EQ(raw->one("select group_concat(time) from joint_data order by id"),
              "1700000000,1700000060,1700000120");

    const auto tokens = wire();
    const std::vector<std::string> write = {"0F", "B1", "02", "14"};
    const auto at = std::search(tokens.begin(), tokens.end(), write.begin(), write.end());
    ASSERT_NE(at, tokens.end()) << ::testing::PrintToString(tokens);
    EXPECT_EQ(std::find(tokens.begin(), at, "21"), at) << "the clock waits for the read after the write";

    // One block per record, numbered from 0: the two joints in use, then the sequence.
    const auto blocks = sent(0x14);
    ASSERT_EQ(blocks.size(), 3u);
    const size_t sizes[] = {44, 44, 34};
    const uint8_t kinds[] = {0xE0, 0xE0, 0xE8};
    for (size_t i = 0; i < blocks.size(); ++i) {
        SCOPED_TRACE("block " + std::to_string(i));
        ASSERT_GE(blocks[i].payload.size(), 6u);
        EXPECT_EQ(static_cast<size_t>(blocks[i].payload[4]), i);
        EXPECT_EQ(blocks[i].payload.size() - 5, sizes[i]);
        EXPECT_EQ(blocks[i].payload[5], kinds[i]);
    }
    const auto records = family->records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(sim::w846::decode_joint(records[0]).number, 1);
    EXPECT_EQ(sim::w846::decode_joint(records[1]).number, 3);
    EXPECT_EQ(sim::w846::decode_sequence(records[2]).steps, (std::vector<uint8_t>{1, 3}));

    // The second read finds no results and rewrites nothing.
    EXPECT_EQ(std::count(tokens.begin(), tokens.end(), "0F"), 1);
    EXPECT_EQ(std::count(tokens.begin(), tokens.end(), "21"), 1);

    // That read belongs to the one whose erase it follows: its report says the three stored and
    // names no new rows. A read the user asks for is one of its own.
    ASSERT_EQ(seen().completedReads.size(), 2u);
    EXPECT_EQ(seen().completedReads[0].storedResults, 3);
    EXPECT_EQ(seen().completedReads[0].newRows, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(seen().completedReads[1].storedResults, 3);
    EXPECT_TRUE(seen().completedReads[1].newRows.empty());
    machine.Reload();
    ASSERT_TRUE(stepUntil([&] { return readDone(3); })) << seen().summary();
    ASSERT_EQ(seen().completedReads.size(), 3u);
    EXPECT_EQ(seen().completedReads[2].storedResults, 0);
    EXPECT_TRUE(seen().completedReads[2].newRows.empty());

    auto content = machine.LockContent();
    EXPECT_TRUE(machine.get_Results().empty());
    EXPECT_EQ(sequenceIds(machine), (std::vector<int>{10001, 10003, 1}));
}

// Older wrenches keep no clock: their results are dated by the program's calendar clock.
TEST_F(Driver846, ResultsOfTheOlderVariantTakeTheProgramsTime) {
    machine.calendarClock = [] { return static_cast<int64_t>(1600000000); };
    connect(twoJointsOneSequence(2, false), true, 4);
    ASSERT_TRUE(stepUntil([&] { return readDone(2); })) << seen().summary();
    EXPECT_EQ(raw->one("select group_concat(time) from joint_data order by id"), "1600000000,1600000000");
}

// A memory length of 0 skips the records; a first record 0xFF ends the reading at once. Either is
// a complete read of nothing.
struct EmptyCase {
    const char* what;
    std::vector<Bytes> records;
    int recordRequests;
    size_t dataComplete;
};

class EmptyMemory846 : public Driver846, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(EmptyMemory846, IsNotRewritten) {
    const EmptyCase& c = GetParam();
    {
        sim::Scenario846 scenario;
        scenario.records = c.records;
        connect(scenario, false);
        ASSERT_TRUE(stepUntil([&] { return sentWith(0x10) > 0; })) << seen().summary();
        EXPECT_EQ(sentWith(0x19), c.recordRequests);
        EXPECT_EQ(seen().dataComplete.size(), c.dataComplete);
        EXPECT_TRUE(seen().errors.empty()) << seen().summary();
        EXPECT_EQ(sentWith(0x0F), 0);
        EXPECT_EQ(rows("joint_data"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Memory, EmptyMemory846,
                         ::testing::Values(EmptyCase{"LengthZero", {}, 0, 1},
                                           EmptyCase{"EndMarkerFirst", {{0xFF, 0x00}}, 1, 1}),
                         [](const ::testing::TestParamInfo<EmptyCase>& info) { return info.param.what; });

// ---- faults of the reading ---------------------------------------------------------------------

// An older 846 keeps no clock, so equal values are told apart only by the read they came in. Two
// equal results of one read are two rows. When the link is lost at the erase of the write-back,
// the wrench, plugged in again, holds the same read: read again, it adds nothing. Once an erase
// has completed, a result with the same values is a new tightening and is stored.
TEST_F(Driver846, ClocklessResultsAreEachStoredOnce) {
    sim::Scenario846 scenario = twoJointsOneSequence(0, false);
    sim::w846::Result r;
    r.joint = 1;
    r.torque = 20.5f;
    r.angle = 30.0f;
    const Bytes result = sim::w846::result_record(r, false);
    scenario.records.push_back(result);
    scenario.records.push_back(result);
    place(scenario, true, 4);
    family->set_erase_answered(false);
    reach();
    const auto torques = [this] {
        return raw->one("select group_concat(max_torque) from joint_data order by id");
    };

    ASSERT_TRUE(stepUntil([&] { return !seen().dataComplete.empty(); })) << seen().summary();
    EXPECT_EQ(torques(), "20500,20500");
    // The erase is asked for; the cable is pulled before it is carried out.
    ASSERT_TRUE(stepUntil([&] { return received(0x0F) > 0; })) << ::testing::PrintToString(wire());
    wrench->runner.hang_up();
    ASSERT_TRUE(stepUntil([&] { return machine.LastReportedState() != LSM_STATE_FIRMWARE; }));
    adapters.clear();
    EXPECT_EQ(family->records().size(), scenario.records.size()) << "nothing erased";
    // The write-back that never reached the wrench is told once.
    ASSERT_EQ(seen().stops.size(), 1u) << seen().summary();
    EXPECT_EQ(seen().stops[0].first, QXlib::OperationEnd::WriteCutOff);
    seen().stops.clear();

    // Plugged in again: the same read, and this time the erase comes through.
    place(scenario, true, 4);
    ASSERT_TRUE(stepUntil([&] { return family->erased() && readDone(3); })) << seen().summary();
    EXPECT_EQ(torques(), "20500,20500") << "the same read again";

    // A tightening with the same values, measured after the erase.
    std::vector<Bytes> records = family->records();
    records.push_back(result);
    family->set_records(records);
    machine.Reload();
    ASSERT_TRUE(stepUntil([&] { return seen().dataComplete.size() >= 4; })) << seen().summary();
    EXPECT_EQ(torques(), "20500,20500,20500");
    EXPECT_TRUE(seen().errors.empty()) << seen().summary();
    EXPECT_TRUE(seen().stops.empty()) << seen().summary();
}

// How the erase that follows the first read of an older 846 ends.
enum class EraseEnd {
    NotReceived,      // the cable is pulled before the wrench gets it: nothing is erased
    Answered,         // erased, answered, and the wrench read again
    AnswerLost,       // erased, but the answer never comes: the cable is pulled
    AnsweredNotNoted  // erased and answered, but the database refuses to note it; the cable is
                      // pulled before the wrench is read again
};

struct ListedRead {
    const char* what;
    EraseEnd end;
    int deletedRow;                  // the row of the first read the user deletes (1 to 3), 0 none
    std::vector<float> onTheWrench;  // the results the wrench holds when it is plugged in again
    const char* stored;              // joint_data's torques after that read, in id order
};

void PrintTo(const ListedRead& c, std::ostream* out) {
    *out << c.what;
}

class ListedRead846 : public Driver846, public ::testing::WithParamInterface<ListedRead> {
protected:
    // Joints 1 and 3, the sequence "COVER", and these results of joint 1 (N·m; 30 degrees).
    static sim::Scenario846 withResults(const std::vector<float>& torques) {
        sim::Scenario846 scenario = twoJointsOneSequence(0, false);
        for (float torque : torques) {
            sim::w846::Result r;
            r.joint = 1;
            r.torque = torque;
            r.angle = 30.0f;
            scenario.records.push_back(sim::w846::result_record(r, false));
        }
        return scenario;
    }
    // Pulled in the middle of the write-back, which is told once as cut off.
    void pullTheCable() {
        wrench->runner.hang_up();
        ASSERT_TRUE(stepUntil([&] { return machine.LastReportedState() != LSM_STATE_FIRMWARE; }));
        adapters.clear();
        EXPECT_LE(seen().stops.size(), 1u) << seen().summary();
        for (const auto& stop : seen().stops) EXPECT_EQ(stop.first, QXlib::OperationEnd::WriteCutOff);
        seen().stops.clear();
    }
    std::string torques() { return raw->one("select group_concat(max_torque) from joint_data order by id"); }
};

// An older 846 keeps no clock: the rows of its last stored read stay listed until an erase of
// the wrench completes, and a read that begins with that whole read again stores only what
// follows. A row of that read the user deleted is still that read's tightening at its place;
// a wrench whose erase did complete (its answer lost, or the database failing to note it) holds
// none of it, and every tightening it holds is new, equal values included.
TEST_P(ListedRead846, NoTighteningIsStoredTwiceNorSkipped) {
    const ListedRead& c = GetParam();
    place(withResults({20.5f, 20.6f, 20.7f}), true, 4);
    if (c.end == EraseEnd::NotReceived)
        family->set_erase_answered(false);
    if (c.end == EraseEnd::AnswerLost)
        family->set_erase_answer_lost(true);
    if (c.end == EraseEnd::AnsweredNotNoted)
        raw->exec(
            "create trigger refuse_unlisting before update on global_settings "
            "when new.name like 'unerased_read_%' and new.wert = '' "
            "begin select raise(abort, 'database is locked'); end");
    reach();
    ASSERT_TRUE(stepUntil([&] { return !seen().dataComplete.empty(); })) << seen().summary();
    ASSERT_EQ(torques(), "20500,20600,20700");

    switch (c.end) {
        case EraseEnd::NotReceived:
        case EraseEnd::AnswerLost:
            ASSERT_TRUE(stepUntil([&] { return received(0x0F) > 0; })) << ::testing::PrintToString(wire());
            pullTheCable();
            EXPECT_EQ(family->erased(), c.end == EraseEnd::AnswerLost);
            break;
        case EraseEnd::Answered:
            ASSERT_TRUE(stepUntil([&] { return readDone(2); })) << seen().summary();
            pullTheCable();
            break;
        case EraseEnd::AnsweredNotNoted:
            // The presets follow the erase's answer.
            ASSERT_TRUE(stepUntil([&] { return received(0xB1) > 0; })) << ::testing::PrintToString(wire());
            pullTheCable();
            EXPECT_TRUE(family->erased());
            raw->exec("drop trigger refuse_unlisting");
            break;
    }
    if (c.deletedRow != 0) {
        QXlib::QXlib_Fastenerdata row;
        row.get_StoreAdapter().id = std::stoi(raw->one(
            "select id from joint_data order by id limit 1 offset " + std::to_string(c.deletedRow - 1)));
        QXlib::QXlib_FastenerStoreAdapter::Delete(row);
    }

    const size_t readsBefore = seen().dataComplete.size();
    place(withResults(c.onTheWrench), true, 4);
    ASSERT_TRUE(stepUntil([&] { return seen().dataComplete.size() > readsBefore; })) << seen().summary();
    EXPECT_EQ(torques(), c.stored);
    EXPECT_TRUE(seen().errors.empty()) << seen().summary();
    EXPECT_TRUE(seen().stops.empty()) << seen().summary();
}

INSTANTIATE_TEST_SUITE_P(
    Clockless, ListedRead846,
    ::testing::Values(
        // Not erased, one row deleted, and one tightening measured since, equal to that row.
        ListedRead{
            "FirstRowDeleted", EraseEnd::NotReceived, 1, {20.5f, 20.6f, 20.7f, 20.5f}, "20600,20700,20500"},
        ListedRead{
            "MiddleRowDeleted", EraseEnd::NotReceived, 2, {20.5f, 20.6f, 20.7f, 20.6f}, "20500,20700,20600"},
        ListedRead{
            "LastRowDeleted", EraseEnd::NotReceived, 3, {20.5f, 20.6f, 20.7f, 20.7f}, "20500,20600,20700"},
        // Erased: two new tightenings equal to the first two rows.
        ListedRead{"EraseAnswered", EraseEnd::Answered, 0, {20.5f, 20.6f}, "20500,20600,20700,20500,20600"},
        ListedRead{
            "EraseAnswerLost", EraseEnd::AnswerLost, 0, {20.5f, 20.6f}, "20500,20600,20700,20500,20600"},
        // Erased: three new tightenings equal to all of the first read.
        ListedRead{"EraseNotNoted",
                   EraseEnd::AnsweredNotNoted,
                   0,
                   {20.5f, 20.6f, 20.7f},
                   "20500,20600,20700,20500,20600,20700"}),
    [](const ::testing::TestParamInfo<ListedRead>& info) { return std::string(info.param.what); });

// A read that stops is told once with its reason; nothing is stored or erased, the request is
// not sent again, and the line goes back to keep-alives (no clock either). Whatever the error
// slot answers, nothing is thrown.
struct StoppedRead {
    const char* what;
    bool older;
    bool errorTaken;
    // Inserted as the third record; none: the "large" wrench of 300 records.
    std::optional<Bytes> record;
    // The presets answer instead of the wrench's own; none: its own.
    std::optional<Bytes> presets;
    std::vector<int> errorCodes;  // what the error slot hears on the way
    QXlib::OperationEnd end;
    const char* detail;   // start of the stop's message
    uint8_t lastRequest;  // the request the read stopped at, asked for once more never
};

void PrintTo(const StoppedRead& c, std::ostream* out) {
    *out << c.what;
}

class StoppedRead846 : public Driver846, public ::testing::WithParamInterface<StoppedRead> {};

TEST_P(StoppedRead846, IsToldOnceAndTheLineKeepsAlive) {
    const StoppedRead& c = GetParam();
    seen().errorAnswer = c.errorTaken;
    sim::Scenario846 scenario = twoJointsOneSequence(2, true);
    if (c.record) {
        scenario.records.insert(scenario.records.begin() + 2, *c.record);
    } else if (!c.presets) {
        ASSERT_TRUE(sim::scenario_846("large", false, &scenario));
        ASSERT_EQ(scenario.records.size(), 300u);
    }
    scenario.presets_answer = c.presets;
    connect(scenario, c.older, 4);
    // Nothing may be thrown on the way: step() runs bare.
    ASSERT_TRUE(stepUntil([&] { return !seen().stops.empty(); })) << seen().summary();
    const int pingsBefore = received(0x10);
    ASSERT_TRUE(stepUntil([&] { return received(0x10) >= pingsBefore + 2; }))
        << ::testing::PrintToString(wire());

    EXPECT_EQ(seen().codes(), c.errorCodes) << seen().summary();
    ASSERT_EQ(seen().stops.size(), 1u) << seen().summary();
    EXPECT_EQ(seen().stops[0].first, c.end);
    EXPECT_EQ(seen().stops[0].second.get_Message().rfind(c.detail, 0), 0u)
        << seen().stops[0].second.get_Message();
    EXPECT_TRUE(seen().dataComplete.empty());
    EXPECT_EQ(rows("joint_data"), 0);
    EXPECT_EQ(sentWith(0x0F), 0);
    const auto tokens = wire();
    ASSERT_GE(tokens.size(), 2u);
    char last[8];
    std::snprintf(last, sizeof last, "%02X", c.lastRequest);
    EXPECT_EQ(tokens[tokens.size() - 2], last) << ::testing::PrintToString(tokens);
    EXPECT_EQ(tokens.back(), "10") << "nothing but keep-alives after the stop";
    if (c.presets) {
        EXPECT_EQ(received(0xB0), 1) << "the presets are not asked for again";
    } else {
        EXPECT_EQ(family->records().size(), scenario.records.size()) << "the wrench keeps everything";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reads, StoppedRead846,
    ::testing::Values(
        // The one-byte index cannot reach past record 255: the answer to index 255 ends the
        // reading, and as the results behind it are unknown nothing is stored or erased.
        StoppedRead{"OlderWith300Records",
                    true,
                    false,
                    std::nullopt,
                    std::nullopt,
                    {},
                    QXlib::OperationEnd::ReadLimit,
                    "read stopped at record index 255",
                    0x12},
        StoppedRead{"UnknownIdTaken",
                    false,
                    true,
                    Bytes(20, 0xC8),
                    std::nullopt,
                    {QXLIB_ERR_UNKNOWN_MEM_CHUNK},
                    QXlib::OperationEnd::ReadBrokenRecord,
                    "ERROR on interpreting current mem chunk at record index 2: "
                    "QXLIB_ERR_UNKNOWN_MEM_CHUNK:(8): unknown struct 200",
                    0x19},
        StoppedRead{"UnknownIdNotTaken",
                    false,
                    false,
                    Bytes(20, 0xC8),
                    std::nullopt,
                    {QXLIB_ERR_UNKNOWN_MEM_CHUNK},
                    QXlib::OperationEnd::ReadBrokenRecord,
                    "ERROR on interpreting current mem chunk at record index 2: "
                    "QXLIB_ERR_UNKNOWN_MEM_CHUNK:(8): unknown struct 200",
                    0x19},
        // A joint record that stops in the middle of its struct.
        StoppedRead{
            "ShortJoint",
            false,
            false,
            Bytes{0xE0, 0x02, 0x00, 0x00, 'X'},
            std::nullopt,
            {},
            QXlib::OperationEnd::ReadBrokenRecord,
            "ERROR on interpreting current mem chunk at record index 2: QXLIB_ERR_DGM_INVALID_LENGTH:(9): ",
            0x19},
        // A presets answer of 3 payload bytes (firmware 4: one byte in front of the presets).
        StoppedRead{"ShortPresets",
                    false,
                    false,
                    std::nullopt,
                    Bytes{0x00, 0x4C, 0x49},
                    {},
                    QXlib::OperationEnd::ReadBrokenRecord,
                    "presets cannot be read: QXLIB_ERR_DGM_INVALID_LENGTH:(9): ",
                    0xB0}),
    [](const ::testing::TestParamInfo<StoppedRead>& info) { return std::string(info.param.what); });

// Joint records of the wrench enter the database only when unused settings are imported.
class Import846 : public Driver846, public ::testing::WithParamInterface<bool> {};

TEST_P(Import846, JointsOfTheWrenchAreInsertedOnlyWhenImported) {
    const bool import = GetParam();
    {
        machine.importUnusedFastenerSettings = import;
        connect(twoJointsOneSequence(0, true), false);
        ASSERT_TRUE(stepUntil([&] { return readDone(); })) << seen().summary();
        EXPECT_EQ(rows("joint_setting"), import ? 2 : 0);
        auto content = machine.LockContent();
        ASSERT_EQ(machine.get_Joints().size(), 2u);
        EXPECT_EQ(machine.get_Joints()[0].get_StoreAdapter().id != 0, import);
    }
}

INSTANTIATE_TEST_SUITE_P(UnusedSettings, Import846, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Imported" : "LookedUpOnly";
                         });

}  // namespace
}  // namespace drvold
