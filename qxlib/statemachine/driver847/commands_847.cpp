// The 847 driver's commands and step graph: the request of each step, the reading of the
// answers, the step that follows, what entering a step sets up (the capabilities of the wrench
// among it), and the unlock before a wrench behind the tester is released.

#include <cstdio>
#include <ctime>
#include <string>

#include "records/QXlib_BaseDevAdapter.h"
#include "records/QXlib_Loads.h"
#include "records/QXlib_Messages.h"
#include "records/QXlib_error.h"
#include "records/StringFormat.h"
#include "statemachine/QuelvStateMachine.h"
#include "statemachine/driver847/protocol_847.h"
#include "store/ResultStore.h"
#include "wrenchlink/port/tgm_codec.h"

namespace QXlib {

namespace {

void out(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

// Steps of the 847 driver.
enum Step847 : int {
    // Values are the substate numbers kept in core_.target_substate: send_next_tgm_847 builds the
    // request for each, and next_step_847 chains them.
    kConnected = 4,
    kReadInfo = 6,
    kReadLoads = 7,
    kPing = 8,
    kReadMemory = 9,
    kBeginWrite = 10,
    kWriteBlocks = 11,
    kSetClock = 12,
    kRestart = 13,
    kLanguage = 16,
    kReadMessages = 18,
    kWriteMessages = 19,
    kActivateJoint = 20,
    kLock = 21,
    kPollingOn = 23,
    kPollingOff = 24,
    kOnline = 25,
    kReload = 26,
    kPollResult = 35,
};

// The firmware version of the device information, compared as major.minor[.patch].
struct Version {
    int major;
    int minor;
    int patch;
    // Compares major first, then minor, then patch. For example, 2.6.2 against (2,7) fails on
    // minor 6 < 7, while 3.0.0 against (2,8) passes on major 3 > 2.
    bool atLeast(int M, int m, int p = 0) const {
        if (major != M)
            return major > M;
        if (minor != m)
            return minor > m;
        return patch >= p;
    }
};

constexpr int kMainInfoFirst = 2;  // the main-information block begins at answer byte 2
// Type codes returned by device_.get_TypeCode(); they select the per-type rules in
// applyCapabilities847 and the type-22 lock query.
constexpr int kType20 = 20;
constexpr int kType22 = 22;
constexpr int kType24 = 24;
constexpr int kType96 = 96;

// The lock arguments that lock the wrench (the kinds of lock differ inside the wrench).
bool locks(unsigned char command) {
    // lockAnswer847 records arguments 1 to 3 as locked (lockState 1).
    return command >= 1 && command <= 3;
}

}  // namespace

// ---- requests ------------------------------------------------------------------------------------

bool QuelvStateMachine::send_next_tgm_847(int parameter, bool& keepLocked) {
    // keepLocked turns true only once a telegram has actually gone out. A true return without a
    // telegram happens when the write completes or when a direct wrench skips the polling lock. A
    // false return means the step has no request.
    keepLocked = false;
    tgm_buffer* tx = nullptr;
    // add does nothing while tx is null, which is the case if sendBuffer() returned null.
    auto begin = [&](uint8_t command) {
        startTelegram(command);
        tx = sendBuffer();
    };
    auto add = [&](uint8_t byte) {
        if (tx != nullptr)
            tgm_add_byte(tx, byte);
    };
    const int step = core_.target_substate;
    switch (step) {
        case kReadInfo:
            coreLog("SEND TGM in READ_INFO\n");
            // The sub id is remembered so that handle_answer_847 can tell this answer from a stale
            // information answer.
            infoSubId = cmd847::kSubMainInfo;
            begin(cmd847::kInfo);
            add(infoSubId);
            add(0x00);
            break;
        case kReadLoads:
            infoSubId = cmd847::kSubLoads;
            begin(cmd847::kInfo);
            add(infoSubId);
            add(static_cast<uint8_t>(parameter));
            break;
        case kPing:
            infoSubId = cmd847::kSubPing;
            begin(cmd847::kInfo);
            add(infoSubId);
            add(0x00);
            break;
        case kReadMemory:
            out("send_next_tgm_847 SUBS_READ_MEMORY\n");
            ReportProgress(readAddress, 0);
            begin(cmd847::kReadMemory);
            // Little-endian address: readAddress 0x1234 is sent as 0x34, then 0x12.
            add(static_cast<uint8_t>(readAddress & 0xFF));
            add(static_cast<uint8_t>(readAddress >> 8));
            break;
        case kBeginWrite:
            begin(cmd847::kBeginWrite);
            break;
        case kWriteBlocks: {
            out("send_next_tgm_847 SUBS_WRITE_DATA\n");
            ReportProgress(static_cast<int>(writePosition), static_cast<int>(writeImage.size()));
            // A zero length ends the write without a telegram. The completion callback sees
            // interruptedWriteFinished copied from tellWriteFinished_, and the flag is reset right
            // after, so it holds only during that call.
            blockLength = next_write_block_847();
            if (blockLength == 0) {
                writeInProgress = false;
                writeTaken();
                SetNextStep(kStepAskNext);
                out("SUBS_WRITE_DATA: write completed\n");
                completedRead.interruptedWriteFinished = tellWriteFinished_;
                tellWriteFinished_ = false;
                if (cb_DeviceDataComplete != nullptr) {
                    cb_DeviceDataComplete(WholeData);
                }
                completedRead.interruptedWriteFinished = false;
                return true;
            }
            // A block is cut to kMaxWriteBlock bytes at most.
            const uint32_t length =
                blockLength < cmd847::kMaxWriteBlock ? blockLength : cmd847::kMaxWriteBlock;
            begin(cmd847::kSetMemory);
            // The write position goes out low byte first, like the read address.
            add(static_cast<uint8_t>(writePosition & 0xFF));
            add(static_cast<uint8_t>((writePosition >> 8) & 0xFF));
            const ByteView block(writeImage.data() + writePosition, length);
            for (size_t i = 0; i < block.size(); ++i) add(block[i]);
            char position[80];
            std::snprintf(position, sizeof position, "KEY_SET_MEM: written_len at pos: %u at 0x%02x%02x\n",
                          static_cast<unsigned>(length), static_cast<unsigned>((writePosition >> 8) & 0xFF),
                          static_cast<unsigned>(writePosition & 0xFF));
            out(position);
            out("WRITE MEM at: " + std::to_string(writePosition) + "\n");
            const bool extended = device_.get_Capability(1) != 0;
            // The password mask is computed over the whole image and applied from offset
            // writePosition, so the block's bytes line up with their place in the image.
            out(MaskedHexDump(block, PasswordBytes847(ByteView(writeImage), extended), writePosition) + "\n");
            break;
        }
        case kSetClock: {
            // The clock goes out as four bytes, low byte first. For example, 0x01020304 is sent as
            // 04 03 02 01.
            const uint32_t now = static_cast<uint32_t>(calendarClock());
            begin(cmd847::kSetClock);
            for (int shift = 0; shift < 32; shift += 8) add(static_cast<uint8_t>(now >> shift));
            break;
        }
        case kRestart:
            begin(cmd847::kStartFirmware);
            if (cb_DeviceRestart != nullptr) {
                cb_DeviceRestart();
            }
            break;
        case kLanguage:
            begin(cmd847::kLanguage);
            add(cmd847::kAskLanguage);
            break;
        case kReadMessages:
            out("send_next_tgm_847 SUBS_READ_MSG\n");
            begin(cmd847::kGetMessages);
            break;
        case kWriteMessages: {
            std::string record;
            device_.get_Messages().AppendToBuffer(record, 0);
            begin(cmd847::kSetMessages);
            // The messages record is cut at kMaxRequestPayload bytes.
            for (size_t i = 0; i < record.size() && i < cmd847::kMaxRequestPayload; ++i) {
                add(static_cast<uint8_t>(record[i]));
            }
            out("KEY_SET_MSG: started\n");
            break;
        }
        case kActivateJoint:
            begin(cmd847::kActivateJoint);
            add(static_cast<uint8_t>(activatedJointId));
            out(std::string("KEY_ACTIVATE_JOINT sent:") + static_cast<char>(activatedJointId) + "\n");
            break;
        case kLock:
            begin(cmd847::kLock);
            add(lockCommand);
            // lockSent keeps the argument actually sent, because lockAnswer847 reads the answer
            // against it even if lockCommand has changed meanwhile.
            lockSent = lockCommand;
            lockInFlight_ = true;
            // A user lock that was only set counts as sent once its telegram is built.
            if (userLock_ == UserLock::Set) {
                userLock_ = UserLock::Sent;
            }
            out("KEY_LOCK sent with CMD: " + ByteToHex(lockCommand) + "\n");
            break;
        case kPollingOn:
        case kPollingOff:
            if (isDirectConnection(core_.device_type)) {
                // A wrench on its own cable needs no unlocking to hand out its results.
                SetNextStep(step == kPollingOn ? kPollResult : kStepAskNext);
                return true;
            }
            // Polling on unlocks the wrench so that it hands out its results; polling off locks it
            // again. The answer goes through lockAnswer847 like any lock.
            lockCommand = step == kPollingOn ? cmd847::kLockOff : cmd847::kLockOn;
            begin(cmd847::kLock);
            add(lockCommand);
            lockSent = lockCommand;
            lockInFlight_ = true;
            break;
        case kOnline:
            begin(cmd847::kOnline);
            out("KEY_ONLINE sent\n");
            break;
        case kReload:
            begin(cmd847::kReload);
            break;
        case kPollResult:
            begin(cmd847::kLastResult);
            break;
        default:
            coreLog("be silent\n");
            return false;
    }
    sendTelegram();
    keepLocked = true;
    return true;
}

// ---- answers -------------------------------------------------------------------------------------

bool QuelvStateMachine::handle_answer_847(int substate) {
    const tgm_buffer* rx = receiveBuffer();
    const uint8_t command = tgm_command(rx);
    const uint8_t last = lastCommand();
    const size_t length_byte = tgm_length(rx);
    // The length byte counts the command byte, so the payload is one shorter. For example, a
    // length of 5 gives 4 payload bytes, and 0 gives none.
    const ByteView payload(tgm_payload(rx), length_byte > 0 ? length_byte - 1 : 0);
    // Bytes the wrench did not send read as 0.
    auto byte = [&](size_t i) -> unsigned char { return i < payload.size() ? payload[i] : 0; };

    auto unexpected = [&]() {
        coreLog(
            ("Unerwartete Antwort - sent: " + std::to_string(last) + " received: " + std::to_string(command))
                .c_str());
        // An unexpected answer counts as handled only in substates above 3.
        return substate > 3;
    };

    if (command == cmd847::kInfo) {
        const unsigned char sub = byte(0);
        if (last != cmd847::kInfo) {
            // A keep-alive's answer: its request is not recorded as the last command.
            const bool handled = unexpected();
            // A stray ping answer is always accepted; other information answers out of turn fall
            // back to the substate rule.
            return sub == cmd847::kSubPing ? true : handled;
        }
        if (sub != infoSubId) {
            // The information answer carries the sub id it was asked with: this one answers an
            // earlier request (a keep-alive, the main information sent again), not the one
            // outstanding.
            core_.drop_answer = true;
            return true;
        }
        if (sub == cmd847::kSubMainInfo) {
            out("SUBKENN_MAIN_INFO:\n");
            // The main information starts at payload byte 2; bytes past the payload read as 0.
            for (size_t i = 0; i < kMainInformationSize; ++i) {
                main_information_[i] = byte(kMainInfoFirst + i);
            }
            SetNextStep(kStepAskNext);
            if (cb_TransferAboutToStart != nullptr)
                cb_TransferAboutToStart();
            if (cb_TransferKind != nullptr)
                cb_TransferKind(1);
            return true;
        }
        if (sub == cmd847::kSubLoads) {
            out("SUBKENN_BELASTUNGEN:\n");
            // Loads start at payload byte 2, and a payload of two bytes or fewer gives an empty
            // view.
            const ByteView loads(payload.size() > 2 ? payload.data() + 2 : nullptr,
                                 payload.size() > 2 ? payload.size() - 2 : 0);
            device_.get_Loads() = QXlib_Loads(device_, loads);
            SetNextStep(kStepAskNext);
            return true;
        }
        // The ping's answer: the step stays, so the ping repeats.
        if (relockAfterRestart) {
            relockAfterRestart = false;
            if (device_.get_TypeCode() == kType22) {
                SetLock(0);
            }
        }
        return true;
    }
    if (command != last) {
        return unexpected();
    }

    switch (command) {
        case cmd847::kBeginWrite:
        case cmd847::kReload:
            SetNextStep(kStepAskNext);
            break;
        case cmd847::kReadMemory:
            ReportProgress(readAddress, 0);
            if (length_byte != 0) {
                const std::vector<bool> secret = PasswordBytes847(payload, device_.get_Capability(1) != 0);
                out(MaskedHexDump(payload, secret, 0) + "\n--------------------------\n");
            }
            return memoryAnswer847();
        case cmd847::kSetMemory: {
            // The position advances by blockLength before the status is checked.
            writePosition += blockLength;
            const unsigned char status = byte(0);
            // A non-zero status ends the write with writeTaken(true), reports protocol error 20
            // and moves on, so no further blocks are sent.
            if (status != 0) {
                writeInProgress = false;
                writeTaken(true);
                ReportError(QXlib_error(QXLIB_ERR_PROTOCOL, "Protokoll error:" + std::to_string(20) +
                                                                " returned:" + std::to_string(status)));
                SetNextStep(kStepAskNext);
            }
            out("KEY_SET_MEM: returned: 0x" + ByteToHex(status) + "\n");
            break;
        }
        case cmd847::kLanguage:
            // A refused language sets the target to the firmware state at kPing instead of
            // advancing the step.
            if (byte(1) == cmd847::kLanguageRefused) {
                ReportError(QXlib_error(QXLIB_ERR_PROTOCOL, "Protokoll error:" + std::to_string(21) + ":" +
                                                                std::to_string(byte(0))));
                lsm_set_target_state(&core_, LSM_STATE_FIRMWARE, kPing);
                break;
            }
            // Only an answer to kAskLanguage registers the wrench as connected and advances; any
            // other language answer keeps the step.
            if (byte(0) == cmd847::kAskLanguage) {
                const unsigned language = byte(2);
                SetNextStep(kStepAskNext);
                device_.RegisterConnected();
                ReportProgress(0, 0);
                out("get key lang:" + std::to_string(language) + "\n");
            }
            out("KEY_SET_FONT called:\n");
            break;
        case cmd847::kStartFirmware:
            // The bootloader wait ends two seconds from now.
            SetBootloaderWaitTime(std::time(nullptr) + 2);
            if (cb_DeviceRestart != nullptr)
                cb_DeviceRestart();
            break;
        case cmd847::kSetClock: {
            // A signed 32-bit offset, low byte first. For example, FF FF FF FF reads as -1 second.
            const int32_t moved = static_cast<int32_t>(
                static_cast<uint32_t>(byte(0)) | static_cast<uint32_t>(byte(1)) << 8 |
                static_cast<uint32_t>(byte(2)) << 16 | static_cast<uint32_t>(byte(3)) << 24);
            coreLog(("adjusted time by " + std::to_string(moved) + " seconds").c_str());
            SetNextStep(kStepAskNext);
            break;
        }
        case cmd847::kGetMessages:
            device_.get_Messages() = QXlib_Messages(device_, payload);
            SetNextStep(kStepAskNext);
            if (cb_MessagesRead != nullptr)
                cb_MessagesRead();
            out("KEY_GET_MSG: reurned msg_struct \n");
            break;
        case cmd847::kSetMessages:
            SetNextStep(kStepAskNext);
            out("KEY_SET_MSG: returned \n");
            break;
        case cmd847::kActivateJoint:
            out("KEY_ACTIVATE_JOINT responsed\n");
            SetNextStep(kStepAskNext);
            break;
        case cmd847::kLock:
            lockAnswer847(byte(0));
            break;
        // The online answer leaves the step where it is.
        case cmd847::kOnline:
            out("KEY_POLL handled\n");
            break;
        case cmd847::kLastResult: {
            KEY_LAST_RESULT record;
            // At most record.data.size() bytes are copied; a shorter payload leaves the rest of
            // record.data as constructed.
            for (size_t i = 0; i < payload.size() && i < record.data.size(); ++i) record.data[i] = payload[i];
            SaveLastResult(record);
            out("KEY_GET_LAST_FASTENER handled\n");
            break;
        }
        default:
            coreLog("Unbekannte Antwort\n");
            // Any other echoed command is not handled and returns false.
            return false;
    }
    return true;
}

// Each answer is one chunk at readAddress. The reading ends in one of four ways: with the empty
// chunk or a cut-off tail it stores what was read; on a failed chunk or at the top of the 16-bit
// range it stops without storing. Otherwise the address moves past the chunk.
bool QuelvStateMachine::memoryAnswer847() {
    const size_t length_byte = tgm_length(receiveBuffer());
    // A length byte of 0 or 1 means no payload bytes.
    if (length_byte <= 1) {
        // The empty chunk: the memory is read to its end.
        SetNextStep(kStepAskNext);
        out("last read data at :" + std::to_string(readAddress) + "\n");
        finishRead(&StoreResultsFromDevice_847, false);
        return true;
    }
    out("next read data at :" + std::to_string(readAddress) + "\n");
    if (!process_mem_telegram_847()) {
        out("ERROR on interpreting current mem chunk\n");
        stopReadAtRecord("ERROR on interpreting current mem chunk at address " + std::to_string(readAddress));
        return true;
    }
    // A set cutOffTail_ ends the reading like the empty chunk does, with the results stored, and
    // is cleared for the next reading.
    if (cutOffTail_) {
        cutOffTail_ = false;
        SetNextStep(kStepAskNext);
        out("last read data at :" + std::to_string(readAddress) + " (a write cut off)\n");
        finishRead(&StoreResultsFromDevice_847, false);
        return true;
    }
    // The address moves on by the payload size, length_byte - 1. For example, 0x0100 with a length
    // byte of 65 becomes 0x0140. The test keeps the sum below 0xFFFF.
    if (readAddress < 0xFFFF - length_byte) {
        readAddress = static_cast<uint16_t>(readAddress + length_byte - 1);
        return true;
    }
    // The memory did not end with its empty chunk within the 16-bit addresses: what was read
    // may be incomplete, so nothing of it is stored and the wrench keeps its results.
    StopRead(OperationEnd::ReadLimit,
             QXlib_error(QXLIB_ERR_READ_ABORT, "read stopped at the end of the address range"));
    return true;
}

// lockState 1 means locked, 2 unlocked and 0 unknown. cb_LockChanged fires only when a lock or
// unlock actually changes the state.
void QuelvStateMachine::lockAnswer847(unsigned char answer) {
    SetNextStep(kStepAskNext);
    out("KEY_LOCK responsed with: " + ByteToHex(answer) + "\n");
    // The answer confirms the telegram that was sent, whatever was asked since.
    if (locks(lockSent)) {
        if (device_.lockState != 1 && cb_LockChanged != nullptr)
            cb_LockChanged();
        device_.lockState = 1;
    } else if (lockSent == cmd847::kLockOff) {
        if (device_.lockState != 2 && cb_LockChanged != nullptr)
            cb_LockChanged();
        device_.lockState = 2;
    } else if (lockSent == cmd847::kLockQuery) {
        // A query answer of 1 means locked and 0 unlocked; any other value leaves the state
        // unknown.
        device_.lockState = answer == 1 ? 1 : answer == 0 ? 2 : 0;
    } else {
        ReportError(
            QXlib_error(QXLIB_ERR_RETCODE, Format("Warning! Not expected return code (cmd,ret):(%1,%2)",
                                                  ByteToHex(lockSent), ByteToHex(answer))));
    }
    // Runs on every answer, whatever the lock kind, after the step has been advanced.
    lockAnswered();
}

// ---- the step graph ------------------------------------------------------------------------------

std::pair<int, int> QuelvStateMachine::next_step_847(int step) {
    // The state passes through unchanged. Steps without a rule, and a connected wrench that is not
    // online, stay at the current target substate.
    const int state = core_.state;
    const bool direct = isDirectConnection(core_.device_type);
    switch (step) {
        case kConnected:
            stepParameter = 0;
            if (!device_.IsOnline())
                return {state, core_.target_substate};
            if (direct)
                return {state, kReadInfo};
            // Behind a tester, the wrench is locked first and the address is remembered so that
            // disconnectDevice can unlock it. On a direct cable the chain is ReadInfo, ReadLoads,
            // SetClock, Language, ReadMessages, then ReadMemory and Ping.
            lockCommand = cmd847::kLockOn;
            lockedBehindTester = core_.device_address;
            return {state, kLock};
        case kReadInfo:
            stepParameter = 0;
            return {state, kReadLoads};
        case kReadLoads:
            stepParameter = 0;
            return {state, kSetClock};
        case kSetClock:
            return {state, kLanguage};
        case kLanguage:
            return {state, kReadMessages};
        case kReadMessages:
            if (device_.get_TypeCode() == kType22) {
                lockCommand = cmd847::kLockQuery;
                return {state, kLock};
            }
            return {state, kReadMemory};
        case kLock:
            // The lock leads to memory reading on a direct cable; behind a tester it leads to the
            // information read that the connect lock precedes.
            return {state, direct ? kReadMemory : kReadInfo};
        case kReadMemory:
        case kActivateJoint:
        case kPollingOff:
        case kOnline:
            return {state, kPing};
        case kReload:
            return {state, kReadInfo};
        case kBeginWrite:
            return {state, kWriteBlocks};
        // After the blocks, a pending message clear is written first. Then a full write restarts
        // the wrench, while a partial one reloads when the firmware allows it and restarts
        // otherwise.
        case kWriteBlocks:
            if (device_.get_Messages().clear_request)
                return {state, kWriteMessages};
            if (writeAll)
                return {state, kRestart};
            if (reloadWithoutRestart)
                return {state, kReload};
            return {state, kRestart};
        case kWriteMessages:
            return {state, kRestart};
        case kRestart:
            return {state, kConnected};
        case kPollingOn:
            return {state, kPollResult};
        default:
            return {state, core_.target_substate};
    }
}

void QuelvStateMachine::enter_step_847(int step) {
    switch (step) {
        case kConnected:
            applyCapabilities847();
            // Both connecting and reloading set writeAll, so the next write after either of them
            // ends in a restart.
            writeAll = true;
            break;
        case kReadInfo:
            readAddress = 0;
            break;
        case kRestart:
            // A wrench locked before its restart is relocked by the first ping answer afterwards.
            if (device_.lockState == 1)
                relockAfterRestart = true;
            break;
        case kWriteMessages:
            // Cleared on entering the step, so kWriteBlocks will not route to kWriteMessages
            // again.
            device_.get_Messages().clear_request = false;
            break;
        case kReload:
            writeAll = true;
            break;
        default:
            break;
    }
}

void QuelvStateMachine::applyCapabilities847() {
    const int T = device_.get_TypeCode();
    // Version bytes 6, 5 and 4 of the core hold major, minor and patch.
    const Version fw{core_.version[6], core_.version[5], core_.version[4]};
    device_.set_HardwareRevision(core_.hardware_version);

    // Capability 1 selects the extended record layout, which also decides the password bytes
    // masked in the memory dumps.
    const bool extended_layout = fw.major >= 2 || T == kType22 || T == kType24 || T == kType96;
    device_.set_Capability(1, extended_layout ? 1 : 0);

    bool reload = true;
    bool evaluation = true;
    // Both flags default to true. For example, type 20 at 2.1 gets neither, while at 2.2 it gets
    // both. Type 24 reloads from major 1 or from any minor of at least 9, so 0.9 qualifies.
    // Unknown types carry the evaluation only from major 2.
    switch (T) {
        case kType20:
            reload = evaluation = fw.atLeast(2, 2);
            break;
        case kType22:
            reload = fw.major >= 2 || (fw.major == 1 && fw.minor >= 1);
            break;
        case kType24:
            reload = fw.major >= 1 || fw.minor >= 9;
            break;
        case kType96:
            break;
        default:
            evaluation = fw.major >= 2;
            break;
    }
    reloadWithoutRestart = reload;
    device_.resultsCarryEvaluation = evaluation;

    auto flag = [](bool on) { return static_cast<unsigned char>(on ? 1 : 0); };
    // Per-type flags. For example, type 20 at 2.6.2 gets the option flag while 2.6.1 does not, and
    // type 22 at 1.4.3 gets it while 1.4.2 does not.
    switch (T) {
        case kType20:
            device_.set_Capability(3, flag(fw.atLeast(2, 5)));
            device_.set_Capability(4, flag(fw.atLeast(2, 5)));
            device_.set_Capability(5, flag(fw.atLeast(2, 5)));
            device_.set_OptionFlag(
                flag(fw.atLeast(2, 7) || (fw.major == 2 && fw.minor == 6 && fw.patch >= 2)));
            device_.set_Capability(8, flag(fw.atLeast(2, 8)));
            break;
        case kType22:
            device_.set_Capability(3, flag(fw.atLeast(1, 4)));
            device_.set_Capability(4, 1);
            device_.set_Capability(5, 1);
            device_.set_OptionFlag(
                flag(fw.atLeast(1, 5) || (fw.major == 1 && fw.minor == 4 && fw.patch >= 3)));
            break;
        case kType24:
            device_.set_Capability(3, 1);
            device_.set_Capability(4, 0);
            device_.set_Capability(5, 0);
            device_.set_Capability(6, flag(fw.atLeast(1, 3)));
            break;
        case kType96:
            device_.set_Capability(3, 1);
            device_.set_Capability(2, 0);
            device_.set_Capability(4, 0);
            device_.set_Capability(5, 0);
            device_.set_Capability(6, 0);
            device_.set_OptionFlag(1);
            device_.set_Capability(8, flag(fw.atLeast(1, 3)));
            break;
        default:
            device_.set_Capability(3, 0);
            device_.set_Capability(4, 0);
            device_.set_Capability(5, 0);
            device_.set_OptionFlag(1);
            break;
    }
}

// ---- release behind the tester -------------------------------------------------------------------

int QuelvStateMachine::disconnectDevice() {
    {
        // Holding the content guard keeps the lock record and the address check consistent with
        // the telegram sent under it.
        const ContentGuard content = LockContent();
        // The connection panel holds the link before it disconnects, and the hold lets the
        // wrench go: its record is empty by now. The address this connection locked still
        // tells that an 847 is there to be unlocked.
        const bool lockedHere = lockedBehindTester != 0 && lockedBehindTester == core_.device_address;
        lockedBehindTester = 0;
        if ((device_.get_ModelFamily() == 847 || lockedHere) && !isDirectConnection(core_.device_type)) {
            // The keep-alive must not interleave with this telegram.
            const bool own = acquireSendLockFor(1000);
            lockCommand = cmd847::kLockOff;
            startTelegram(cmd847::kLock);
            if (tgm_buffer* tx = sendBuffer())
                tgm_add_byte(tx, lockCommand);
            sendTelegram();
            out("KEY_LOCK sent with CMD: ff\n");
            if (own)
                releaseSendLock();
        }
    }
    // The base disconnect runs after the guard is released, and only once the unlock telegram has
    // been handed to sendTelegram.
    return StateMachine::disconnectDevice();
}

}  // namespace QXlib
