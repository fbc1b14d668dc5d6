#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <ctime>
#include <map>
#include <mutex>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "records/QXlib_Device.h"
#include "records/QXlib_Fastenerdata.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"
#include "wrenchlink/core/StateMachine.h"

class QXlib_error;

// The 72-byte record that an 847 wrench answers to the last-result request.
struct KEY_LAST_RESULT {
    std::array<unsigned char, 72> data{};
};

namespace QXlib {

// What the observer reports after every iteration: the kind of port the link uses and whether a
// wrench answers. Two 32-bit integers, passed by value between threads.
struct ConnectionT {
    // Kinds of connection: a number of their own, not the link's HardwareType.
    enum Kind : int32_t { KindNone = 0, KindCom = 1, KindUsb = 2, KindFtdi = 3 };
    // 0 no wrench (or lost), 1 its firmware answers, 2 its bootloader answers.
    int32_t kind = KindNone;
    int32_t substate = 0;
};

// The part of the wrench data whose reading is complete; the drivers announce WholeData.
enum DeviceDataPart : int { WholeData = 0, DeviceData = 1, MessageData = 2, LoadData = 3 };

// The device type code of a connected wrench, as the main window announces it.
enum DeviceType : int {};

// The last live result of an 847 wrench. A new record has every number 0, an empty text and
// result 3 (none).
struct QXlib_LastResult {
    int counter = 0;
    int recordByte0 = 0;
    int recordByte1 = 0;
    uint32_t resultId = 0;
    std::string text;
    int targetTorque = 0;
    int targetAngle = 0;
    int torque = 0;
    int angle = 0;
    int unit = 0;
    int result = 3;
    int torqueTolerance1 = 0;
    int torqueTolerance2 = 0;
    int angleTolerance1 = 0;
    int angleTolerance2 = 0;
};

// Writes a pair as first "." second.
std::ostream& operator<<(std::ostream& out, const std::pair<int, int>& pair);

// The connection with one wrench, on top of the wrench link's StateMachine. One instance exists;
// the records reach it through the process-wide pointers set at its construction (device
// tables) and by the record store.
//
// Its work is organised in numbered steps, the target substates of the link's firmware state.
// What a step sends, how its answer is read and which step follows is the business of the
// family's driver, found in six process-wide maps keyed by the family number (BuildFamilyMaps).
//
// Threads: the observer steps the link (and so runs the four overrides below); the watchdog
// calls KeepAlive; the user interface reads and edits the wrench image. The image, the step,
// the device record and the write state are guarded by the link lock of the base class (the
// content lock): step() holds it, and every other thread takes it through LockContent() around
// what it reads or changes. KeepAlive only tries it. Besides, a process-wide send lock keeps
// the watchdog's keep-alive out of an exchange that awaits its answer.
class QuelvStateMachine : public StateMachine {
public:
    // Callback slots: plain functions without context; an empty slot is not called.
    using NotifySlot = void (*)();
    using ProgressSlot = void (*)(QuelvStateMachine* machine, int value, int total);
    using TransferKindSlot = void (*)(int kind);  // 1 read, 2 write
    using DataCompleteSlot = void (*)(DeviceDataPart part);
    using QuerySlot = int (*)();
    using ErrorSlot = bool (*)(const QXlib_error& error);
    using LastResultSlot = void (*)(const QXlib_LastResult& result);
    using ClockSlot = void (*)(unsigned char* block, size_t size);
    using AssemblyObjectSlot = bool (*)(std::string& identifier);
    using ExtendedDataSlot = bool (*)(const std::map<int, std::string>& values);

    // Operations a family driver adds.
    using SendOperation = bool (QuelvStateMachine::*)(int stepParameter, bool& keepLocked);
    using AnswerOperation = bool (QuelvStateMachine::*)(int substate);
    using NextStepOperation = std::pair<int, int> (QuelvStateMachine::*)(int step);
    using EnterStepOperation = void (QuelvStateMachine::*)(int step);
    using NameFilter = std::string (QuelvStateMachine::*)(const std::string& text) const;
    using KeepAliveOperation = void (QuelvStateMachine::*)();

    // The content lock held for a scope.
    using ContentGuard = std::unique_lock<std::recursive_mutex>;

    static constexpr size_t kMainInformationSize = 32;
    // Steps every family knows.
    static constexpr int kStepConnected = 4;
    static constexpr int kStepNone = 5;
    static constexpr int kStepReadAll = 6;
    static constexpr int kStepPing = 8;
    static constexpr int kStepAskNext = 255;

    QuelvStateMachine();
    ~QuelvStateMachine() override;
    QuelvStateMachine(const QuelvStateMachine&) = delete;
    QuelvStateMachine& operator=(const QuelvStateMachine&) = delete;

    // ---- overrides of the link's callbacks ----
    // Writes the text to standard output, with a line feed when it has none.
    void log(const char* text) override;
    bool stateReached() override;
    bool handleTimeout() override;
    bool handleTelegram() override;
    bool sendNextTelegram() override;

    // Empties the known-type list, resets the step parameter and the write flags, installs the
    // default callbacks, builds the device tables and becomes the store's current device.
    void InitCallbacks();
    // Fills the per-family dispatch maps; calling it again changes nothing.
    static void BuildFamilyMaps();
    // The one way the step changes; 255 asks the family which step follows the current one.
    void SetNextStep(int step);
    // Watchdog: sends the family's keep-alive telegram when nothing went out since the last call.
    void KeepAlive();
    // Reads the whole wrench again.
    void Reload();
    // Reports the connection again: kind from the open channel, no wrench status, and the
    // next core notification counts as new.
    void UpdateConnectionState();
    // Switches live-result polling of an online 847 wrench on or off; answers whether it was
    // online (otherwise nothing happens).
    bool ActivateResultPolling(bool on);
    // Hands a polled 847 last result on; other families: code 1.
    bool SaveLastResult(const KEY_LAST_RESULT& record);
    // Calls the reading-progress slot with this machine and both values.
    void ReportProgress(int value, int total);
    // Hands a library error to the error slot; true means the slot took care of it and the
    // caller does not throw.
    bool ReportError(const QXlib_error& error);

    // The content lock, for callers that read or change the wrench image, the step or the
    // device record from another thread than the observer's.
    ContentGuard LockContent() const { return ContentGuard(linkLock()); }

    // The last connection report.
    ConnectionT get_ConnectionState() const;
    // The core state the last report was made for (5 before the first).
    int LastReportedState() const;
    // The transparent-mode countdown of send decisions without answer.
    int NoAnswerCountdown() const;

    // Calendar time (seconds) until which the default iteration waits after a bootloader was
    // found.
    static time_t BootloaderWaitTime();
    static void SetBootloaderWaitTime(time_t time);

    // Type codes for which a connection only pings (nothing adds any).
    void AddKnownType(int typeCode);
    void ClearKnownTypes();
    bool IsKnownType(int typeCode) const;

    // Loads the definitions of the extended result fields from the database again.
    void ReloadJointDataExtensions();

    // The text without the characters the family's wrenches cannot show; a family without a
    // filter of its own gets every filter in ascending family order.
    std::string FilterName(int family, const std::string& text) const;

    // Names read from wrench memory may carry zero bytes.
    static std::string StripNul(const std::string& text);

    // Name filters of the drivers.
    std::string filter_name_846(const std::string& text) const;
    std::string filter_name_847(const std::string& text) const;
    // Keep-alive telegrams of the drivers.
    void keep_alive_847();
    void keep_alive_846();
    void keep_alive_874();

    // The connected wrench.
    QXlib_Device& get_Device() { return device_; }
    const QXlib_Device& get_Device() const { return device_; }
    // The wrench's main information as last read (serial number at bytes 4..7, lower and
    // upper range limit at 8..11 and 12..15, little-endian).
    unsigned char* get_MainInformation() { return main_information_.data(); }
    const unsigned char* get_MainInformation() const { return main_information_.data(); }

    // ---- the image of the wrench content (under the content lock) ----
    std::vector<QXlib_Joint>& get_Joints() { return joints_; }
    const std::vector<QXlib_Joint>& get_Joints() const { return joints_; }
    std::vector<QXlib_Seq>& get_Sequences() { return sequences_; }
    const std::vector<QXlib_Seq>& get_Sequences() const { return sequences_; }
    std::vector<QXlib_Fastenerdata>& get_Results() { return results_; }
    const std::vector<QXlib_Fastenerdata>& get_Results() const { return results_; }

    // Whether the image holds a joint setting with this number on the wrench.
    bool JSettingOnDevice(unsigned id) const;
    // The image's joint setting with this number (code 14 when there is none).
    const QXlib_Joint& get_JSetting(unsigned id) const;
    QXlib_Joint& get_JSetting(unsigned id);

    // Rebuilds the list of joint numbers being written: every joint of the image that has a
    // name or a target torque and is a step of some sequence, once, in image order.
    void RebuildJointIdsInUse();
    // The id when it is among the joint numbers being written, else -1.
    int LookupDeviceJointId(int id) const;

    // Time of the last 874 result read from this machine's wrench (0 before the first): the
    // base of the following results' relative times.
    int64_t LastTime874() const;
    void set_LastTime874(int64_t time);

    // ---- callback slots, in their order ----
    NotifySlot cb_ConnectionState = nullptr;
    NotifySlot cb_DeviceRestart = nullptr;
    ProgressSlot cb_ReadingProgress = nullptr;
    NotifySlot cb_TransferAboutToStart = nullptr;
    TransferKindSlot cb_TransferKind = nullptr;
    NotifySlot cb_MessagesRead = nullptr;
    DataCompleteSlot cb_DeviceDataComplete = nullptr;
    NotifySlot cb_LockChanged = nullptr;
    QuerySlot cb_DefaultIteration = nullptr;
    ErrorSlot cb_Error = nullptr;
    NotifySlot cb_DeviceLost = nullptr;
    LastResultSlot cb_LastResult = nullptr;
    ClockSlot cb_ClockSource = nullptr;
    NotifySlot cb_SpareNotification = nullptr;
    QuerySlot cb_SpareQuery = nullptr;
    NotifySlot cb_SpareSlot = nullptr;
    AssemblyObjectSlot cb_AssemblyObject = nullptr;
    ExtendedDataSlot cb_ExtendedData = nullptr;

    // ---- switches and counters ----
    // Set by the connection panel: the next send decision drops the wrench.
    std::atomic<bool> disconnectRequest{false};
    // After stored results the wrench is written back without them.
    bool deleteDataOnWrench = true;
    // The memory readers also take over joint settings no sequence uses.
    bool importUnusedFastenerSettings = false;
    // The store asks the assembly-object slot before it saves results.
    bool assemblyObjectEnabled = false;
    // The store asks the extended-data slot before it saves results.
    bool importDialogEnabled = false;
    // Results the store inserted from the last read.
    int storedResultCount = 0;
    // Argument of the family's send operation (e.g. the record type of a loads request).
    int stepParameter = 0;
    // The write under way writes everything.
    bool writeAll = true;
    // The memory image being written.
    std::string writeImage;
    // The last live result.
    QXlib_LastResult lastResult;

    // Time base of the 847 wrench's result times (seconds).
    int timebase = 0;

protected:
    // The six dispatch maps, keyed by family number.
    struct FamilyMaps {
        std::map<int, SendOperation> send;
        std::map<int, AnswerOperation> answer;
        std::map<int, NextStepOperation> nextStep;
        std::map<int, EnterStepOperation> enterStep;
        std::map<int, NameFilter> nameFilter;
        std::map<int, KeepAliveOperation> keepAlive;
    };
    static FamilyMaps& familyMaps();

private:
    int connectedFamily() const;
    // Writes through the core's log entry.
    void coreLog(const char* text);
    // The step countdown: the core's no-answer counter and this machine's countdown by step.
    void runStepCountdown(int step);
    // The idle counter at a send decision and after a time-out.
    void setIdleAfterSend(int step);
    void reportConnection(int state);
    void releaseSendLock();

    // The write state below is set by the thread that reads and writes the wrench and read
    // from the user-interface thread; it is guarded by the content lock.
    std::vector<int> joint_ids_in_use_;  // joint numbers of the write under way
    int64_t last_time_874_ = 0;

    int lastCoreState_ = 5;
    ConnectionT connection_;
    int noAnswerCountdown_ = 5;
    int idleMark_ = 0;
    // The send lock is held by this machine's send decision until the answer or the time-out.
    bool sendLockHeld_ = false;
    std::vector<int> knownTypes_;

    QXlib_Device device_;
    std::array<unsigned char, kMainInformationSize> main_information_{};
    std::vector<QXlib_Seq> sequences_;
    std::vector<QXlib_Fastenerdata> results_;
    std::vector<QXlib_Joint> joints_;
};

// Hands a library error to the error slot of the state machine, when one exists; true means
// the error was taken care of and is not thrown.
bool ReportLibraryError(const QXlib_error& error);
// The same for a refusal: thrown when no slot takes care of it.
void ReportOrThrow(const QXlib_error& error);

}  // namespace QXlib
