// The 847 write: the memory image built from the records the state machine holds, and the
// blocks it is sent in.

#include <array>
#include <string>

#include "records/QXlib_error.h"
#include "statemachine/QuelvStateMachine.h"

namespace QXlib {

namespace {

constexpr unsigned char kIdVersion = 0x85;
constexpr unsigned char kIdTimebase = 0x83;
constexpr unsigned char kLengthVersion = 0x04;
constexpr unsigned char kLengthTimebase = 0x06;
constexpr unsigned char kDirectJointId = 0xFF;
// Id bytes below this begin a result record; from it on a CID record with its length byte.
constexpr unsigned char kFirstCid = 0x80;
constexpr uint32_t kResultLength = 10;
constexpr uint32_t kResultLengthExtended = 12;

// Length in memory of the record that begins at `at`: results by the identity block, CID
// records by their length byte made even (0 counts as 2).
uint32_t record_length(const std::string& image, size_t at, bool extended_results) {
    const unsigned char id = static_cast<unsigned char>(image[at]);
    if (id < kFirstCid) {
        return extended_results ? kResultLengthExtended : kResultLength;
    }
    const uint32_t length = at + 1 < image.size() ? static_cast<unsigned char>(image[at + 1]) : 0;
    if (length == 0) {
        return 2;
    }
    return length % 2 == 0 ? length : length + 1;
}

}  // namespace

bool QuelvStateMachine::write_sequencer_847() {
    const ContentGuard content = LockContent();
    RebuildJointIdsInUse();

    // Everything that could refuse a record is asked first: a write that stops halfway would
    // leave an erased wrench.
    std::string why;
    for (int id : joint_ids_in_use_) {
        if (!get_JSetting(static_cast<unsigned>(id)).CanWrite(static_cast<unsigned char>(id), why)) {
            refuseWrite(QXlib_error(QXLIB_UNSUPPORTED, why));
            return false;
        }
    }
    if (!device_.get_DirectJoint().CanWrite(kDirectJointId, why)) {
        refuseWrite(QXlib_error(QXLIB_UNSUPPORTED, why));
        return false;
    }
    for (const QXlib_Seq& sequence : sequences_) {
        if (!sequence.StepsWritten(why)) {
            refuseWrite(QXlib_error(QXLIB_ERR_DATA_CONSISTENCY, why));
            return false;
        }
        if (!sequence.CanWrite(why)) {
            refuseWrite(QXlib_error(QXLIB_UNSUPPORTED, why));
            return false;
        }
    }

    std::string image;
    const unsigned char version = versionRecord[2] == 0 ? 1 : versionRecord[2];
    const std::array<unsigned char, 4> version_record{kIdVersion, kLengthVersion, version, 0x00};
    image.append(reinterpret_cast<const char*>(version_record.data()), version_record.size());

    unsigned char timebase_record[6] = {kIdTimebase, kLengthTimebase};
    PutLE32(timebase_record + 2, static_cast<uint32_t>(calendarClock()));
    image.append(reinterpret_cast<const char*>(timebase_record), sizeof timebase_record);

    device_.AppendPresetsToBuffer(image);
    device_.get_DirectJoint().AppendToBuffer(image, kDirectJointId);
    for (int id : joint_ids_in_use_) {
        get_JSetting(static_cast<unsigned>(id)).AppendToBuffer(image, static_cast<unsigned char>(id));
    }
    for (size_t position = 0; position < sequences_.size(); ++position) {
        sequences_[position].AppendToBuffer(image, static_cast<unsigned char>(position));
    }

    versionRecord = version_record;
    writeImage.swap(image);
    writePosition = 0;
    blockLength = 0;
    blockCarry = 0;
    return startWrite();
}

uint32_t QuelvStateMachine::next_write_block_847() {
    const ContentGuard content = LockContent();
    const size_t size = writeImage.size();
    const bool extended_results = device_.get_Capability(1) != 0;
    size_t position = writePosition;
    uint32_t carry = static_cast<uint32_t>(blockCarry);
    uint32_t block = 0;
    while (position < size) {
        const size_t start = position - carry;
        const uint32_t length = record_length(writeImage, start, extended_results);
        if (length <= carry) {
            carry = 0;  // a carry that no record explains: go on from the position
            continue;
        }
        const uint32_t rest = length - carry;
        if (block + rest <= kMaxWriteBlock847) {
            position += rest;
            block += rest;
            carry = 0;
            continue;
        }
        if (block == 0) {
            // A record longer than a block goes in pieces of a whole block and a rest.
            carry += kMaxWriteBlock847;
            block = kMaxWriteBlock847;
        }
        break;
    }
    blockCarry = static_cast<int>(carry);
    return block;
}

}  // namespace QXlib
