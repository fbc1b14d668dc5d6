// The 874 driver's commands and step graph: the request of each step, the reading of the
// answers (the memory segments go to the memory reader), the step that follows and what
// entering a step sets up. Writing sends only the presets, which carry the wrench's joint.

#include <algorithm>
#include <cstdio>
#include <string>

#include "records/QXlib_BaseDevAdapter.h"
#include "records/QXlib_DevicePresets.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_error.h"
#include "records/StructLayouts.h"
#include "statemachine/QuelvStateMachine.h"
#include "statemachine/driver874/protocol_874.h"
#include "statemachine/hex_dump.h"
#include "wrenchlink/port/tgm_codec.h"

namespace QXlib {

namespace {

// Flushes after every write so each dump reaches standard output at once instead of waiting in the
// stdio buffer.
void out(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

// Offsets of the main-information block the 874 fills from its information answer.
constexpr size_t kMainInfoSerial = 4;
// handle_answer_874 fills these two limits from the nominal torque of the information answer. The
// upper limit is the nominal torque and the lower one a tenth of it, by integer division: 50000
// gives 5000.
constexpr size_t kMainInfoLowerLimit = 8;
constexpr size_t kMainInfoUpperLimit = 12;
// The lower range limit is a tenth of the nominal torque.
constexpr uint32_t kLowerLimitDivisor = 10;
// The payload byte of the hardware answer that holds the hardware version.
constexpr size_t kHardwareVersionByte = 3;

// The password of the presets struct: four BCD digits in two bytes.
constexpr size_t kPasswordAt = 6;
// PasswordBytes874 marks bytes 6 and 7 of the presets struct secret, so every dump of the presets
// prints them as "**".
constexpr size_t kPasswordWidth = 2;

// The wrench's refusals of a presets write, by answer code 1..13.
constexpr const char* kPresetsRefusals[] = {
    "874 preset err: msoll zu klein",         "874 preset err: msoll zu groß",
    "874 preset err: msoll falsche Teilung",  "874 preset err: tollp zu groß",
    "874 preset err: tollp falsche Teilung",  "874 preset err: tollm zu groß",
    "874 preset err: tollm falsche Teilung",  "874 preset err: pw nicht in BCD Format",
    "874 preset err: id nicht in BCD Format", "874 preset err: stichmass zu klein",
    "874 preset err: stichmass zu groß",      "874 preset err: einheit ungültig",
    "874 preset err: Telegramm zu kurz",
};
// The count comes from the array itself (13 texts). presetsWritten874 looks up code c as entry
// c-1, so code 5 reads "tollp falsche Teilung".
constexpr int kPresetsRefusalCount = static_cast<int>(sizeof kPresetsRefusals / sizeof kPresetsRefusals[0]);

}  // namespace

// A function-local static gives one state for the whole process, built on first use. The answer
// handler and the memory reader both share it, and enter_step_874 resets it each time the memory
// step is entered.
DriverState874& driverState874() {
    static DriverState874 state;
    return state;
}

// The mask has the size of the presets struct. It is used when dumping both the presets sent and
// the presets answer, each at offset 0.
std::vector<bool> PasswordBytes874() {
    std::vector<bool> secret(presets874::kSize, false);
    MarkSecret(secret, kPasswordAt, kPasswordWidth);
    return secret;
}

// ---- requests ------------------------------------------------------------------------------------

bool QuelvStateMachine::send_next_tgm_874(int /*stepParameter*/, bool& keepLocked) {
    // keepLocked stays false unless a telegram really goes out; it is set true only after
    // sendTelegram.
    keepLocked = false;
    DriverState874& state = driverState874();
    // tx stays null until begin runs, so add drops any byte given before a telegram is started.
    tgm_buffer* tx = nullptr;
    auto begin = [&](uint8_t command) {
        startTelegram(command);
        tx = sendBuffer();
    };
    auto add = [&](uint8_t byte) {
        if (tx != nullptr)
            tgm_add_byte(tx, byte);
    };
    switch (core_.target_substate) {
        case step874::kReadInfo:
            coreLog("SEND TGM in READ_INFO\n");
            begin(cmd874::kReadInfo);
            break;
        case step874::kPing:
            begin(cmd874::kPing);
            break;
        case step874::kReadMemory:
            // -1 means the memory size has not been asked yet (enter_step_874 sets it). So the
            // first request of the memory step asks the size, and every later one asks the current
            // segment.
            if (state.remainingSize == -1) {
                begin(cmd874::kMemorySize);
            } else {
                coreLog(("SEND TGM in READ MEM SEG at index:" + std::to_string(state.segmentNumber) + "\n")
                            .c_str());
                begin(cmd874::kReadSegment);
                // The segment number goes low byte first: segment 0x1A3 is sent as 0xA3, 0x01.
                add(static_cast<uint8_t>(state.segmentNumber & 0xFF));
                add(static_cast<uint8_t>(state.segmentNumber >> 8));
            }
            break;
        case step874::kErase:
            coreLog("SEND TGM in ERASE MEM\n");
            begin(cmd874::kEraseMemory);
            break;
        case step874::kSetClock: {
            // The clock value is the seconds counted from the wrench's epoch, cut to 32 bits. The
            // loop sends it low byte first, at shifts 0, 8, 16 and 24.
            const uint32_t now = static_cast<uint32_t>(calendarClock() - image874::kClockEpoch);
            begin(cmd874::kSetClock);
            for (int shift = 0; shift < 32; shift += 8) add(static_cast<uint8_t>(now >> shift));
            break;
        }
        case step874::kReadHardware:
            coreLog("SEND TGM in READ_HW\n");
            begin(cmd874::kReadHardware);
            break;
        case step874::kReadPresets:
            coreLog("SEND TGM in READ_PRESETS\n");
            begin(cmd874::kReadPresets);
            break;
        case step874::kWritePresets: {
            coreLog("SEND TGM in SET PRESETS\n");
            // As the write built them before its erase: the wrench keeps one joint setting, in its
            // presets, the last of the list.
            const ByteView bytes(writePresets);
            begin(cmd874::kSetPresets);
            for (size_t i = 0; i < bytes.size(); ++i) add(bytes[i]);
            // Dumps the telegram's presets with the two password bytes shown as "**".
            out(MaskedHexDump(bytes, PasswordBytes874(), 0) + "\n");
            break;
        }
        case step874::kCapabilities:
            coreLog("SEND TGM in CAPABILITIES\n");
            begin(cmd874::kCapabilities);
            break;
        // Any other step sends nothing and reports false, with keepLocked left false.
        default:
            coreLog("be silent\n");
            return false;
    }
    sendTelegram();
    keepLocked = true;
    return true;
}

// ---- answers -------------------------------------------------------------------------------------

bool QuelvStateMachine::handle_answer_874(int /*substate*/) {
    const tgm_buffer* rx = receiveBuffer();
    const uint8_t command = tgm_command(rx);
    const size_t length_byte = tgm_length(rx);
    // The payload is taken as the length byte less one. A length byte of 0 gives an empty view
    // instead of an underflowing size.
    const ByteView payload(tgm_payload(rx), length_byte > 0 ? length_byte - 1 : 0);
    // Bytes the wrench did not send read as 0.
    auto byte = [&](size_t i) -> unsigned char { return i < payload.size() ? payload[i] : 0; };
    // Reads four bytes, lowest first, through byte(), so a short payload is padded with zeros. The
    // bytes 0x50 0xC3 0x00 0x00 give 50000.
    auto u32 = [&](size_t i) {
        return static_cast<uint32_t>(byte(i)) | static_cast<uint32_t>(byte(i + 1)) << 8 |
               static_cast<uint32_t>(byte(i + 2)) << 16 | static_cast<uint32_t>(byte(i + 3)) << 24;
    };
    DriverState874& state = driverState874();

    // Every answer but the ping is dumped. Only the presets answer has its password bytes masked.
    if (command != cmd874::kPing) {
        const std::vector<bool> secret =
            command == cmd874::kReadPresets ? PasswordBytes874() : std::vector<bool>();
        out(MaskedHexDump(payload, secret, 0) + "\n--------------------------\n");
    }

    switch (command) {
        case cmd874::kReadInfo: {
            const uint32_t nominal = u32(0);
            PutLE32(main_information_.data() + kMainInfoSerial, core_.serial_number);
            PutLE32(main_information_.data() + kMainInfoUpperLimit, nominal);
            // Integer division by 10: a nominal torque of 2999 gives a lower limit of 299.
            PutLE32(main_information_.data() + kMainInfoLowerLimit, nominal / kLowerLimitDivisor);
            SetNextStep(kStepAskNext);
            device_.RegisterConnected();
            return true;
        }
        case cmd874::kReadHardware:
            core_.hardware_version = byte(kHardwareVersionByte);
            SetNextStep(kStepAskNext);
            return true;
        case cmd874::kCapabilities:
            // Capability 2 becomes 1 when any of the first four payload bytes is non-zero,
            // otherwise 0.
            device_.set_Capability(2, u32(0) != 0 ? 1 : 0);
            SetNextStep(kStepAskNext);
            return true;
        case cmd874::kReadPresets:
            // When presets874 fails it has already stopped the read, so the step is not advanced.
            if (presets874(payload)) {
                SetNextStep(kStepAskNext);
            }
            return true;
        case cmd874::kPing:
            // A ping answer changes no step and is not dumped.
            return true;
        case cmd874::kMemorySize:
            // The size is a three-byte little-endian count. If it is non-zero the step stays on
            // the memory read, and the next request asks segment 0.
            state.remainingSize =
                static_cast<int32_t>(static_cast<uint32_t>(byte(0)) | static_cast<uint32_t>(byte(1)) << 8 |
                                     static_cast<uint32_t>(byte(2)) << 16);
            if (state.remainingSize == 0) {
                SetNextStep(kStepAskNext);
                finishEmptyRead();  // an empty memory: a complete read of nothing
            }
            return true;
        case cmd874::kReadSegment:
            // segmentAnswer874 decides itself whether to ask the next segment, stop the read or
            // finish it.
            segmentAnswer874(payload);
            return true;
        case cmd874::kEraseMemory:
            SetNextStep(kStepAskNext);
            return true;
        case cmd874::kSetClock:
            // A zero in byte 0 means the wrench took the clock. The step moves on either way.
            coreLog(byte(0) == 0 ? "874D time adjusted\n" : "ERROR 874D time was not adjusted\n");
            SetNextStep(kStepAskNext);
            return true;
        case cmd874::kSetPresets:
            presetsWritten874(byte(0));
            return true;
        default:
            break;
    }
    // Reached only for a command byte no case handles. The false return tells the caller the
    // answer was not understood.
    coreLog("Unbekannte Antwort\n");
    return false;
}

bool QuelvStateMachine::presets874(ByteView payload) {
    try {
        // Both records are built before either is assigned. A throw from either constructor
        // therefore leaves the device's presets and direct joint as they were.
        QXlib_DevicePresets presets(device_, payload);
        QXlib_Joint direct(device_, payload, "");
        device_.get_Presets() = presets;
        device_.get_DirectJoint() = direct;
        // The wrench's settings, as a write would send them back.
        QXlib_Device held = device_;
        held.MergeDirectJoint();
        settingsRead_.clear();
        held.AppendPresetsToBuffer(settingsRead_);
        // The result is cut to the struct size, as write_sequencer_874 cuts writePresets. This
        // lets a kept write's presets and its before-state compare byte for byte with what a read
        // finds.
        settingsRead_.resize(std::min(settingsRead_.size(), presets874::kSize));
    } catch (const QXlib_error& error) {
        // Presets shorter than the struct: the read stops here rather than ask again.
        readFailure_ = error;
        stopReadAtRecord("presets cannot be read");
        return false;
    }
    return true;
}

void QuelvStateMachine::presetsWritten874(unsigned char code) {
    // The write is marked finished before any result is reported or any step is chosen.
    writeInProgress = false;
    // Taken, or refused by the wrench itself: nothing is owed to it either way.
    writeTaken(code != 0);
    // Code 0 is acceptance. Asking the next step from the write-presets step leads to the
    // information read.
    if (code == 0) {
        SetNextStep(kStepAskNext);  // everything is read again
        return;
    }
    // Codes 1 to 13 have a text that is logged and reported as a return-code error. Higher codes
    // only ask the next step.
    if (code <= kPresetsRefusalCount) {
        const std::string text = kPresetsRefusals[code - 1];
        coreLog((text + "\n").c_str());
        ReportError(QXlib_error(QXLIB_ERR_RETCODE, text));
    } else {
        SetNextStep(kStepAskNext);
    }
    // For every non-zero code this is the last step set, so the machine continues with the ping.
    SetNextStep(step874::kPing);
}

// ---- the step graph ------------------------------------------------------------------------------

std::pair<int, int> QuelvStateMachine::next_step_874(int step) {
    // Only the substate changes; the state is handed back as it is.
    const int state = core_.state;
    switch (step) {
        case step874::kConnected:
            // After connecting, the information read starts only while the device is online;
            // otherwise the current target stays.
            return {state, device_.IsOnline() ? step874::kReadInfo : core_.target_substate};
        case step874::kReadInfo:
            return {state, step874::kReadHardware};
        case step874::kReadHardware:
            return {state, step874::kCapabilities};
        case step874::kCapabilities:
            return {state, step874::kReadPresets};
        case step874::kReadPresets:
            return {state, step874::kReadMemory};
        case step874::kReadMemory:
            // Leaving the memory step restores the telegram length limit that enter_step_874
            // raised for the segment answers.
            resetMaxTelegramLength();
            return {state, step874::kSetClock};
        case step874::kSetClock:
            return {state, step874::kPing};
        case step874::kErase:
            return {state, step874::kWritePresets};
        case step874::kWritePresets:
            return {state, step874::kReadInfo};
        // Any other step, the ping included, keeps the current target substate.
        default:
            return {state, core_.target_substate};
    }
}

void QuelvStateMachine::enter_step_874(int step) {
    switch (step) {
        case step874::kConnected:
            // On connect, capability 1 and the evaluation flag are cleared, and the hardware
            // revision is taken from the version the hardware answer stored.
            device_.set_Capability(1, 0);
            device_.resultsCarryEvaluation = false;
            device_.set_HardwareRevision(core_.hardware_version);
            break;
        case step874::kReadMemory: {
            DriverState874& state = driverState874();
            // Entering the memory step starts from a clean state. The size is unasked, reading
            // begins at segment 0, the image is all 0xFF and the fill offset is 0. The telegram
            // limit is raised to fit the segment answers.
            state.remainingSize = -1;
            state.segmentNumber = 0;
            setMaxTelegramLength(image874::kSegmentTelegramLimit, image874::kSegmentTelegramLimit);
            state.image.assign(image874::kSize, 0xFF);
            state.fillOffset = 0;
            break;
        }
        default:
            break;
    }
}

}  // namespace QXlib
