#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "records/QXlib_Device.h"
#include "records/QXlib_Fastenerdata.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"
#include "wrenchlink/core/StateMachine.h"

class QXlib_error;

namespace QXlib {

// The connection with one wrench, on top of the wrench link's StateMachine. One instance exists;
// the records reach it through the process-wide pointers set at its construction (device
// tables) and by the record store.
class QuelvStateMachine : public StateMachine {
public:
    using ErrorSlot = bool (*)(const QXlib_error& error);
    using NameFilter = std::string (QuelvStateMachine::*)(const std::string& text) const;
    static constexpr size_t kMainInformationSize = 32;

    QuelvStateMachine();
    ~QuelvStateMachine() override;
    QuelvStateMachine(const QuelvStateMachine&) = delete;
    QuelvStateMachine& operator=(const QuelvStateMachine&) = delete;

    // Installs the default callbacks, builds the device tables and becomes the store's
    // current device.
    void InitCallbacks();
    // Fills the per-family dispatch maps; calling it again changes nothing.
    static void BuildFamilyMaps();

    // Hands a library error to the error slot; true means the slot took care of it and the
    // caller does not throw.
    bool ReportError(const QXlib_error& error);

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

    // The connected wrench.
    QXlib_Device& get_Device() { return device_; }
    const QXlib_Device& get_Device() const { return device_; }
    // The wrench's main information as last read (serial number at bytes 4..7, lower and
    // upper range limit at 8..11 and 12..15, little-endian).
    unsigned char* get_MainInformation() { return main_information_.data(); }
    const unsigned char* get_MainInformation() const { return main_information_.data(); }

    // ---- the image of the wrench content ----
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

    // Callback slot: a library error before it is thrown; true = handled.
    ErrorSlot cb_Error = nullptr;

    // Time base of the 847 wrench's result times (seconds).
    int timebase = 0;

private:
    static std::map<int, NameFilter>& name_filters();

    // The write state below is set by the thread that reads and writes the wrench and read
    // from the user-interface thread. Every access goes through this one lock; it is a leaf:
    // nothing is called while it is held. When the link lock of the base class exists, it is
    // the lock to take here instead.
    std::unique_lock<std::mutex> lock_write_state() const {
        return std::unique_lock<std::mutex>(write_state_mutex_);
    }
    mutable std::mutex write_state_mutex_;
    std::vector<int> joint_ids_in_use_;  // joint numbers of the write under way
    int64_t last_time_874_ = 0;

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
