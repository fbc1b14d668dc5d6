// The memory images the three families write, built from the records of the wrench image with
// a fixed calendar clock, the blocks an 847 image goes out in, and the checks that refuse a
// write before anything on the wrench is erased.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content_fixture.h"
#include "store/PendingWrite.h"

namespace {

using contenttest::ContentStore;
using contenttest::Errors;
using QXlib::QXlib_Joint;
using QXlib::QXlib_Seq;

using Bytes = std::vector<unsigned char>;

// Copies count bytes of the image, starting at byte from, into a byte vector so a slice can be
// compared with EXPECT_EQ and printed on failure. from + count must not exceed the image's size.
Bytes bytes_of(const std::string& image, size_t from, size_t count) {
    return Bytes(image.begin() + static_cast<long>(from), image.begin() + static_cast<long>(from + count));
}

// The calendar clock every write in this fixture reads. The 847 time base record carries it low
// byte first, so 0x1A2B3C4D shows up as 0x4D 0x3C 0x2B 0x1A in BeginsWithVersionAndTimeBase.
int64_t fixed_clock() {
    return 0x1A2B3C4D;
}

// Count the calls to the transfer-about-to-start slot and keep the last transfer kind. SetUp
// resets both, because globals outlast each test.
int g_transfer_starts = 0;
int g_transfer_kind = 0;
void on_transfer_start() {
    ++g_transfer_starts;
}
void on_transfer_kind(int kind) {
    g_transfer_kind = kind;
}

// A list joint of the image, 50 N·m with a name of even length.
QXlib_Joint list_joint(int id, const std::string& name, int torque = 5000) {
    // Torque is in hundredths of a newton metre: the default 5000 is the 50 N·m above, and 50000
    // is 500 N·m.
    QXlib_Joint joint;
    joint.device_joint_id = static_cast<unsigned char>(id);
    joint.name = name;
    joint.torque = torque;
    joint.method = 1;
    joint.mode = 3;
    return joint;
}

// The steps are the device joint ids the sequence visits in order. one_step marks a sequence bound
// to a single joint.
QXlib_Seq sequence_of(int id, const std::string& name, std::vector<int> steps, bool one_step = false) {
    QXlib_Seq sequence;
    sequence.device_seq_id = id;
    sequence.seq_name = name;
    sequence.device_joint_ids = std::move(steps);
    sequence.one_step = one_step;
    return sequence;
}

// Each test starts from step 8 with a fixed clock and both transfer slots wired. A write that
// starts moves the machine to step 10 with the erase next. A refused write must leave it at 8.
class WriteImages : public ContentStore {
protected:
    void SetUp() override {
        ContentStore::SetUp();
        machine.calendarClock = &fixed_clock;
        machine.cb_TransferAboutToStart = &on_transfer_start;
        machine.cb_TransferKind = &on_transfer_kind;
        g_transfer_starts = 0;
        g_transfer_kind = 0;
        machine.SetNextStep(8);
    }
    // Records of the image carry the connected wrench's identity, as read or placed ones do.
    void identify_image() {
        // The write checks records against the connected wrench, so the sequences and the presets
        // are bound to the device before WriteData.
        for (QXlib_Seq& sequence : machine.get_Sequences()) sequence.AssignBaseDevice(machine.get_Device());
        machine.get_Device().get_Presets().AssignBaseDevice(machine.get_Device());
    }
    // The ids of the records of an 847 image, walked by their lengths.
    static std::vector<std::pair<int, int>> records_847(const std::string& image) {
        std::vector<std::pair<int, int>> records;  // (id byte, number byte)
        size_t at = 0;
        while (at + 1 < image.size()) {
            const unsigned char id = static_cast<unsigned char>(image[at]);
            size_t length = static_cast<unsigned char>(image[at + 1]);
            // A length byte of 0 still moves the walk on by two bytes, so the loop cannot stall.
            // An odd length is rounded up to even, so 35 occupies 36 bytes.
            length = length == 0 ? 2 : length + length % 2;
            // A record with no third byte left in the image reports -1 as its number.
            records.emplace_back(id, at + 2 < image.size() ? static_cast<unsigned char>(image[at + 2]) : -1);
            at += length;
        }
        return records;
    }
    // A refused write leaves the step, the image, the transfer counter and the in-progress flag
    // exactly as they were.
    void expect_nothing_started(const std::string& image_before) {
        EXPECT_EQ(machine.machine()->target_substate, 8);
        EXPECT_EQ(machine.writeImage, image_before);
        EXPECT_EQ(g_transfer_starts, 0);
        EXPECT_FALSE(machine.writeInProgress);
    }
};

using Image847 = WriteImages;

TEST_F(Image847, BeginsWithVersionAndTimeBase) {
    // Pairs of (version byte given, version byte expected). Version 0 is written as 1, and the
    // others are written unchanged.
    const std::pair<unsigned char, unsigned char> versions[] = {{0, 1}, {1, 1}, {7, 7}};
    for (const auto& v : versions) {
        // With no joints or sequences set, the image holds only the version, time base, presets
        // and direct joint records.
        machine.versionRecord = {0x85, 0x04, v.first, 0x00};
        machine.WriteData(false);
        const Bytes expected = {0x85, 0x04, v.second, 0x00, 0x83, 0x06, 0x4D, 0x3C, 0x2B, 0x1A};
        EXPECT_EQ(bytes_of(machine.writeImage, 0, 10), expected) << int(v.first);
        // The writer also stores the adjusted version back into versionRecord, not only into the
        // image.
        EXPECT_EQ(machine.versionRecord[2], v.second);
        const auto records = records_847(machine.writeImage);
        ASSERT_EQ(records.size(), 4u) << "version, time base, presets, direct joint";
        EXPECT_EQ(records[2].first, 0x86);
        EXPECT_EQ(records[3].first, 0x8C);
    }
    // After three writes, the transfer slot has fired three times. writeAll follows the false
    // argument, and a restart is requested after the write.
    EXPECT_EQ(machine.machine()->target_substate, 10);
    EXPECT_FALSE(machine.writeAll);
    EXPECT_TRUE(machine.machine()->restart_after_write);
    EXPECT_EQ(g_transfer_starts, 3);
    EXPECT_EQ(g_transfer_kind, 2);
}

TEST_F(Image847, OnlyJointsInUseAndSequencesByPosition) {
    // A joint with an empty name and zero torque is not in use, so the writer leaves it out of the
    // image.
    QXlib_Joint unnamed_zero = list_joint(3, "", 0);
    machine.get_Joints() = {list_joint(1, "J1"), list_joint(2, "J2"), unnamed_zero, list_joint(4, "J4")};
    machine.get_Sequences() = {sequence_of(0, "AB", {1, 3}), sequence_of(10001, "J4", {4}, true)};
    // Joint 3 has neither name nor torque, so it is not written, and the sequence using it
    // could not be: its step would be 0xFF.
    identify_image();
    machine.WriteData(true);
    // The first write is refused with a data consistency error and leaves writeImage empty.
    ASSERT_FALSE(Errors::list().empty());
    EXPECT_EQ(Errors::list().back().get_Code(), QXLIB_ERR_DATA_CONSISTENCY);
    expect_nothing_started("");

    Errors::list().clear();
    // Without joint 3, sequence 0 now uses only joint 1. Joint 4 is still used by the one-step
    // sequence.
    machine.get_Sequences()[0].device_joint_ids = {1};
    machine.WriteData(true);
    for (const auto& e : Errors::list()) ADD_FAILURE() << e.get_Code() << " " << e.get_Message();
    const auto records = records_847(machine.writeImage);
    // Joints 1 and 4 go out as 0x8B records numbered by their joint ids. The sequences go out as
    // 0x82 records numbered 0 and 1 by position in the list, not by their ids 0 and 10001.
    std::vector<std::pair<int, int>> expected_tail = {{0x8B, 1}, {0x8B, 4}, {0x82, 0}, {0x82, 1}};
    ASSERT_GE(records.size(), 4u);
    const std::vector<std::pair<int, int>> tail(records.end() - 4, records.end());
    EXPECT_EQ(tail, expected_tail) << "joint 2 is used by no sequence; sequences by position";
    EXPECT_TRUE(machine.writeAll);
}

TEST_F(Image847, BlocksCarryWholeRecordsAndSplitOnlyLongOnes) {
    // Builds a record of size bytes whose first two bytes are its id and length byte and whose
    // rest is zero. head is the 10-byte version and time base pair.
    auto cid = [](unsigned char id, unsigned char length, size_t size) {
        std::string record(size, '\0');
        record[0] = static_cast<char>(id);
        record[1] = static_cast<char>(length);
        return record;
    };
    const std::string head = cid(0x85, 4, 4) + cid(0x83, 6, 6);
    // Six 12-byte results of 0x01 each: with capability 1, five whole results fill a block of 60
    // and the sixth goes alone. With capability 0, three 10-byte results fit in one block of 30.
    const std::string result = std::string(1, '\x01') + std::string(11, '\0');
    struct Case {
        const char* what;
        std::string image;
        unsigned char capability;
        std::vector<uint32_t> blocks;
        std::vector<unsigned char> block_starts;  // first byte of each block
    } cases[] = {
        {"44, 26, 36",
         head + cid(0x86, 44, 44) + cid(0x82, 26, 26) + cid(0x8B, 36, 36),
         1,
         {54, 62},
         {0x85, 0x82}},
        {"odd length byte", head + cid(0x8B, 35, 36) + cid(0x82, 16, 16), 1, {62}, {0x85}},
        {"100 bytes", cid(0x8B, 100, 100) + cid(0x80, 4, 4), 1, {62, 42}, {0x8B, 0x00}},
        {"final 64 bytes", head + cid(0x8B, 64, 64), 1, {10, 62, 2}, {0x85, 0x8B, 0x00}},
        {"results of 12",
         std::string() + result + result + result + result + result + result,
         1,
         {60, 12},
         {1, 1}},
        {"results of 10", result.substr(0, 10) + result.substr(0, 10) + result.substr(0, 10), 0, {30}, {1}},
    };
    // Traces: 10 + 44 = 54 goes first because adding the 26-byte record would exceed 62. A
    // 100-byte record is cut into 62, then its remaining 38 go with the next 4-byte record, making
    // 42. A 64-byte record after the head goes as 10, 62, 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Capability 1 of the device is set per case because it changes how results are grouped.
        machine.get_Device().set_Capability(1, c.capability);
        machine.writeImage = c.image;
        machine.writePosition = 0;
        machine.blockCarry = 0;
        std::vector<uint32_t> blocks;
        std::vector<unsigned char> starts;
        // next_write_block_847 returns the length of the next block, and 0 once the image is sent.
        // It relies on writePosition being advanced between calls.
        for (uint32_t block = machine.next_write_block_847(); block != 0;
             block = machine.next_write_block_847()) {
            // Caps the loop so a block length that never reaches 0 fails the test instead of
            // hanging it.
            ASSERT_LE(blocks.size(), 10u);
            blocks.push_back(block);
            // The first byte is read before writePosition moves, so it is the byte that opens this
            // block.
            starts.push_back(static_cast<unsigned char>(c.image[machine.writePosition]));
            machine.writePosition += block;  // the wrench acknowledged it
        }
        EXPECT_EQ(blocks, c.blocks);
        EXPECT_EQ(starts, c.block_starts);
        EXPECT_EQ(machine.writePosition, c.image.size());
    }
}

TEST_F(Image847, ANewWriteStartsWithoutCarry) {
    // One 64-byte record, length byte 0x40, that must be split. Its first block of 62 leaves
    // blockCarry at 62.
    machine.writeImage = std::string("\x8B\x40", 2) + std::string(62, '\0');
    machine.writePosition = 0;
    machine.blockCarry = 0;
    ASSERT_EQ(machine.next_write_block_847(), 62u);
    ASSERT_EQ(machine.blockCarry, 62);
    machine.writePosition = 62;
    // Starting a new write clears the carry, the position and the block length, so no block
    // continues the split record of the earlier image.
    machine.WriteData(false);
    EXPECT_EQ(machine.blockCarry, 0);
    EXPECT_EQ(machine.writePosition, 0u);
    EXPECT_EQ(machine.blockLength, 0u);
}

// Type 21 belongs to the 847 family, but this program does not write its settings: a Save's
// write and a factory reset are refused before anything is built or sent (through the slot,
// thrown when not taken) and leave the image; the erase after a read goes on.
TEST_F(Image847, SettingsOfAnUnwrittenTypeAreRefusedItsEraseAfterAReadGoesOn) {
    // Type code 21, family 847, device type 13.
    connect(21, 847, 13);  // 12 - 120 N·m
    machine.get_Joints() = {list_joint(1, "J1")};
    machine.get_Sequences() = {sequence_of(10000, "J1", {1}, true)};
    identify_image();
    machine.writeImage = "before";

    // The refusal comes back in the outcome and also reaches the error slot, with the same
    // message.
    const QXlib::WriteOutcome save = machine.WriteData(false);
    EXPECT_TRUE(save.refused());
    EXPECT_EQ(save.refusal.get_Code(), QXLIB_UNSUPPORTED);
    EXPECT_EQ(save.refusal.get_Message(), "The settings of a wrench of type 21 cannot be written here.");
    ASSERT_EQ(Errors::list().size(), 1u);
    EXPECT_EQ(Errors::list()[0].get_Message(), save.refusal.get_Message());
    expect_nothing_started("before");

    // With no error slot set, both the Save's write and the factory reset throw QXlib_error
    // instead.
    machine.cb_Error = nullptr;
    EXPECT_THROW(machine.WriteData(false), QXlib_error);
    EXPECT_THROW(machine.ResetDeviceToFactoryDefaults(), QXlib_error);
    // Restores the fixture's error slot before the erase-after-read case.
    machine.cb_Error = &Errors::take;
    EXPECT_EQ(machine.get_Sequences().size(), 1u) << "a refused factory reset destroys nothing";
    EXPECT_EQ(machine.get_Joints().size(), 1u);
    expect_nothing_started("before");

    // The erase after a read is not refused for type 21. It moves to step 10 and signals one
    // transfer start.
    const QXlib::WriteOutcome erase = machine.WriteData(false, QXlib::WriteRequest::EraseAfterRead);
    EXPECT_TRUE(erase.started);
    EXPECT_FALSE(erase.refused());
    EXPECT_EQ(machine.machine()->target_substate, 10);
    EXPECT_TRUE(machine.writeInProgress);
    EXPECT_EQ(g_transfer_starts, 1);
}

// The erase after a read is refused like a Save's write, but only its outcome tells it: the end
// of the read reports it once. A Save's write of the same image still goes to the slot.
TEST_F(Image847, ARefusedEraseAfterAReadComesBackInItsOutcomeAlone) {
    machine.get_Joints() = {list_joint(1, "J1")};
    // Step 2 names joint 7, which is not in the joint list, so the sequence cannot be written.
    machine.get_Sequences() = {sequence_of(0, "DOOR", {1, 7})};
    identify_image();
    machine.writeImage = "before";
    const char kWhy[] =
        "The sequence 'DOOR' cannot be written: its step 2 refers to a joint that is not written to the "
        "wrench.";

    // Even with no slot set, an erase after a read must not throw. The refusal lives only in its
    // outcome.
    machine.cb_Error = nullptr;  // a refusal handed to no slot would be thrown
    QXlib::WriteOutcome erase;
    ASSERT_NO_THROW(erase = machine.WriteData(false, QXlib::WriteRequest::EraseAfterRead));
    EXPECT_TRUE(erase.refused());
    EXPECT_EQ(erase.refusal.get_Code(), QXLIB_ERR_DATA_CONSISTENCY);
    EXPECT_EQ(erase.refusal.get_Message(), kWhy);
    expect_nothing_started("before");

    machine.cb_Error = &Errors::take;
    // With the slot set again, the erase after a read still sends nothing to it.
    ASSERT_NO_THROW(erase = machine.WriteData(false, QXlib::WriteRequest::EraseAfterRead));
    EXPECT_TRUE(erase.refused());
    EXPECT_TRUE(Errors::list().empty());

    // A Save's write of the same image reports the same code and message through the slot.
    const QXlib::WriteOutcome save = machine.WriteData(false);
    EXPECT_TRUE(save.refused());
    ASSERT_EQ(Errors::list().size(), 1u);
    EXPECT_EQ(Errors::list()[0].get_Code(), QXLIB_ERR_DATA_CONSISTENCY);
    EXPECT_EQ(Errors::list()[0].get_Message(), kWhy);
    expect_nothing_started("before");
}

using Image846 = WriteImages;

TEST_F(Image846, JointsInUseThenOrdinarySequencesFromOne) {
    // Type code 19, family 846, device type 34.
    connect(19, 846, 34);
    machine.get_Joints() = {list_joint(1, "J1"), list_joint(2, "J2")};
    machine.get_Sequences() = {sequence_of(10000, "J1", {1}, true), sequence_of(1, "AB", {1, 2})};
    identify_image();
    // Joints are 44-byte 0xE0 records carrying their ids. The one-step sequence 10000 gets no
    // record of its own. Sequence 1 follows as a 34-byte 0xE8 record whose step list starts 18
    // bytes in and ends with 0xFF after the last step.
    machine.WriteData(false);
    EXPECT_TRUE(Errors::list().empty());
    const std::string& image = machine.writeImage;
    ASSERT_EQ(image.size(), 44u + 44u + 34u);
    EXPECT_EQ(bytes_of(image, 0, 2), (Bytes{0xE0, 1}));
    EXPECT_EQ(bytes_of(image, 44, 2), (Bytes{0xE0, 2}));
    EXPECT_EQ(bytes_of(image, 88, 2), (Bytes{0xE8, 1}));
    EXPECT_EQ(bytes_of(image, 88 + 18, 3), (Bytes{1, 2, 0xFF}));
    EXPECT_EQ(machine.machine()->target_substate, 10);
    EXPECT_TRUE(machine.writeInProgress);
    EXPECT_EQ(g_transfer_kind, 2);
}

TEST_F(Image846, MoreThan256RecordsAreRefusedBeforeAnythingIsSet) {
    connect(19, 846, 34);
    struct Case {
        int joints;
        bool refused;
    } cases[] = {{239, false}, {240, true}};  // with 17 sequences: 256 and 257 records
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joints);
        // Resets the machine, counters and error list so the second case sees none of the first
        // case's effects.
        machine.SetNextStep(8);
        machine.writeInProgress = false;
        machine.machine()->restart_after_write = false;
        machine.writeImage = "before";
        g_transfer_starts = 0;
        Errors::list().clear();
        machine.get_Joints().clear();
        machine.get_Sequences().clear();
        for (int id = 1; id <= c.joints; ++id) {
            machine.get_Joints().push_back(list_joint(id, "J" + std::to_string(id)));
        }
        for (int s = 0; s < 17; ++s) {
            std::vector<int> steps;
            for (int id = s * 15 + 1; id <= std::min(c.joints, s * 15 + 15); ++id) steps.push_back(id);
            if (steps.size() < 2)
                steps.push_back(1);
            machine.get_Sequences().push_back(sequence_of(s, "S" + std::to_string(s), steps));
        }
        identify_image();
        machine.WriteData(false);
        if (c.refused) {
            ASSERT_EQ(Errors::list().size(), 1u);
            EXPECT_EQ(Errors::list()[0].get_Code(), QXLIB_ERR_DEVICE_DATA_EXCEEDED);
            expect_nothing_started("before");
            machine.cb_Error = nullptr;
            EXPECT_THROW(machine.WriteData(false), QXlib_error);
            machine.cb_Error = &Errors::take;
            // A refused write must not ask for the restart that follows a real write.
            EXPECT_FALSE(machine.machine()->restart_after_write) << "no restart without a write";
        } else {
            EXPECT_TRUE(Errors::list().empty());
            // 239 × 44 + 17 × 34 = 10516 + 578 = 11094 bytes.
            EXPECT_EQ(machine.writeImage.size(), 239u * 44u + 17u * 34u);
        }
    }
}

TEST_F(Image846, AListJointOutsideTheRangeIsNotWritten) {
    connect(19, 846, 34);  // 10 - 200 N·m
    machine.writeImage = "before";
    // Joint 2 asks for 500 N·m, above the 200 N·m top of this wrench. The whole write is refused
    // rather than skipping that joint.
    machine.get_Joints() = {list_joint(1, "J1"), list_joint(2, "J2", 50000)};
    machine.get_Sequences() = {sequence_of(1, "AB", {1, 2})};
    identify_image();
    machine.WriteData(false);
    ASSERT_EQ(Errors::list().size(), 1u);
    EXPECT_EQ(Errors::list()[0].get_Code(), QXLIB_UNSUPPORTED);
    expect_nothing_started("before");
}

using Image874 = WriteImages;

TEST_F(Image874, StartsTheWriteAfterThePresetsWereBuilt) {
    connect(3, 874, 40);
    machine.get_Joints() = {list_joint(1, "J1")};
    identify_image();
    machine.WriteData(false);
    EXPECT_EQ(machine.machine()->target_substate, 10);
    EXPECT_TRUE(machine.writeInProgress);
    EXPECT_EQ(g_transfer_starts, 1);
    EXPECT_EQ(g_transfer_kind, 2);
    // The 874 write builds presets from the list joints without marking them direct.
    EXPECT_FALSE(machine.get_Joints()[0].is_direct) << "the list stays as it is";
}

TEST_F(Image874, APresetsMergeThatFailsErasesNothing) {
    // Device type 5 is unknown to the 874 presets. The merge throws even though an error slot is
    // set, and nothing is started.
    connect(3, 874, 5);  // a size the 874 presets do not know
    machine.get_Joints() = {list_joint(1, "J1")};
    identify_image();
    EXPECT_THROW(machine.WriteData(false), QXlib_error);
    expect_nothing_started("");
}

// ---- what a write sends is kept before its erase ----

using KeptWrites = WriteImages;

// Each family's write keeps what it will send under the wrench's serial number before the erase
// goes out: the 847 its whole image, the 846 its presets and records, the 874 its presets.
TEST_F(KeptWrites, WhatTheWriteSendsIsKeptBeforeItsErase) {
    struct Case {
        int typeCode, family, deviceType;
        bool presets, blocks;
    } cases[] = {{20, 847, 5, false, true}, {19, 846, 34, true, true}, {3, 874, 40, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        connect(c.typeCode, c.family, c.deviceType);
        machine.get_Joints() = {list_joint(1, "J1")};
        // The 847 gets an ordinary sequence with id 0. The others get a one-step sequence with id
        // 10000.
        machine.get_Sequences() = {sequence_of(c.family == 847 ? 0 : 10000, "J1", {1}, c.family != 847)};
        identify_image();
        machine.WriteData(false);
        ASSERT_EQ(machine.machine()->target_substate, 10) << "the erase is next";
        QXlib::PendingWrite kept;
        // The write is kept under the device's serial number, and it is kept by the time step 10
        // is reached.
        ASSERT_TRUE(QXlib::LoadPendingWrite(machine.get_Device().get_SerialNumber(), kept));
        EXPECT_EQ(kept.family, c.family);
        EXPECT_EQ(kept.typeCode, c.typeCode);
        EXPECT_EQ(kept.presets, c.presets ? machine.writePresets : std::string());
        EXPECT_EQ(kept.blocks, c.blocks ? machine.writeImage : std::string());
        // Guards against both sides being empty, which would let the equality checks above pass
        // vacuously.
        EXPECT_FALSE(c.presets && kept.presets.empty());
        EXPECT_FALSE(c.blocks && kept.blocks.empty());
        // Returns to step 8 so the next family's WriteData starts from the same state.
        machine.SetNextStep(8);
    }
}

// Without the database to keep it in, the write is refused before anything is erased.
TEST_F(KeptWrites, AWriteThatCannotBeKeptIsRefused) {
    // Removing the settings table leaves nowhere to keep the write, so WriteData must refuse with
    // a database error before any erase.
    Query::Execute_statement("drop table global_settings");
    const QXlib::WriteOutcome outcome = machine.WriteData(false);
    EXPECT_TRUE(outcome.refused());
    EXPECT_EQ(outcome.refusal.get_Code(), QXLIB_DB_ERR);
    EXPECT_EQ(machine.machine()->target_substate, 8) << "no erase follows";
    EXPECT_EQ(g_transfer_starts, 0);
    EXPECT_FALSE(machine.writeInProgress);
}

// Kept, replaced by the next, and given up; text that is not a kept write reads as none.
TEST_F(KeptWrites, AreKeptReplacedAndGivenUpBySerialNumber) {
    QXlib::PendingWrite first;
    first.family = 846;
    first.typeCode = 19;
    // The presets include a NUL and a 0xFF byte, so the round trip must keep raw bytes.
    first.presets = std::string("\x00\x01\xff", 3);
    first.blocks = "records";
    first.before = "";
    QXlib::SavePendingWrite(7, first);
    QXlib::PendingWrite other = first;
    other.blocks = "another wrench";
    // A write kept for serial number 8 must stay untouched by everything done to serial number 7.
    QXlib::SavePendingWrite(8, other);
    QXlib::PendingWrite read;
    ASSERT_TRUE(QXlib::LoadPendingWrite(7, read));
    EXPECT_EQ(read, first);

    QXlib::PendingWrite second = first;
    second.blocks = "saved again";
    QXlib::SavePendingWrite(7, second);
    ASSERT_TRUE(QXlib::LoadPendingWrite(7, read));
    EXPECT_EQ(read, second);

    // Dropping serial 7 removes only its kept write.
    QXlib::DropPendingWrite(7);
    EXPECT_FALSE(QXlib::LoadPendingWrite(7, read));
    ASSERT_TRUE(QXlib::LoadPendingWrite(8, read));
    EXPECT_EQ(read, other);

    // A leading field of 2, a one-character field, the characters zz, and one field fewer each
    // make Load return false instead of a partial write.
    for (const char* text :
         {"2;846;19;00;00;00", "1;846;19;0;00;00", "1;846;19;zz;00;00", "1;846;19;00;00"}) {
        // Overwrites the stored text of serial 8 in the global_settings row named pending_write_8.
        Query::Execute_statement(std::string("update global_settings set wert='") + text +
                                 "' where name='pending_write_8'");
        EXPECT_FALSE(QXlib::LoadPendingWrite(8, read)) << text;
    }
}

}  // namespace
