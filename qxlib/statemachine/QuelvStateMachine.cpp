#include "statemachine/QuelvStateMachine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <thread>

#include "SQLerror.h"
#include "records/DeviceTables.h"
#include "records/QXlib_Messages.h"
#include "records/QXlib_error.h"
#include "store/CurrentDevice.h"
#include "store/Extensions.h"
#include "store/PendingWrite.h"
#include "store/StoreState.h"
#include "wrenchlink/core/libchannel_libserial.h"
#include "wrenchlink/port/libserial_common.h"

namespace QXlib {

namespace {

// Taken without waiting by a send decision and by the keep-alive: one exchange with the wrench
// at a time. A send decision that awaits its answer keeps it until the answer or the time-out.
// Nobody ever waits for it, so a flag does: it can also be given back by another thread than
// the one that took it (a machine that ends while its exchange is outstanding).
class SendLock {
public:
    bool try_lock() {
        bool expected = false;
        return taken_.compare_exchange_strong(expected, true, std::memory_order_acquire);
    }
    void unlock() { taken_.store(false, std::memory_order_release); }

private:
    std::atomic<bool> taken_{false};
};

SendLock g_send_lock;

std::atomic<time_t> g_bootloader_wait{0};

// Defaults of the slots nobody in the program replaces.
bool no_assembly_object(std::string&) {
    return false;
}
bool no_extended_data(const std::map<int, std::string>&) {
    return false;
}
void clock_left_zero(unsigned char*, size_t) {}
void spare_notification() {}
int spare_query() {
    return 0;
}

// Steps whose exchanges run long (writes, the 874 segments): the idle wait and the countdown
// are longer there.
bool long_step(int step) {
    return step == 10 || step == 11 || step == 33;
}

// Steps whose requests change what the wrench holds: the erase, the memory blocks, the messages
// (847) and the presets (846, 874).
bool changes_the_wrench(int step) {
    return step == 10 || step == 11 || step == 19 || step == 33;
}

// Steps in which the connection idles, repeating one request: the ping, the online poll and the
// poll of the last result (847).
bool idles(int step) {
    return step == 8 || step == 25 || step == 35;
}

// The 847's information request, and where its sub id stands: behind the telegram parameter.
constexpr uint8_t kInfoCommand847 = 0xC3;
constexpr uint8_t kInfoSubIdAt847 = 4;

// The 846 block write, which the 846 probe (its begin-write command) starts anew.
constexpr int kStepWriteBlocks = 11;

// Levels of each content lock that this thread holds.
int& held_levels(const std::recursive_mutex* mutex) {
    thread_local std::map<const std::recursive_mutex*, int> levels;
    return levels[mutex];
}

// The link's step holds the content lock around the callbacks below; they count its level, so
// that a release inside them lets go of it too.
class StepLevel {
public:
    explicit StepLevel(const std::recursive_mutex& mutex) : levels_(held_levels(&mutex)) { ++levels_; }
    StepLevel(const StepLevel&) = delete;
    StepLevel& operator=(const StepLevel&) = delete;
    ~StepLevel() { --levels_; }

private:
    int& levels_;
};

}  // namespace

QuelvStateMachine::ContentGuard::ContentGuard(std::recursive_mutex& mutex) : lock_(mutex) {
    ++held_levels(&mutex);
}

QuelvStateMachine::ContentGuard::ContentGuard(std::recursive_mutex& mutex, std::try_to_lock_t)
    : lock_(mutex, std::try_to_lock) {
    if (lock_.owns_lock()) {
        ++held_levels(&mutex);
    }
}

QuelvStateMachine::ContentGuard::~ContentGuard() {
    if (lock_.owns_lock()) {
        --held_levels(lock_.mutex());
    }
}

QuelvStateMachine::ContentRelease::ContentRelease(std::recursive_mutex& mutex)
    : mutex_(mutex), levels_(held_levels(&mutex)) {
    for (int i = 0; i < levels_; ++i) {
        mutex_.unlock();
    }
    held_levels(&mutex_) = 0;
}

QuelvStateMachine::ContentRelease::~ContentRelease() {
    for (int i = 0; i < levels_; ++i) {
        mutex_.lock();
    }
    held_levels(&mutex_) = levels_;
}

int QuelvStateMachine::HeldContentLevels() const {
    return held_levels(&linkLock());
}

std::ostream& operator<<(std::ostream& out, const std::pair<int, int>& pair) {
    return out << pair.first << "." << pair.second;
}

QuelvStateMachine::QuelvStateMachine() : StateMachine(0, 0) {
    InitCallbacks();
    BuildFamilyMaps();
    QXlib_Messages::InitTables();
}

QuelvStateMachine::~QuelvStateMachine() {
    // A machine that goes while its exchange is outstanding leaves the lock free for the next.
    {
        ContentGuard content = LockContent();
        releaseSendLock();
    }
    // The process-wide pointers never outlive the machine they point to.
    ReleaseCurrentDevice(this);
    ReleaseRegisteredStateMachine(this);
    ReleaseDeviceTablesStateMachine(this);
}

void QuelvStateMachine::InitCallbacks() {
    ContentGuard content = LockContent();
    knownTypes_.clear();
    stepParameter = 0;
    writeAll = true;
    cb_ConnectionState = nullptr;
    cb_DeviceRestart = nullptr;
    cb_ReadingProgress = nullptr;
    cb_TransferAboutToStart = nullptr;
    cb_TransferKind = nullptr;
    cb_MessagesRead = nullptr;
    cb_DeviceDataComplete = nullptr;
    cb_LockChanged = nullptr;
    cb_DefaultIteration = nullptr;
    cb_Error = nullptr;
    cb_DeviceLost = nullptr;
    cb_LastResult = nullptr;
    cb_ClockSource = clock_left_zero;
    cb_SpareNotification = spare_notification;
    cb_SpareQuery = spare_query;
    cb_SpareSlot = nullptr;
    cb_AssemblyObject = no_assembly_object;
    cb_ExtendedData = no_extended_data;
    InitDeviceTables(this);
    SetCurrentDevice(this);
}

// ---- the link's callbacks ----------------------------------------------------------------------

void QuelvStateMachine::log(const char* text) {
    std::fputs(text, stdout);
    const size_t length = std::strlen(text);
    if (length == 0 || text[length - 1] != '\n') {
        std::fputc('\n', stdout);
    }
    std::fflush(stdout);
}

void QuelvStateMachine::coreLog(const char* text) {
    if (core_.callbacks != nullptr && core_.callbacks->log != nullptr) {
        core_.callbacks->log(&core_, text);
    } else {
        log(text);
    }
}

bool QuelvStateMachine::stateReached() {
    const StepLevel level(linkLock());
    const int state = core_.state;
    if (state == lastCoreState_) {
        return false;
    }
    lastCoreState_ = state;
    // Commands given to the wrench that was connected go nowhere else, nor do the link's checks.
    queuedLocks_.clear();
    userLock_ = UserLock::None;
    lockInFlight_ = false;
    linkCheck_ = LinkCheck::None;
    resendConfirmed_ = false;
    // The wrench has just been identified, or is gone: nothing of it is left to confirm.
    confirmBeforeCommand_ = false;
    identityBeforeCommand_ = false;
    // After a write the link identifies the wrench anew, through "no device", and an 847 below
    // the firmware that keeps running restarts through its bootloader: what it reads then still
    // belongs to the read whose erase that was (the serial number tells whether the wrench is
    // the same). A port gone is a connection of its own.
    if (state != LSM_STATE_NO_DEVICE && state != LSM_STATE_FIRMWARE && state != LSM_STATE_BOOTLOADER) {
        readContinues_ = false;
    }
    if (state != LSM_STATE_FIRMWARE) {
        endCutOffOperation();
        resumeKeptWrite_ = false;
    }
    SetNextStep(kStepNone);
    resetMaxTelegramLength();
    switch (state) {
        case LSM_STATE_FIRMWARE:
            // A family without driver throws here: the state stays remembered at step 5, so the
            // link sends nothing more until the core state changes.
            device_.InitFromTypeCode(core_.device_type);
            identityConfirmedAt_ = ls_millis();
            // The 847's information answers name the sub id they were asked with.
            core_.keyed_command = connectedFamily() == 847 ? kInfoCommand847 : 0;
            core_.keyed_at = kInfoSubIdAt847;
            if (IsKnownType(core_.device_type)) {
                SetNextStep(kStepPing);
            } else {
                readUnderway_ = true;  // a connection begins with a read of the wrench
                SetNextStep(kStepConnected);
                SetNextStep(kStepAskNext);
            }
            break;
        case LSM_STATE_NO_DEVICE:
            device_.Reset();
            coreLog("disconnected\n");
            break;
        case LSM_STATE_BOOTLOADER: {
            device_.Reset();
            char text[40];
            std::snprintf(text, sizeof text, "bootloader connected (%02x)\n", core_.device_type);
            coreLog(text);
            SetBootloaderWaitTime(std::time(nullptr) + 2);
            break;
        }
        case LSM_STATE_NO_PORT:
            device_.Reset();
            coreLog("device lost\n");
            break;
        default:
            coreLog("unknown state\n");
            device_.Reset();
            break;
    }
    reportConnection(state);
    return false;
}

void QuelvStateMachine::reportConnection(int state) {
    const channel* ch = core_.chan;
    int kind = ConnectionT::KindNone;
    if (ch != nullptr) {
        switch (ch->hardware_type) {
            case HW_USB:
                kind = ConnectionT::KindUsb;
                break;
            case HW_SERIAL:
                kind = ConnectionT::KindCom;
                break;
            case HW_FTDI:
                kind = ConnectionT::KindFtdi;
                break;
            default:
                break;
        }
    }
    switch (state) {
        case LSM_STATE_NO_DEVICE:
        case LSM_STATE_FIRMWARE:
        case LSM_STATE_BOOTLOADER:
            connection_.kind = kind;
            connection_.substate = state;
            break;
        case LSM_STATE_NO_PORT:
            connection_.kind = ConnectionT::KindNone;
            connection_.substate = 0;
            break;
        default:
            connection_.kind = ConnectionT::KindNone;
            break;
    }
    if (!IsKnownType(core_.device_type) && cb_ConnectionState != nullptr) {
        cb_ConnectionState();
    }
}

bool QuelvStateMachine::sendNextTelegram() {
    const StepLevel level(linkLock());
    if (disconnectRequest.exchange(false)) {
        core_.disconnect_request = true;
        return true;
    }
    if (core_.state != LSM_STATE_FIRMWARE) {
        return false;
    }
    const int step = core_.target_substate;
    setIdleAfterSend(step);
    const auto& sendOps = familyMaps().send;
    const auto send = sendOps.find(connectedFamily());
    if (send == sendOps.end()) {
        return false;
    }
    if (mode_ == MODE_TRANSPARENT) {
        if (noAnswerCountdown_ != 0) {
            --noAnswerCountdown_;
        }
        if (noAnswerCountdown_ == 0 && cb_DeviceLost != nullptr) {
            readContinues_ = false;
            endCutOffOperation();
            resetSlot();
            cb_DeviceLost();
            releaseSendLock();
            // Nothing of a read or a write goes on into a slot that has let the wrench go: no
            // request, no progress for the window.
            if (step != kStepNone) {
                SetNextStep(kStepNone);
            }
            return true;
        }
    }
    // The machine's own outstanding exchange does not count as taken by someone else.
    if (!sendLockHeld_) {
        if (!g_send_lock.try_lock()) {
            std::fputs("MUTEX is locked, try to resend later\n", stdout);
            std::fflush(stdout);
            return true;
        }
        sendLockHeld_ = true;
    }
    idleMark_ = 0;
    if (sendLinkCheck(step)) {
        return true;  // its answer is awaited: the send lock stays held
    }
    bool keepLocked = false;
    const bool handled = (this->*(send->second))(stepParameter, keepLocked);
    if (!keepLocked) {
        releaseSendLock();
    }
    return handled;
}

bool QuelvStateMachine::handleTelegram() {
    const StepLevel level(linkLock());
    releaseSendLock();
    const auto& answerOps = familyMaps().answer;
    const auto answer = answerOps.find(connectedFamily());
    if (answer == answerOps.end()) {
        return false;
    }
    const int step = core_.target_substate;
    bool handled = true;
    if (core_.answered_kind == LSM_SEND_CHECK) {
        answerLinkCheck(step);
    } else {
        const int countdownBefore = noAnswerCountdown_;
        runStepCountdown(step);
        setIdleAfterAnswer(step);
        handled = (this->*(answer->second))(core_.substate);
        if (!handled || core_.drop_answer) {
            // An answer the family does not know comes from another wrench than the one
            // connected, and one to an earlier send answers nothing outstanding: neither keeps
            // anything alive.
            noAnswerCountdown_ = countdownBefore;
        }
    }
    if (handled && !core_.drop_answer && core_.state == LSM_STATE_FIRMWARE && lsm_awaits(&core_)) {
        // A late request was answered while the check put after it is still out (or the other
        // way round): nothing goes out before the other answer or its time-out.
        core_.keep_awaiting = true;
        setIdleAfterSend(core_.target_substate);
    }
    if ((core_.drop_answer || core_.keep_awaiting) && !sendLockHeld_ && g_send_lock.try_lock()) {
        sendLockHeld_ = true;  // the exchange still awaits its answer
    }
    return handled;
}

void QuelvStateMachine::setIdleAfterAnswer(int step) {
    switch (step) {
        case 25:
            core_.idle_counter = 20;
            break;
        case 35:
            core_.idle_counter = 100;
            break;
        case kStepPing:
            core_.idle_counter = 200;
            break;
        default:
            core_.idle_counter = 0;
            break;
    }
}

bool QuelvStateMachine::sendLinkCheck(int step) {
    if (!lsm_check_open(&core_)) {
        const bool resend = lsm_request_open(&core_, step);
        identityBeforeCommand_ = false;
        if (resend && changes_the_wrench(step) && !resendConfirmed_) {
            // Sent again only to the wrench that was read.
            linkCheck_ = LinkCheck::Identity;
            identityAfterTimeout_ = true;
        } else if (confirmBeforeCommand_) {
            // The window's command goes only to the wrench the window shows.
            confirmBeforeCommand_ = false;
            linkCheck_ = LinkCheck::Identity;
            identityAfterTimeout_ = false;
            identityBeforeCommand_ = true;
        } else if (!resend && lsm_sends_owed(&core_, step)) {
            linkCheck_ = LinkCheck::Fence;
        } else if (idles(step) && ls_millis() - identityConfirmedAt_ >= kIdentityIntervalMs) {
            linkCheck_ = LinkCheck::Identity;
            identityAfterTimeout_ = false;
        } else {
            // The request goes out: a confirmation counts for one repeat.
            resendConfirmed_ = false;
            return false;
        }
    }
    // A new check, or the open one sent again after its time-out.
    if (linkCheck_ == LinkCheck::Fence) {
        const auto& keepAliveOps = familyMaps().keepAlive;
        const auto keepAlive = keepAliveOps.find(connectedFamily());
        if (keepAlive == keepAliveOps.end()) {
            linkCheck_ = LinkCheck::None;
            lsm_forget_sends(&core_);  // nothing to fence with: what is owed is given up
            return false;
        }
        const SendKind kind(core_, LSM_SEND_CHECK);
        (this->*(keepAlive->second))();
        return true;
    }
    if (!lsm_send_identity_request(&core_)) {
        // A wrench identified by neither request: nothing to confirm it with.
        linkCheck_ = LinkCheck::None;
        resendConfirmed_ = true;
        identityConfirmedAt_ = ls_millis();
        return false;
    }
    return true;
}

void QuelvStateMachine::answerLinkCheck(int step) {
    // Nothing here refills the step's countdown: a check's answer keeps no request alive.
    if (linkCheck_ == LinkCheck::Fence) {
        // Every answer still owed before it has come or is lost.
        linkCheck_ = LinkCheck::None;
        core_.idle_counter = 0;  // the request that waited for the fence goes at once
        return;
    }
    switch (lsm_identity_answer(&core_)) {
        case LSM_IDENTITY_NO_ANSWER:
            core_.drop_answer = true;
            return;
        case LSM_IDENTITY_SAME:
            linkCheck_ = LinkCheck::None;
            identityConfirmedAt_ = ls_millis();
            if (identityBeforeCommand_) {
                identityBeforeCommand_ = false;
                core_.idle_counter = 0;  // the command goes at once
                return;
            }
            if (!identityAfterTimeout_) {
                // In place of a keep-alive.
                setIdleAfterAnswer(step);
                return;
            }
            // The wrench is the one that was read: the request may go out again.
            resendConfirmed_ = true;
            if (core_.identified_by == LSM_CMD_PROBE_846 && step == kStepWriteBlocks) {
                const int countdown = noAnswerCountdown_;
                const int noAnswer = core_.no_answer_counter;
                SetNextStep(kStepWriteBlocks);  // the probe began the 846's write anew
                noAnswerCountdown_ = countdown;
                core_.no_answer_counter = noAnswer;
            }
            core_.idle_counter = 0;
            return;
        default:
            // Another wrench, or none that knows the request: nothing more goes out for the
            // wrench that was read. Its stored results and its marks stay as they are.
            coreLog("another wrench behind the port\n");
            readContinues_ = false;
            if (identityBeforeCommand_) {
                refuseCommandForAnotherWrench();
            }
            lsm_set_state(&core_, LSM_STATE_NO_DEVICE, 0);
            core_.idle_counter = 0;
            return;
    }
}

bool QuelvStateMachine::handleTimeout() {
    const StepLevel level(linkLock());
    releaseSendLock();
    setIdleAfterSend(core_.target_substate);
    return false;
}

void QuelvStateMachine::setIdleAfterSend(int step) {
    core_.idle_counter = long_step(step) ? 4 : 1;
}

void QuelvStateMachine::runStepCountdown(int step) {
    const bool transparent = mode_ == MODE_TRANSPARENT;
    int value = 5;
    if (step == kStepNone) {
        value = 0;
    } else if (step == kStepPing) {
        value = transparent ? 5 : 3;
    } else if (long_step(step)) {
        // A write that stays unanswered is given up on a direct connection as behind the tester.
        value = 20;
    }
    core_.no_answer_counter = value;
    noAnswerCountdown_ = value;
}

bool QuelvStateMachine::TryTakeSendLock() {
    return g_send_lock.try_lock();
}

void QuelvStateMachine::GiveBackSendLock() {
    g_send_lock.unlock();
}

bool QuelvStateMachine::acquireSendLockFor(int waitMs) {
    if (sendLockHeld_) {
        return false;  // this machine's own exchange holds it
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    while (!g_send_lock.try_lock()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::yield();
    }
    sendLockHeld_ = true;
    return true;
}

void QuelvStateMachine::releaseSendLock() {
    if (sendLockHeld_) {
        sendLockHeld_ = false;
        g_send_lock.unlock();
    }
}

// ---- operations ----------------------------------------------------------------------------------

void QuelvStateMachine::KeepAlive() {
    ContentGuard content(linkLock(), std::try_to_lock);
    if (!content.owns_lock()) {
        return;  // the observer is inside the link; the next round tries again
    }
    if (!g_send_lock.try_lock()) {
        return;  // an exchange awaits its answer
    }
    if (idleMark_ == 0) {
        idleMark_ = 1;
    } else {
        const auto& keepAliveOps = familyMaps().keepAlive;
        const auto keepAlive = keepAliveOps.find(connectedFamily());
        if (keepAlive != keepAliveOps.end()) {
            const SendKind kind(core_, LSM_SEND_KEEPALIVE);
            (this->*(keepAlive->second))();
        }
        idleMark_ = 0;
    }
    g_send_lock.unlock();
}

void QuelvStateMachine::Reload() {
    const ContentGuard content = LockContent();
    readContinues_ = false;  // the user's read: it shows what it stores itself
    readUnderway_ = true;
    confirmBeforeCommand();
    SetNextStep(kStepReadAll);
}

void QuelvStateMachine::confirmBeforeCommand() {
    confirmBeforeCommand_ = true;
}

void QuelvStateMachine::refuseCommandForAnotherWrench() {
    identityBeforeCommand_ = false;
    coreLog("the command is not carried out\n");
    if (writeInProgress) {
        // A Save, or a factory reset, whose erase never went out: nothing is owed to the wrench
        // the window showed.
        writeInProgress = false;
        writeIsKept_ = false;
        if (RegisteredStateMachine() != nullptr) {
            try {
                DropPendingWrite(device_.get_SerialNumber());
            } catch (const SQLerror_base& error) {
                std::cerr << "refuseCommandForAnotherWrench: " << error << std::endl;
            }
        }
    }
    readUnderway_ = false;
    if (cb_OperationEnded != nullptr) {
        cb_OperationEnded(OperationEnd::AnotherWrench, QXlib_error());
    }
}

void QuelvStateMachine::endCutOffOperation() {
    OperationEnd end;
    if (writeInProgress) {
        // The next read of the wrench is one of its own: it tells what it stores itself. What
        // the write was to send stays kept for the wrench.
        writeInProgress = false;
        writeIsKept_ = false;
        readContinues_ = false;
        end = OperationEnd::WriteCutOff;
        coreLog("write cut off\n");
    } else if (readUnderway_) {
        end = OperationEnd::ReadCutOff;
        coreLog("read cut off\n");
    } else {
        return;
    }
    readUnderway_ = false;
    if (cb_OperationEnded != nullptr) {
        cb_OperationEnded(end, QXlib_error());
    }
}

bool QuelvStateMachine::SaveLastResult(const KEY_LAST_RESULT& record) {
    const ContentGuard content = LockContent();
    if (get_Device().get_ModelFamily() != 847) {
        throw QXlib_error(QXLIB_ERR_UNKNOWN_DEVICE,
                          "bool QXlib::QuelvStateMachine::SaveLastResult(const KEY_LAST_RESULT&)");
    }
    result_received(record);
    return true;
}

void QuelvStateMachine::ReportProgress(int value, int total) {
    if (cb_ReadingProgress != nullptr) {
        cb_ReadingProgress(this, value, total);
    }
}

bool QuelvStateMachine::ReportError(const QXlib_error& error) {
    return cb_Error != nullptr && cb_Error(error);
}

ConnectionT QuelvStateMachine::get_ConnectionState() const {
    ContentGuard content = LockContent();
    return connection_;
}

int QuelvStateMachine::LastReportedState() const {
    ContentGuard content = LockContent();
    return lastCoreState_;
}

int QuelvStateMachine::NoAnswerCountdown() const {
    ContentGuard content = LockContent();
    return noAnswerCountdown_;
}

time_t QuelvStateMachine::BootloaderWaitTime() {
    return g_bootloader_wait.load();
}

void QuelvStateMachine::SetBootloaderWaitTime(time_t time) {
    g_bootloader_wait.store(time);
}

void QuelvStateMachine::AddKnownType(int typeCode) {
    ContentGuard content = LockContent();
    if (!IsKnownType(typeCode)) {
        knownTypes_.push_back(typeCode);
    }
}

void QuelvStateMachine::ClearKnownTypes() {
    ContentGuard content = LockContent();
    knownTypes_.clear();
}

bool QuelvStateMachine::IsKnownType(int typeCode) const {
    ContentGuard content = LockContent();
    return std::find(knownTypes_.begin(), knownTypes_.end(), typeCode) != knownTypes_.end();
}

int QuelvStateMachine::connectedFamily() const {
    return device_.get_ModelFamily();
}

void QuelvStateMachine::ReloadJointDataExtensions() {
    LoadJointDataExtensions();
}

std::string QuelvStateMachine::StripNul(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c != '\0') {
            result += c;
        }
    }
    return result;
}

bool ReportLibraryError(const QXlib_error& error) {
    QuelvStateMachine* machine = DeviceTablesStateMachine();
    return machine != nullptr && machine->ReportError(error);
}

void ReportOrThrow(const QXlib_error& error) {
    if (!ReportLibraryError(error)) {
        throw error;
    }
}

}  // namespace QXlib
