// The 846 driver's commands and step graph: the request of each step, the reading of the
// answers (the memory records go to the memory reader), the step that follows and what
// entering a step sets up. The older hardware variant asks for its firmware and reads records
// by a one-byte index; the newer one reads by a four-byte index and has a clock.

#include <cstdio>
#include <string>

#include "records/QXlib_BaseDevAdapter.h"
#include "records/QXlib_DevicePresets.h"
#include "records/QXlib_error.h"
#include "statemachine/QuelvStateMachine.h"
#include "statemachine/driver846/protocol_846.h"
#include "statemachine/hex_dump.h"
#include "store/ResultStore.h"
#include "wrenchlink/port/tgm_codec.h"

namespace QXlib {

namespace {

// Each text is flushed at once, so it reaches stdout before any later output.
void out(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

// Offsets of the main-information block the 846 fills from its information answer.
constexpr size_t kMainInfoSerial = 4;
// PutLE32 writes these limits, like the serial, as four little-endian bytes: serial at 4 to 7,
// lower limit at 8 to 11, upper limit at 12 to 15.
constexpr size_t kMainInfoLowerLimit = 8;
constexpr size_t kMainInfoUpperLimit = 12;
// The lower range limit is a twentieth of the nominal torque.
constexpr uint32_t kLowerLimitDivisor = 20;
// Firmware up to this main version puts one byte in front of its presets.
constexpr int kLastFirmwareWithPresetsSkip = 4;

// The worker password and the password, 16 bytes each.
constexpr size_t kSecondPasswordAt = 16;
// The worker password covers bytes 16 to 31 and the password covers bytes 32 to 47.
constexpr size_t kPasswordAt = 32;
constexpr size_t kPasswordWidth = 16;

}  // namespace

// A function-local static, so every caller shares one state, created on the first call: the memory
// length, both read indexes, the end flag and the block number.
DriverState846& driverState846() {
    static DriverState846 state;
    return state;
}

// One flag per byte of a presets struct; MarkSecret sets the flags for both password ranges, and
// MaskedHexDump uses the flags to hide those bytes.
std::vector<bool> PasswordBytes846(size_t structSize) {
    std::vector<bool> secret(structSize, false);
    MarkSecret(secret, kSecondPasswordAt, kPasswordWidth);
    MarkSecret(secret, kPasswordAt, kPasswordWidth);
    return secret;
}

bool QuelvStateMachine::olderHardware846() const {
    // The revision is compared as a signed char, so a revision byte of 128 or more reads as
    // negative.
    return static_cast<signed char>(device_.get_HardwareRevision()) < kNewerHardware846;
}

// ---- requests ------------------------------------------------------------------------------------

bool QuelvStateMachine::send_next_tgm_846(int /*stepParameter*/, bool& keepLocked) {
    keepLocked = false;
    DriverState846& state = driverState846();
    tgm_buffer* tx = nullptr;
    // add writes only once begin has taken the send buffer; a byte added before begin is dropped.
    auto begin = [&](uint8_t command) {
        startTelegram(command);
        tx = sendBuffer();
    };
    auto add = [&](uint8_t byte) {
        if (tx != nullptr)
            tgm_add_byte(tx, byte);
    };
    switch (core_.target_substate) {
        case step846::kConnected:
            // Nothing to ask: the link's core restarts the identification after a write.
            UpdateConnectionState();
            return false;
        case step846::kReadInfo:
            coreLog("SEND TGM in READ_INFO\n");
            begin(cmd846::kReadInfo);
            break;
        case step846::kPing:
            begin(cmd846::kPing);
            break;
        case step846::kReadMemory:
            // enter_step_846 sets the length to -1 on entering the step, so the first telegram
            // asks for the length. The length answer replaces it, and later telegrams then ask for
            // records.
            if (state.memoryLength == -1) {
                begin(cmd846::kMemoryLength);
            } else if (olderHardware846()) {
                out("KEY_READ_MEMORY at index: " + std::to_string(state.shortIndex) + "\n");
                begin(cmd846::kReadMemory);
                add(state.shortIndex);
            } else {
                out("KEY_READ_MEMORY_LONG at index: " + std::to_string(state.longIndex) + "\n");
                begin(cmd846::kReadMemoryLong);
                // The four-byte index goes least significant byte first: index 0x102 is sent as 02
                // 01 00 00.
                for (int shift = 0; shift < 32; shift += 8)
                    add(static_cast<uint8_t>(static_cast<uint32_t>(state.longIndex) >> shift));
            }
            break;
        case step846::kErase:
            begin(cmd846::kEraseMemory);
            break;
        case step846::kWriteBlocks: {
            // Right after entering the step the block number holds the begin mark, so the first
            // telegram opens the write. Its answer sets the number to 0, and later calls send
            // blocks.
            if (state.blockNumber == kBeginWriteMark846) {
                begin(cmd846::kBeginWrite);
                break;
            }
            ReportProgress(static_cast<int>(writePosition), static_cast<int>(writeImage.size()));
            // The first byte of each block names its kind; past the image end it reads as 0, which
            // matches no kind.
            const unsigned char kind =
                writePosition < writeImage.size() ? static_cast<unsigned char>(writeImage[writePosition]) : 0;
            blockLength = kind == kennung846::kJoint      ? kennung846::kJointLength
                          : kind == kennung846::kSequence ? kennung846::kSequenceLength
                                                          : 0;
            // The write ends at an unknown kind or at a block that would run past the image. For
            // example, a 10-byte image with position 4 and a block length of 8 gives 12 > 10, so
            // the write ends. Nothing is sent then.
            if (blockLength == 0 || writePosition + blockLength > writeImage.size()) {
                blockLength = 0;
                writeInProgress = false;
                writeTaken();
                SetNextStep(kStepAskNext);
                out("SUBS_WRITE_DATA: write completed\n");
                return true;
            }
            // Only the low byte is sent, so block 256 goes out as number 0.
            const uint8_t number = static_cast<uint8_t>(state.blockNumber & 0xFF);
            begin(cmd846::kSetMemory);
            add(number);
            const ByteView block(writeImage.data() + writePosition, blockLength);
            for (size_t i = 0; i < block.size(); ++i) add(block[i]);
            char head[80];
            std::snprintf(head, sizeof head, "KEY_SET_MEM: written_len at index: %u at 0x%02x",
                          static_cast<unsigned>(blockLength), static_cast<unsigned>(number));
            out(std::string(head) + MaskedHexDump(block, {}, 0) + "\n");
            break;
        }
        case step846::kSetClock: {
            // The clock value is cut to 32 bits and sent least significant byte first.
            const uint32_t now = static_cast<uint32_t>(calendarClock());
            begin(cmd846::kSetClock);
            for (int shift = 0; shift < 32; shift += 8) add(static_cast<uint8_t>(now >> shift));
            break;
        }
        case step846::kReadFirmware:
            coreLog("SEND TGM in READ_FW\n");
            begin(cmd846::kReadFirmware);
            break;
        case step846::kReadPresets:
            begin(cmd846::kReadPresets);
            break;
        case step846::kWritePresets: {
            // As the write built them before its erase.
            const ByteView bytes(writePresets);
            begin(cmd846::kSetPresets);
            for (size_t i = 0; i < bytes.size(); ++i) add(bytes[i]);
            // The dump masks the password bytes 16 to 47.
            out("KEY_SET_PRESETS with len: " + std::to_string(bytes.size()) +
                MaskedHexDump(bytes, PasswordBytes846(bytes.size()), 0) + "\n");
            break;
        }
        default:
            coreLog("be silent\n");
            return false;
    }
    // Sent: the link stays locked until the answer arrives.
    sendTelegram();
    keepLocked = true;
    return true;
}

// ---- answers -------------------------------------------------------------------------------------

bool QuelvStateMachine::handle_answer_846(int /*substate*/) {
    const tgm_buffer* rx = receiveBuffer();
    const uint8_t command = tgm_command(rx);
    const size_t length_byte = tgm_length(rx);
    // The length byte counts the payload plus the checksum, so the payload is one byte shorter; a
    // length of 0 gives an empty payload.
    const ByteView payload(tgm_payload(rx), length_byte > 0 ? length_byte - 1 : 0);
    // Payload and checksum byte, as the dumps show them.
    const ByteView telegram(tgm_payload(rx), length_byte);
    // Bytes the wrench did not send read as 0.
    auto byte = [&](size_t i) -> unsigned char { return i < payload.size() ? payload[i] : 0; };
    // Four payload bytes, least significant first, with missing bytes read as 0.
    auto u32 = [&](size_t i) {
        return static_cast<uint32_t>(byte(i)) | static_cast<uint32_t>(byte(i + 1)) << 8 |
               static_cast<uint32_t>(byte(i + 2)) << 16 | static_cast<uint32_t>(byte(i + 3)) << 24;
    };
    DriverState846& state = driverState846();

    switch (command) {
        case cmd846::kReadInfo: {
            // The nominal torque fills both range limits. A nominal of 50 gives an upper limit of
            // 50000 and a lower limit of 2500. The products are 32-bit unsigned, so a nominal
            // above 4294967 wraps.
            const uint32_t nominal = u32(0);
            PutLE32(main_information_.data() + kMainInfoSerial, core_.serial_number);
            PutLE32(main_information_.data() + kMainInfoUpperLimit, nominal * 1000u);
            PutLE32(main_information_.data() + kMainInfoLowerLimit, nominal * 1000u / kLowerLimitDivisor);
            SetNextStep(kStepAskNext);
            // Registered only after the main information holds the serial and both limits.
            device_.RegisterConnected();
            return true;
        }
        case cmd846::kReadFirmware:
            // Fourth byte, major, minor, patch.
            core_.version[7] = byte(0);
            // version[6] gets the major, which enter_step_846 copies into the firmware main
            // version that presets846 checks.
            core_.version[6] = byte(1);
            core_.version[5] = byte(2);
            core_.version[4] = byte(3);
            SetNextStep(kStepAskNext);
            return true;
        case cmd846::kPing:
            // No next step is set, so the ping step stays.
            return true;
        case cmd846::kMemoryLength:
            // Read as signed: a length with its top bit set counts as negative, and so as empty.
            // Otherwise the step stays, and the next send asks for records because the length is
            // no longer -1.
            state.memoryLength = static_cast<int32_t>(u32(0));
            out(MaskedHexDump(telegram, {}, 0) + "\nMEMLEN: " + std::to_string(state.memoryLength) + "\n");
            if (state.memoryLength < 1) {
                // An empty memory (erased and not written yet, or never used): a complete read of
                // nothing, with nothing to store or erase.
                SetNextStep(kStepAskNext);
                finishEmptyRead();
            }
            return true;
        case cmd846::kReadMemory:
        case cmd846::kReadMemoryLong:
            // The memory reader handles the records of both index widths.
            memoryAnswer846(command, payload, telegram);
            return true;
        case cmd846::kEraseMemory:
            // The results are gone from the wrench: none of a stored read can be read again.
            ForgetUnerasedRead(device_.get_SerialNumber());
            SetNextStep(kStepAskNext);
            return true;
        case cmd846::kSetPresets:
            SetNextStep(kStepAskNext);
            return true;
        case cmd846::kBeginWrite:
            // Below the connected step it answers the link's own probe.
            if (core_.target_substate <= step846::kConnected) {
                break;
            }
            // From here the next send takes the first block instead of opening the write.
            state.blockNumber = 0;
            return true;
        case cmd846::kSetMemory:
            out("KEY_SET_MEM - index: " + std::to_string(state.blockNumber) + "\n");
            // The position moves on only after the wrench confirms a block. The step stays, and
            // send_next_tgm_846 finds the end of the write.
            writePosition += blockLength;
            ++state.blockNumber;
            return true;
        case cmd846::kSetClock:
            // The answer's first four bytes are read as a signed number of seconds.
            out("adjusted time by " + std::to_string(static_cast<int32_t>(u32(0))) + " seconds\n");
            SetNextStep(kStepAskNext);
            return true;
        case cmd846::kReadPresets:
            // When the presets cannot be parsed, no next step is set, because presets846 has
            // already stopped the read.
            if (presets846(payload, telegram)) {
                SetNextStep(kStepAskNext);
            }
            return true;
        default:
            break;
    }
    coreLog("Unbekannte Antwort\n");
    return false;
}

bool QuelvStateMachine::presets846(ByteView payload, ByteView telegram) {
    // The firmware main version comes from version[6] on entering the connected step.
    const size_t skip = device_.get_FirmwareMainVersion() <= kLastFirmwareWithPresetsSkip ? 1 : 0;
    out("READ PRESETS\n");
    // If the skip is not smaller than the size, the view is empty and starts at the end.
    const ByteView dumped(telegram.data() + (telegram.size() > skip ? skip : telegram.size()),
                          telegram.size() > skip ? telegram.size() - skip : 0);
    // The mask is sized to the device's presets struct, not to the dump.
    out(MaskedHexDump(dumped, PasswordBytes846(QXlib_DevicePresets::DevStructSize(device_)), 0) + "\n");
    const ByteView presets(payload.data() + (payload.size() > skip ? skip : payload.size()),
                           payload.size() > skip ? payload.size() - skip : 0);
    try {
        device_.get_Presets() = QXlib_DevicePresets(device_, presets);
    } catch (const QXlib_error& error) {
        // Presets shorter than the struct: the read stops here rather than ask again.
        readFailure_ = error;
        stopReadAtRecord("presets cannot be read");
        return false;
    }
    // The direct joint takes its unit and extension from the presets just read.
    device_.get_DirectJoint().unit = device_.get_Presets().unit;
    device_.get_DirectJoint().extension = device_.get_Presets().extension;
    return true;
}

// ---- the step graph ------------------------------------------------------------------------------

std::pair<int, int> QuelvStateMachine::next_step_846(int step) {
    const int state = core_.state;
    const bool older = olderHardware846();
    switch (step) {
        case step846::kConnected:
            // An offline device goes nowhere and keeps its target step.
            return {state, device_.IsOnline() ? step846::kReadInfo : core_.target_substate};
        case step846::kReadInfo:
            return {state, older ? step846::kReadFirmware : step846::kReadPresets};
        case step846::kReadFirmware:
            return {state, step846::kReadPresets};
        case step846::kReadPresets:
            return {state, step846::kReadMemory};
        case step846::kReadMemory:
            return {state, older ? step846::kPing : step846::kSetClock};
        case step846::kSetClock:
            return {state, step846::kPing};
        case step846::kErase:
            return {state, step846::kWritePresets};
        case step846::kWritePresets:
            return {state, step846::kWriteBlocks};
        case step846::kWriteBlocks:
            return {state, step846::kConnected};
        default:
            // Any other step, ping included, keeps the current target.
            return {state, core_.target_substate};
    }
}

// Sets up the driver state on entering a step, before send_next_tgm_846 builds that step's first
// telegram.
void QuelvStateMachine::enter_step_846(int step) {
    DriverState846& state = driverState846();
    switch (step) {
        case step846::kConnected:
            device_.set_Capability(1, 0);
            device_.resultsCarryEvaluation = false;
            // olderHardware846 reads this revision.
            device_.set_HardwareRevision(core_.hardware_version);
            device_.set_FirmwareMainVersion(core_.version[6]);
            break;
        case step846::kReadMemory:
            // A length of -1 marks it unknown; the index and end-of-memory reset start the read
            // from the first record.
            state.memoryLength = -1;
            state.shortIndex = 0;
            state.longIndex = 0;
            state.endOfMemory = false;
            break;
        case step846::kWriteBlocks:
            // The begin mark makes the first send of the write open it; the position and length
            // reset start at the image's first byte.
            state.blockNumber = kBeginWriteMark846;
            writePosition = 0;
            blockLength = 0;
            break;
        default:
            break;
    }
}

}  // namespace QXlib
