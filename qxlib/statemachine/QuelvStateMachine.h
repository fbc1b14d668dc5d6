#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <ctime>
#include <deque>
#include <map>
#include <mutex>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "records/ByteView.h"
#include "records/QXlib_Device.h"
#include "records/QXlib_Fastenerdata.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"
#include "records/QXlib_error.h"
#include "statemachine/WriteOutcome.h"
#include "store/PendingWrite.h"
#include "wrenchlink/core/StateMachine.h"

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

// What a complete read stored, as its report tells it. The wrench is read again after the
// erase that follows a stored read; that pass belongs to the read: its count is the read's, and
// its new rows are those it found itself.
struct CompletedRead {
    // Results the read stored, its passes after its own erase included; -1: not told.
    int storedResults = -1;
    // Ids of the rows this pass inserted, in the order they were stored.
    std::vector<int32_t> newRows;
    // A write the wrench had not taken whole when it was lost before has now been taken.
    bool interruptedWriteFinished = false;
};

// Why an operation on the wrench ended without its complete result; the user is told which.
// A read that stops so has stored nothing and erased nothing on the wrench.
enum class OperationEnd : int {
    ReadLimit = 1,          // the wrench holds more than a read reaches (record index, address, image)
    ReadBrokenRecord = 2,   // a record that cannot be built, or a chunk that cannot be interpreted
    ReadProtocolFault = 3,  // an answer the read cannot use (wrong segment, status or length)
    ReadDatabaseError = 4,  // the results could not be stored
    // Not sent by the state machine: the window was read a wrench whose pages it does not have.
    UnsupportedDevice = 5,
    // Not sent by the state machine: WriteData refused the write before anything was sent.
    WriteRefused = 6,
    // The read's results are stored, but the write-back that erases them from the wrench was
    // refused: the wrench still holds them.
    ReadStoredNotErased = 7,
    // The wrench was lost before it had taken the whole of a write (a Save, a factory reset or the
    // write-back after a read); what was kept of it is written once the wrench is back.
    WriteCutOff = 8,
    // The wrench was lost before its read ended: nothing of the read is stored, nothing erased.
    ReadCutOff = 9,
    // The wrench behind the port is not the one a command of the window was given for: the
    // command was not carried out, and the wrench that is there is identified and read.
    AnotherWrench = 10,
};

// The device type code of a connected wrench, as the main window announces it.
enum DeviceType : int {};

// The change ManipulateSequences makes to the wrench image.
enum ManipFunction : int {
    MoveUp = 0,              // a sequence one place up
    MoveDown = 1,            // a sequence one place down
    Delete = 2,              // DeleteSequenceFromDevice
    AddSequence = 3,         // AddSequenceToDevice
    AddJoint = 4,            // a joint setting as a one-step sequence
    SequenceToDatabase = 5,  // a sequence of the wrench as a new database sequence
    JointToDatabase = 6,     // a joint setting of the wrench into the database
    UpdateVersion = 7,       // a sequence up to its newest database version
};

// Measuring ranges (lower, upper limit in N·m) by type code and Device_Type.
using TypeRangeMap = std::map<int, std::map<int, std::pair<float, float>>>;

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
    // An operation ended without its complete result: why, and the error that says where.
    using OperationEndSlot = void (*)(OperationEnd end, const QXlib_error& detail);

    // Operations a family driver adds.
    using SendOperation = bool (QuelvStateMachine::*)(int stepParameter, bool& keepLocked);
    using AnswerOperation = bool (QuelvStateMachine::*)(int substate);
    using NextStepOperation = std::pair<int, int> (QuelvStateMachine::*)(int step);
    using EnterStepOperation = void (QuelvStateMachine::*)(int step);
    using NameFilter = std::string (QuelvStateMachine::*)(const std::string& text) const;
    using KeepAliveOperation = void (QuelvStateMachine::*)();
    // Builds the family's write image and starts the write; false when it refused.
    using WriteOperation = bool (QuelvStateMachine::*)();
    // Calendar time in seconds since 1970-01-01 UTC (the time base and clock telegrams).
    using CalendarClock = int64_t (*)();

    // The content lock held for a scope. It counts the levels the thread holds, so that code
    // which must wait for another thread (the record store's prompts) can let go of all of
    // them for a while (ContentRelease).
    class ContentGuard {
    public:
        explicit ContentGuard(std::recursive_mutex& mutex);
        ContentGuard(std::recursive_mutex& mutex, std::try_to_lock_t);
        ContentGuard(const ContentGuard&) = delete;
        ContentGuard& operator=(const ContentGuard&) = delete;
        ~ContentGuard();
        bool owns_lock() const { return lock_.owns_lock(); }

    private:
        std::unique_lock<std::recursive_mutex> lock_;
    };
    // Lets go of every level of the content lock that this thread holds, for its lifetime, and
    // takes them all again at its end.
    class ContentRelease {
    public:
        explicit ContentRelease(std::recursive_mutex& mutex);
        ContentRelease(const ContentRelease&) = delete;
        ContentRelease& operator=(const ContentRelease&) = delete;
        ~ContentRelease();

    private:
        std::recursive_mutex& mutex_;
        int levels_;
    };

    static constexpr size_t kMainInformationSize = 32;
    // Steps every family knows.
    static constexpr int kStepConnected = 4;
    static constexpr int kStepNone = 5;
    static constexpr int kStepReadAll = 6;
    static constexpr int kStepPing = 8;
    static constexpr int kStepAskNext = 255;
    static constexpr int kStepWrite = 10;
    static constexpr int kStepLock = 21;
    static constexpr int kStepPollingOn = 23;
    static constexpr int kStepPollingOff = 24;
    // Limits of the wrench image.
    static constexpr size_t kMaxDeviceJoints = 250;
    static constexpr size_t kMaxDeviceSequences = 250;
    // Largest block of one 847 memory write.
    static constexpr uint32_t kMaxWriteBlock847 = 62;
    // While a connection idles, the identity of the wrench behind the port is confirmed at
    // least this often (milliseconds of the port layer's clock).
    static constexpr uint32_t kIdentityIntervalMs = 10000;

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
    // Behind the tester the 847 wrench is unlocked before it is released.
    int disconnectDevice() override;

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
    // Levels of the content lock the calling thread holds (the link's step counts as one).
    int HeldContentLevels() const;

    // The last connection report.
    ConnectionT get_ConnectionState() const;
    // The core state the last report was made for (5 before the first).
    int LastReportedState() const;
    // The transparent-mode countdown of send decisions without answer.
    int NoAnswerCountdown() const;

    // The process-wide send lock for a sender outside the machines (taken without waiting;
    // false when someone holds it), and its release.
    static bool TryTakeSendLock();
    static void GiveBackSendLock();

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
    // ---- the 847 driver ----
    // Sends the telegram of the current step; false for a step without one.
    bool send_next_tgm_847(int stepParameter, bool& keepLocked);
    // Handles the answer in the receive buffer; false lets the link's core dispatch it.
    bool handle_answer_847(int substate);
    // The step that follows `step` (the state half is the current state).
    std::pair<int, int> next_step_847(int step);
    // What entering a step sets up (capabilities, read address, write flags).
    void enter_step_847(int step);
    // Walks the records of one memory chunk (the answer in the receive buffer); false when a
    // record runs past the chunk.
    bool process_mem_telegram_847();
    // Interprets one record of wrench memory; `chunk` is the whole chunk it came in.
    bool interpret_mem_chunk_847(ByteView record, ByteView chunk);
    // Takes one polled last result; repetitions change nothing.
    void result_received(const KEY_LAST_RESULT& record);

    // ---- the 846 driver ----
    // Sends the telegram of the current step; false for a step without one.
    bool send_next_tgm_846(int stepParameter, bool& keepLocked);
    // Handles the answer in the receive buffer; false lets the link's core dispatch it.
    bool handle_answer_846(int substate);
    std::pair<int, int> next_step_846(int step);
    // What entering a step resets (identity, reading, writing).
    void enter_step_846(int step);
    // Interprets one memory record (the answer's payload, from the record id on); false when
    // it cannot be interpreted (the error slot heard why).
    bool interpret_mem_846(ByteView record);
    // ---- the 874 driver ----
    bool send_next_tgm_874(int stepParameter, bool& keepLocked);
    bool handle_answer_874(int substate);
    std::pair<int, int> next_step_874(int step);
    void enter_step_874(int step);
    // Interprets the memory image up to its fill offset; false when a record cannot be built
    // (the error slot heard why).
    bool interpret_mem_874();

    // Keep-alive telegrams of the drivers (the link tells their answers apart by the sends they answer).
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

    // ---- wrench content into the database (defined with the record store) ----
    // Stores a sequence of the image as a new undeleted database sequence, its steps' joint
    // settings found or inserted first (the image's joints take their database ids). A
    // one-step sequence takes its joint setting's identity and gets no sequence row. A name
    // used by an undeleted sequence refuses the move with code 24; failures go through the
    // error slot as "Error on moving joint to database" and are thrown unless it takes them.
    void MoveSequenceToDatabase(QXlib_Seq& sequence);
    // The same for one joint setting of the image, as a one-step sequence.
    void MoveSequenceToDatabase(QXlib_Joint& joint);
    // Fills the store ids of every sequence of the image from the database (a matching row,
    // deleted versions included; id 0 when none) without writing anything. Database errors
    // reach the caller.
    void LookUpSequencesInDatabase();

    // Whether the image holds a joint setting with this number on the wrench.
    bool JSettingOnDevice(unsigned id) const;
    // The image's joint setting with this number (code 14 when there is none).
    const QXlib_Joint& get_JSetting(unsigned id) const;
    QXlib_Joint& get_JSetting(unsigned id);

    // Whether the image holds a sequence with this number on the wrench.
    bool SequenceOnDevice(unsigned id) const;
    // The image's sequence with this number (code 15 when there is none).
    const QXlib_Seq& get_Sequence(unsigned id) const;
    QXlib_Seq& get_Sequence(unsigned id);
    // The next free joint number: the largest in the image plus 1 (1 for none).
    unsigned get_next_js_id() const;
    // Whether an ordinary (not one-step) sequence of the image uses this joint number.
    bool JointUsedBySequence(int id) const;
    // Drops results whose sequence the image does not hold and tells whether all stayed;
    // a result whose joint is not in the image throws code 14.
    bool ResultsConsistent();

    // ---- editing the image (each under the content lock) ----
    // Dispatches by kind; the record must be a QXlib_Seq, or a QXlib_Joint for kinds 4 and 6
    // (std::bad_cast otherwise). The result is the operation's result, true where it has none.
    bool ManipulateSequences(ManipFunction function, QXlib_BaseDevAdapter& record);
    // Places the sequence and its joints in the image; the caller's record is not changed.
    bool AddSequenceToDevice(QXlib_Seq& sequence);
    // Takes the sequence with the record's number out of the image.
    void DeleteSequenceFromDevice(QXlib_Seq& sequence);

    // ---- the result store's prompt ----
    // Once per read, with the assembly-object switch on and results to store: asks the slot
    // (the content lock let go meanwhile) and answers the id of the identifier it gave, 0 for
    // none.
    int AskAssemblyObject();

    // ---- writing and commands ----
    // Builds the family's write image and starts the write (code 1 for a family without one).
    // A record the wrench cannot take refuses the whole write before anything is sent: the
    // error slot hears it (thrown when not taken), and the outcome says why. The settings of a
    // type this program does not write are refused alike; only the erase after a read goes on.
    WriteOutcome WriteData(bool writeAll, WriteRequest request = WriteRequest::Settings);
    // Factory defaults of presets and direct joint, an empty image, then everything written.
    void ResetDeviceToFactoryDefaults();
    // The 847 driver writes the message states at the next write.
    void ClearMessages();
    // 0 lock, 1 unlock, anything else asks the lock state.
    void SetLock(int mode);
    // 847 online only: switches the polling of the last result; answers whether it did.
    bool ActivateResultPolling(bool on);
    // Asks the wrench for its messages.
    void ReadMessages();
    // Makes the joint with this number the wrench's active one.
    void ActivateJoint(int id);
    // Online only: the wrench goes online; answers the online flag.
    bool SetOnline();
    // Online only: the step that follows the current one.
    void Continue();
    // Whether the machine only pings.
    bool IsPinging() const;
    // One step of the link unless a bootloader asked for a pause that has not passed; then the
    // default-iteration slot once the pause lies behind.
    void DefaultIteration();

    // Reports the connection again: kind from the port, substate 0, then the slot (not for a
    // wrench type on the known-types list, as after a state change).
    void UpdateConnectionState();
    // Measuring ranges in N·m by type code and Device_Type: the connected wrench's only, or
    // those of every type code the tables know.
    TypeRangeMap get_TypeRanges(bool onlyConnected) const;
    // Byte sum of buffer[1 .. length-1]: stored in byte 0 (true), or compared with it.
    static bool TelegramChecksum(unsigned char* buffer, size_t length, bool write);

    // ---- write sequencers of the drivers ----
    bool write_sequencer_847();
    bool write_sequencer_846();
    bool write_sequencer_874();
    // Length of the next 847 memory block to write, 0 when the image is written.
    uint32_t next_write_block_847();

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
    // A read stopped: told once per read, instead of the data-complete slot.
    OperationEndSlot cb_OperationEnded = nullptr;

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
    // Results the store inserted from the last read, and the ids of their rows in order.
    int storedResultCount = 0;
    std::vector<int32_t> storedResultIds;
    // What the last complete read stored, as its report tells it.
    CompletedRead completedRead;
    // Argument of the family's send operation (e.g. the record type of a loads request).
    int stepParameter = 0;
    // The write under way writes everything.
    bool writeAll = true;
    // The memory image being written.
    std::string writeImage;
    // The presets the write under way sends (846, 874), as their command carries them.
    std::string writePresets;
    // The last live result.
    QXlib_LastResult lastResult;

    // Time base of the 847 wrench's result times (seconds).
    int timebase = 0;
    // The 847 version record: id, length, version byte, 0.
    std::array<unsigned char, 4> versionRecord{};
    // Offset in the write image of the next block, and the length of the block in flight.
    uint32_t writePosition = 0;
    uint32_t blockLength = 0;
    // Bytes of a record longer than one block that earlier blocks of this write carried.
    int blockCarry = 0;
    // A write sequencer started a write that has not ended.
    bool writeInProgress = false;
    // Argument of the next lock telegram: 1 lock, 0xFF unlock, 0 ask.
    unsigned char lockCommand = 0;
    // Argument of the lock telegram last sent: what its answer confirms.
    unsigned char lockSent = 0;
    // Address (serial number) of the 847 that this connection locked behind the tester, 0 for
    // none: Disconnect unlocks it even when the link has let the wrench go before.
    uint32_t lockedBehindTester = 0;
    // Sub id of the 847 information request being built: 0 main information, 3 loads, 0xFF ping.
    unsigned char infoSubId = 0;
    // 847 memory address of the next chunk to read.
    uint16_t readAddress = 0;
    // After a write the 847 wrench is told to reload (0x7B) and read again instead of restarting.
    bool reloadWithoutRestart = false;
    // The wrench was locked when it was restarted after a write: lock it again afterwards.
    bool relockAfterRestart = false;
    // Joint number the activation step sends.
    int activatedJointId = 0;
    // The clock of the time-base record and the clock telegrams.
    CalendarClock calendarClock = &SystemCalendarTime;

    static int64_t SystemCalendarTime();

protected:
    // The six dispatch maps, keyed by family number.
    struct FamilyMaps {
        std::map<int, SendOperation> send;
        std::map<int, AnswerOperation> answer;
        std::map<int, NextStepOperation> nextStep;
        std::map<int, EnterStepOperation> enterStep;
        std::map<int, NameFilter> nameFilter;
        std::map<int, KeepAliveOperation> keepAlive;
        std::map<int, WriteOperation> write;
    };
    static FamilyMaps& familyMaps();

private:
    int connectedFamily() const;
    // Kind of connection of the serial channel's port.
    int32_t connectionKind() const;
    // A copy of the joint in the image: the equal one's number, or a new number. -1 when the
    // image is full (reported through the error slot).
    int addJointEntry(const QXlib_Joint& joint);
    // Appends the sequence or finds an equal one; false when the image is full (reported).
    bool addSequenceEntry(QXlib_Seq& sequence);
    // Loads the sequence's joints from the database into the image; their numbers become its
    // steps. False when the image is full.
    bool placeJointsOf(QXlib_Seq& sequence);
    void swapSequences(const QXlib_Seq& sequence, bool up);
    void updateSequenceVersion(QXlib_Seq& record);
    // Kinds 5 and 6: a sequence or joint setting of the wrench into the database.
    void moveToDatabase(ManipFunction function, QXlib_BaseDevAdapter& record);
    // The write sequencers' common end: the write is kept for the wrench in the database, then
    // step 10, the transfer slots, the write marker. False when it could not be kept (refused:
    // nothing is erased that could not be written again).
    bool startWrite();
    // Keeps what the write will send in the database until the wrench has taken it.
    bool keepPendingWrite();
    // The wrench has taken the whole write (or refused it): nothing is owed to it any more.
    void writeTaken(bool refused = false);
    // At the end of a read: a write kept for this wrench that it never took whole is finished
    // by the write-back that follows the read, unless the wrench holds settings of its own.
    void checkPendingWrite();
    // Whether the settings a read found are what an interrupted write leaves: none, the start of
    // its image, or those the wrench held before it.
    bool leftByWrite(const PendingWrite& write, const std::string& found) const;
    // The 847's read stopped at a record cut off by an interrupted write: the start of what that
    // write was to send.
    bool cutOffByWrite(ByteView tail) const;
    // Starts the kept write in place of the write-back built from the read.
    bool startKeptWrite();
    // A read with nothing in the wrench's memory ends: the kept write, if any, goes out.
    void finishEmptyRead();
    // Position in the image of a sequence number (one-step numbers lose their offset).
    static size_t positionOf(int id);
    // Every entry's number is its place (one-step numbers with their offset), as the entries
    // the window adds are numbered; an 846 read numbers its one-step entries by their joints.
    bool idsArePlaces() const;
    // Writes through the core's log entry.
    void coreLog(const char* text);
    // The step countdown: the core's no-answer counter and this machine's countdown by step.
    void runStepCountdown(int step);
    // The idle counter after a handled answer of this step.
    void setIdleAfterAnswer(int step);

    // Requests the link puts between two of the family's own, whatever the family:
    // - a fence, before a request whose answer could be taken for that of a send of the same step
    //   still unanswered (the repeat of a request answered late, or the other way round): the
    //   family's keep-alive, whose answer is told apart by its command. A wrench answers in
    //   order, so once the fence is answered, every answer still owed has come or is lost.
    // - an identity check, with the request by which the wrench was identified: before a request
    //   that changes the wrench goes out again after its time-out, and at least every
    //   kIdentityIntervalMs while the connection idles. Another wrench behind the port, or none
    //   that knows the request, loses the connection; whatever answers is identified and read
    //   before anything is sent to it.
    // A late answer of the request that comes while its check is out completes it; the request
    // goes out again only when the check's answer came first.
    enum class LinkCheck { None, Fence, Identity };
    // Sends the check that is due instead of the step's request; true when one went out.
    bool sendLinkCheck(int step);
    // The answer to the check outstanding.
    void answerLinkCheck(int step);
    // The kind the link notes the owner's sends as, for one scope (a check, a keep-alive).
    class SendKind {
    public:
        SendKind(lsm_machine& core, uint8_t kind) : core_(core) { core_.send_kind = kind; }
        SendKind(const SendKind&) = delete;
        SendKind& operator=(const SendKind&) = delete;
        ~SendKind() { core_.send_kind = LSM_SEND_STEP; }

    private:
        lsm_machine& core_;
    };
    // The idle counter at a send decision and after a time-out.
    void setIdleAfterSend(int step);
    void reportConnection(int state);
    void releaseSendLock();
    // Takes the send lock for a send outside the observer's step (the machine's own outstanding
    // exchange counts as held); false when someone else kept it for the whole wait.
    bool acquireSendLockFor(int waitMs);
    // Ends the read under way without storing or erasing anything: the line goes back to
    // keep-alives and the operation-ended slot hears why, once.
    void StopRead(OperationEnd why, const QXlib_error& detail);
    // Stops the read for a record that could not be taken (readFailure_): a database error as
    // it is, any other as a read abort whose message says where.
    void stopReadAtRecord(const std::string& where);
    // The memory is read to its end: the family's store takes the results (846 and 874 check
    // them against the image first) and the data-complete slot is told; inconsistent results
    // are reported and not stored. A failure of the store itself stops the read.
    void finishRead(StoredRead (*store)(QuelvStateMachine&), bool checkConsistency);
    // A read pass ended complete having inserted these rows: its report goes to the data-complete
    // slot, and when the erase after it has started, the next pass belongs to the same read.
    void announceCompleteRead(const std::vector<int32_t>& newRows, bool eraseStarted);
    // A write sequencer's refusal: kept for WriteData's outcome, then to the error slot, except
    // for the erase after a read, whose refusal the end of that read tells.
    void refuseWrite(const QXlib_error& why);
    // Whether this program writes the connected type's settings (its results are erased anyway).
    bool settingsWritable() const;
    // 847: the capability bytes and flags derived from type code and firmware.
    void applyCapabilities847();
    // 847: the answer to the lock telegram.
    void lockAnswer847(unsigned char answer);
    // 847: the answer to a memory read.
    bool memoryAnswer847();
    // 847: presets records.
    void presets847(ByteView record);
    // 846: hardware revisions below 2 speak the older variant.
    bool olderHardware846() const;
    // 846: a record answer (payload; telegram = payload and checksum, as dumped).
    void memoryAnswer846(uint8_t command, ByteView payload, ByteView telegram);
    // Presets answers; false when they cannot be built (the read has stopped).
    bool presets846(ByteView payload, ByteView telegram);
    // 874: one memory segment, the presets read, the answer to the presets write.
    void segmentAnswer874(ByteView payload);
    bool presets874(ByteView payload);
    void presetsWritten874(unsigned char code);
    // The log line of a result read from wrench memory: time, torque, angle.
    static std::string resultLine(const QXlib_Fastenerdata& result);
    // 847: a joint record read from the wrench is looked up in the store and listed.
    void listJointFromDevice(QXlib_Joint& joint);

    // The write state below is set by the thread that reads and writes the wrench and read
    // from the user-interface thread; it is guarded by the content lock.
    std::vector<int> joint_ids_in_use_;  // joint numbers of the write under way
    // Why the memory reader could not take the last record (set before it answers false).
    QXlib_error readFailure_;
    // Why the write sequencer refused the last write (code not set: it did not refuse).
    QXlib_error writeRefusal_;
    // Who asked for the write under way.
    WriteRequest writeRequest_ = WriteRequest::Settings;
    // A read of the wrench has begun (a connection, a Reload) and not ended yet.
    bool readUnderway_ = false;
    // What the read found of the wrench's settings, in the form a kept write compares: the 847's
    // and 846's memory records but its results, the 874's presets as a write sends them.
    std::string settingsRead_;
    // The kept write that the write-back after this read sends; whether the write under way is
    // such a one; and whether its end is still to be told.
    PendingWrite keptWrite_;
    bool resumeKeptWrite_ = false;
    bool writeIsKept_ = false;
    bool tellWriteFinished_ = false;
    // The 847's memory ended in a record cut off by an interrupted write.
    bool cutOffTail_ = false;
    // The wrench went away in the middle of a write or a read: the operation ends, once, with
    // the reason that tells the user what became of it.
    void endCutOffOperation();
    // The erase after a stored read has started: the next read pass of the same wrench (this
    // serial number) belongs to that read.
    bool readContinues_ = false;
    uint32_t continuedSerial_ = 0;
    // Lock commands the user gives go out one at a time: one given while another is set or
    // unanswered waits here and goes out after that answer, in order, each once.
    std::deque<unsigned char> queuedLocks_;
    enum class UserLock { None, Set, Sent };
    UserLock userLock_ = UserLock::None;
    // A lock telegram (the user's, the connection's or the polling's) has not been answered.
    bool lockInFlight_ = false;
    void startLock(unsigned char command);
    // After a lock answer: the next queued lock goes out.
    void lockAnswered();
    int64_t last_time_874_ = 0;

    int lastCoreState_ = 5;
    ConnectionT connection_;
    int noAnswerCountdown_ = 5;
    int idleMark_ = 0;
    // The send lock is held by this machine's send decision until the answer or the time-out.
    bool sendLockHeld_ = false;
    // The kind of the check the link has out (see LinkCheck; the link's core says whether one is
    // out), and whether an identity check follows a request that got no answer.
    LinkCheck linkCheck_ = LinkCheck::None;
    bool identityAfterTimeout_ = false;
    // The identity was confirmed after the time-out of a request that changes the wrench: that
    // request may go out again, once.
    bool resendConfirmed_ = false;
    // A command of the window (Save, Reload, a lock, ...) waits for the identity of the wrench
    // behind the port to be confirmed; the identity check out is that confirmation.
    bool confirmBeforeCommand_ = false;
    bool identityBeforeCommand_ = false;
    // The window gave a command for the wrench it shows: it goes out once the wrench behind the
    // port has told its serial number again.
    void confirmBeforeCommand();
    // The wrench behind the port is another than the one the command was given for: the command
    // is not carried out, and whatever answers is identified and read.
    void refuseCommandForAnotherWrench();
    // Port clock of the last identification or confirmation of the wrench.
    uint32_t identityConfirmedAt_ = 0;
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
