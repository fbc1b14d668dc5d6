// The 847 memory reader: the records of one memory chunk, their interpretation into the records
// the state machine holds, the conversion of the older packed layouts, and the end of a read.

#include <cstdio>
#include <cstring>
#include <string>

#include "records/QXlib_BaseDevAdapter.h"
#include "records/QXlib_DevicePresets.h"
#include "records/QXlib_Fastenerdata.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"
#include "records/QXlib_error.h"
#include "records/StringFormat.h"
#include "records/StructLayouts.h"
#include "statemachine/QuelvStateMachine.h"
#include "statemachine/driver847/protocol_847.h"
#include "store/JointStore.h"
#include "store/QXlib_StoreAdapter.h"
#include "wrenchlink/port/tgm_codec.h"

namespace QXlib {

namespace {

// Carried by the error raised both when a record overruns the chunk's payload and when a packed
// joint record is shorter than its struct.
constexpr const char kInvalidLength[] = "dgm process: invalid length.";
// Names handed to a joint built from a converted packed record (this one for joint settings, the
// next for the direct joint); set_DeviceName then gives it the name stored behind the packed
// struct.
constexpr const char kPackedJointName[] = "v1_dummy_name";
constexpr const char kPackedDirectName[] = "direct";
// The 35QK2 wrench keeps its presets in a record of its own.
constexpr int kType35QK2 = 24;
// Multiplier in hundredths, so 100 is the torque multiplier 1.00 every converted joint record
// gets.
constexpr uint16_t kMultiplierOne = 100;

// Flushes after each write so every trace line is out before the next step of the read runs.
void out(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

// Bits [first, first + count) of a byte, placed at `at` in a word.
uint32_t bits(unsigned char byte, int first, int count, int at) {
    // Example: bits(0xB4, 4, 2, 4) takes bits 4-5 of 1011 0100, which are 3, and shifts them to
    // 0x30.
    return static_cast<uint32_t>(GetBits(byte, first, count)) << at;
}

// Rounds through printf, e.g. decimals(12.3456, 3) gives "12.346".
std::string decimals(double value, int places) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    return text;
}

}  // namespace

size_t RecordLength847(ByteView record, bool extendedResults) {
    // Zero only for an empty view; both walks below pass a non-empty view, so each step advances
    // by at least 2.
    if (record.empty()) {
        return 0;
    }
    if (record[0] < cid847::kFirstCid) {
        return extendedResults ? cid847::kResultLengthExtended : cid847::kResultLength;
    }
    const size_t length = record.holds(2) ? record[1] : 0;
    if (length == 0) {
        return 2;
    }
    // A length byte of 35 occupies 36 bytes, 36 occupies 36.
    return length % 2 == 0 ? length : length + 1;
}

void ConvertJointRecordV1(const unsigned char* old, unsigned char* out) {
    namespace from = joint847packed;
    namespace to = joint847;
    // Zeroed first so every field the packed form lacks comes out 0 in the unpacked one.
    std::memset(out, 0, to::kSize);
    // A packed direct record (0x88) becomes 0x8C, any other becomes the settings id 0x8B.
    out[to::kRecordId] =
        old[from::kRecordId] == cid847::kDirect ? cid847::kDirectExt : cid847::kJointSettingsExt;
    out[to::kRecordLength] = static_cast<unsigned char>(to::kSize);
    out[to::kJointId] = old[from::kJointId];
    out[to::kAttention] = old[from::kAttention];
    std::memcpy(out + to::kTorque, old + from::kTorque, 4);
    // One 4-byte copy moves both tolerances, so they sit next to each other in both layouts.
    std::memcpy(out + to::kTolUpper, old + from::kTolUpper, 4);  // both torque tolerances
    std::memcpy(out + to::kJoiningTorque, old + from::kJoiningTorque, 4);
    std::memcpy(out + to::kAngle, old + from::kAngle, 2);
    std::memcpy(out + to::kTolUpperAngle, old + from::kTolUpperAngle, 4);  // both angle tolerances
    std::memcpy(out + to::kExtension, old + from::kExtension, 2);
    PutLE16(out + to::kMultiplier, kMultiplierOne);

    const unsigned char low = old[from::kFlags];
    const unsigned char high = old[from::kFlags + 1];
    int method = 0;
    int mode = 0;
    DecodeModeBits(low, method, mode);
    // Method word: bits 0-3 method, 4-5 torque tolerance function, 6-7 angle tolerance function,
    // 8-10 unit, 11-12 mode, 15 direct-mode flag. Method and mode are masked so larger values
    // cannot spill into neighbouring fields.
    uint32_t word = static_cast<uint32_t>(method) & 0x0F;
    word |= bits(low, 4, 2, 4);   // torque tolerance function
    word |= bits(low, 6, 2, 6);   // angle tolerance function
    word |= bits(high, 0, 3, 8);  // unit
    word |= (static_cast<uint32_t>(mode) & 0x03) << 11;
    word |= bits(high, 7, 1, 15);  // direct-mode joint
    PutLE32(out + to::kMethodBits, word);
}

void ConvertPresetsRecord40(const unsigned char* old, unsigned char* out) {
    namespace from = presets847packed;
    namespace to = presets847;
    // Zeroed first, so flag bits and fields with no source in the packed form stay 0.
    std::memset(out, 0, to::kSize);
    const uint16_t w = GetLE16(old + from::kFlagWord);
    const uint16_t f = GetLE16(old + from::kModeMask);
    auto wbit = [w](int n) { return static_cast<unsigned>((w >> n) & 1u); };

    out[to::kRecordId] = old[from::kRecordId];
    out[to::kRecordLength] = static_cast<unsigned char>(to::kSize);
    // New flags: bits 0-4 from old flag bits 0-4, bit 5 from flag-word bit 1, bit 6 from flag-word
    // bit 11, bit 7 from old flag bit 5.
    out[to::kFlags] = static_cast<unsigned char>(GetBits(old[from::kFlags], 0, 5) | (wbit(1) << 5) |
                                                 (wbit(11) << 6) | (GetBits(old[from::kFlags], 5, 1) << 7));
    // Second flags byte: bits 0-2 from flag-word bits 4, 5 and 12, bits 3-5 from the three low
    // bits of the auto tara range byte.
    out[to::kFlags2] = static_cast<unsigned char>(wbit(4) | (wbit(5) << 1) | (wbit(12) << 2) |
                                                  (GetBits(old[from::kAutoTaraRange], 0, 3) << 3));
    std::memcpy(out + to::kCalibrationDate, old + from::kCalibrationDate, 4);
    std::memcpy(out + to::kDueCount, old + from::kDueCount, 4);
    // Mask bits 0-1 stay, bits 2-12 move up to 7-17, leaving 2-6 clear. Example: f = 0x0007 gives
    // 3 | (1 << 7) = 0x83.
    const uint32_t modes = (f & 0x3u) | (static_cast<uint32_t>((f >> 2) & 0x7FFu) << 7);
    PutLE32(out + to::kModeMask, modes);
    std::memcpy(out + to::kLoadInterval, old + from::kLoadInterval, 2);
    std::memcpy(out + to::kPassword, old + from::kPassword, 4);  // both passwords
    std::memcpy(out + to::kIdent, old + from::kIdent, to::kIdentWidth);
    out[to::kAutoShutdown] = old[from::kAutoShutdown];
    // Converted records always get 0x80 here.
    out[to::kFlags3] = 0x80;
}

std::vector<bool> PasswordBytes847(ByteView memory, bool extendedResults) {
    std::vector<bool> secret(memory.size(), false);
    size_t at = 0;
    while (at < memory.size()) {
        const ByteView record(memory.data() + at, memory.size() - at);
        const size_t length = RecordLength847(record, extendedResults);
        if (record[0] == cid847::kDefaults && record.holds(2)) {
            size_t first = 0;
            // The length byte picks the password offset of the full or the packed layout; any
            // other length leaves first at 0 and marks nothing.
            if (record[1] == presets847::kSize) {
                first = presets847::kPassword;
            } else if (record[1] == presets847packed::kSize) {
                first = presets847packed::kPassword;
            }
            // Bounded by the memory size so a presets record cut off at the end marks only the
            // bytes present.
            for (size_t i = first; first != 0 && i < first + 4 && at + i < secret.size(); ++i) {
                secret[at + i] = true;
            }
        }
        at += length;
    }
    return secret;
}

bool QuelvStateMachine::process_mem_telegram_847() {
    const tgm_buffer* rx = receiveBuffer();
    const size_t length_byte = tgm_length(rx);
    // The telegram length byte counts the parameter byte as well as the payload, hence the minus
    // one.
    const size_t payload = length_byte > 0 ? length_byte - 1 : 0;
    const ByteView chunk(tgm_payload(rx), payload);
    const bool extended = device_.get_Capability(1) != 0;
    size_t at = 0;
    for (;;) {
        // Progress goes out before each record as the absolute address readAddress + at.
        ReportProgress(static_cast<int>(readAddress + at), 0);
        // Same as at >= payload: with length byte 21 the payload is 20, and the walk ends once
        // records totalling 20 bytes are used.
        if (at + 1 >= length_byte) {
            return true;
        }
        const ByteView rest(chunk.data() + at, payload - at);
        const size_t length = RecordLength847(rest, extended);
        // A record whose length runs past the chunk cannot be interpreted; unless a cut-off write
        // explains it, the read fails with readFailure_ set.
        if (at + length > payload) {
            if (cutOffByWrite(rest)) {
                // A write that never ended left this record half written: the memory ends here.
                cutOffTail_ = true;
                return true;
            }
            coreLog("dgm process: invalid length.\n");
            readFailure_ = QXlib_error(QXLIB_ERR_DGM_INVALID_LENGTH, kInvalidLength);
            ReportError(readFailure_);
            return false;
        }
        try {
            interpret_mem_chunk_847(ByteView(rest.data(), length), chunk);
        } catch (const QXlib_error& error) {
            // A record that cannot be built ends the read like a chunk that cannot be walked:
            // stored without it, the wrench would be rewritten without it.
            readFailure_ = error;
            return false;
        }
        // Only CID records are collected, raw, in settingsRead_; stored results are not. Appending
        // after a successful interpretation keeps a failing record out.
        if (rest[0] >= cid847::kFirstCid) {
            settingsRead_.append(reinterpret_cast<const char*>(rest.data()), length);
        }
        at += length;
    }
}

bool QuelvStateMachine::interpret_mem_chunk_847(ByteView record, ByteView chunk) {
    const unsigned char id = record[0];
    const size_t length_byte = record.holds(2) ? record[1] : 0;
    if (id < cid847::kFirstCid) {
        out("CID_JOINT_DATA:\n");
        const bool extended = device_.get_Capability(1) != 0;
        // The whole chunk is dumped with the password bytes of any presets record masked.
        out(MaskedHexDump(chunk, PasswordBytes847(chunk, extended), 0) + "\n");
        QXlib_Fastenerdata result(device_, record, QXlib_Joint());
        // Logs the time, torque from thousandths and angle from tenths: max_torque 12345 and
        // max_angle 905 print as 12.345 and 90.5.
        coreLog((std::to_string(result.time) + ": " + decimals(result.max_torque * 0.001, 3) + ", " +
                 decimals(result.max_angle * 0.1, 1) + "\n")
                    .c_str());
        results_.push_back(result);
        return true;
    }
    switch (id) {
        case cid847::kDeleted:
            out("CID_DELETED:\n");
            break;
        case cid847::kJointSettingsDeprecated:
            out("CID_JOINT_SETTINGS_DEPRIACTED: depriacated\n");
            break;
        case cid847::kSaveStruct:
            out("CID_SAVE_STRUCT: ignored\n");
            break;
        case cid847::kSequence:
            out("CID_SEQUENCE:\n");
            {
                QXlib_Seq sequence(device_, record);
                // Sequences without any joint id are dropped.
                if (!sequence.device_joint_ids.empty()) {
                    sequences_.push_back(sequence);
                    out("push back seqeunce \n");
                }
            }
            break;
        case cid847::kTimebase:
            out("CID_TIMEBASE:\n");
            // Timebase is the 32-bit little-endian word after id and length; a record shorter than
            // 6 bytes leaves the previous value.
            if (record.holds(cid847::kTimebaseLength)) {
                timebase = static_cast<int>(GetLE32(record.data() + 2));
            }
            break;
        case cid847::kVersion:
            out("CID_VERSION:\n");
            if (record.holds(cid847::kVersionLength)) {
                // A record shorter than kVersionLength leaves versionRecord as it was.
                std::memcpy(versionRecord.data(), record.data(), versionRecord.size());
            }
            break;
        case cid847::kDefaults:
            out("CID_DEFAULTS:\n");
            presets847(record);
            break;
        case cid847::kJointSettings:
        case cid847::kDirect: {
            const bool direct = id == cid847::kDirect;
            out(direct ? "CID_DIREKT:\n" : "CID_JOINT_SETTINGS:\n");
            if (!record.holds(joint847packed::kSize)) {
                // Thrown rather than reported, so process_mem_telegram_847 ends the read instead
                // of going on without this joint.
                throw QXlib_error(QXLIB_ERR_DGM_INVALID_LENGTH, kInvalidLength);
            }
            unsigned char converted[joint847::kSize];
            ConvertJointRecordV1(record.data(), converted);
            QXlib_Joint joint(device_, ByteView(converted, sizeof converted),
                              direct ? kPackedDirectName : kPackedJointName);
            // The name follows the packed struct up to the length byte, perhaps with NUL bytes.
            const size_t name_end = std::min(length_byte, record.size());
            const std::string name =
                name_end > joint847packed::kSize
                    ? std::string(reinterpret_cast<const char*>(record.data()) + joint847packed::kSize,
                                  name_end - joint847packed::kSize)
                    : std::string();
            if (direct) {
                // The direct joint replaces the device's one and is not listed; settings joints go
                // through listJointFromDevice.
                device_.get_DirectJoint() = joint;
                device_.get_DirectJoint().set_DeviceName(StripNul(name));
            } else {
                joint.set_DeviceName(StripNul(name));
                listJointFromDevice(joint);
            }
            break;
        }
        case cid847::kJointSettingsExt: {
            out("CID_JOINT_SETTINGS_EXT:\n");
            QXlib_Joint joint(device_, record, "");
            listJointFromDevice(joint);
            break;
        }
        case cid847::kDirectExt:
            out("CID_DIREKT_EXT:\n");
            device_.get_DirectJoint() = QXlib_Joint(device_, record, "");
            break;
        case cid847::kDefaults35QK2:
            out("CID_DEFAULTS_35QK2:\n");
            device_.get_Presets() = QXlib_DevicePresets(device_, record);
            // loads_counted is refreshed from the current load counter whenever presets are
            // replaced, as in presets847.
            device_.get_Presets().loads_counted = static_cast<uint32_t>(device_.get_Loads().load_counter);
            break;
        default: {
            const std::string text = Format("unknown mem chunk %1 of length %2", std::to_string(id),
                                            static_cast<unsigned>(length_byte));
            coreLog(text.c_str());
            // Unknown ids are reported, yet the walk goes on since true is still returned.
            ReportError(QXlib_error(QXLIB_ERR_UNKNOWN_MEM_CHUNK, text));
            break;
        }
    }
    return true;
}

void QuelvStateMachine::presets847(ByteView record) {
    // The 35QK2 takes its presets only from its own record, so a kDefaults record is ignored for
    // it.
    if (device_.get_TypeCode() == kType35QK2) {
        return;
    }
    const size_t n = record.holds(2) ? record[1] : 0;
    const size_t s = QXlib_DevicePresets::DevStructSize(device_);
    // Accepted when the length byte equals the device's struct size, or, for devices without
    // capability 1, when it is the packed 40-byte form, converted first.
    if (n == s) {
        device_.get_Presets() = QXlib_DevicePresets(device_, record);
    } else if (device_.get_Capability(1) == 0 && n == cid847::kPackedPresetsLength &&
               record.holds(cid847::kPackedPresetsLength)) {
        unsigned char converted[presets847::kSize];
        ConvertPresetsRecord40(record.data(), converted);
        device_.get_Presets() = QXlib_DevicePresets(device_, ByteView(converted, sizeof converted));
    } else {
        out("847family Presets size mismatch " + std::to_string(n) + "!=" + std::to_string(s) + "\n");
        // On a size mismatch the presets and loads_counted stay as they were.
        return;
    }
    device_.get_Presets().loads_counted = static_cast<uint32_t>(device_.get_Loads().load_counter);
}

void QuelvStateMachine::listJointFromDevice(QXlib_Joint& joint) {
    // The value returned is split by PackedRowId and PackedBaseId into the store adapter's id and
    // base_id.
    const int64_t found = FindOrInsertJoint(joint, !importUnusedFastenerSettings, false);
    QXlib_JointStoreAdapter& store = joint.get_StoreAdapter();
    store.id = PackedRowId(found);
    store.base_id = PackedBaseId(found);
    ReadJointVersionInfo(store);
    // Pushed after the store ids are set, so the copy in joints_ carries them.
    joints_.push_back(joint);
}

}  // namespace QXlib
