// The state machine's image of the wrench content: lookups by the numbers on the wrench, the
// edits the user interface makes through ManipulateSequences, and the commands that start a
// write or set a step. Everything here takes the content lock, so the user-interface thread
// never meets a half-changed image while the observer steps the machine.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <typeinfo>
#include <vector>

#include "records/DeviceTables.h"
#include "records/QXlib_error.h"
#include "records/StringFormat.h"
#include "records/Translate.h"
#include "statemachine/QuelvStateMachine.h"
#include "store/JointStore.h"
#include "store/QXlib_StoreAdapter.h"
#include "store/SequenceStore.h"
#include "wrenchlink/core/libchannel_libserial.h"

namespace QXlib {

namespace {

// Codes without a name in the error table.
constexpr int kErrSequenceNotFound = 15;
// Thrown at the end of ManipulateSequences, reached only when the function value matches none of
// the cases in its switch.
constexpr int kErrUnknownManipulation = 17;

// Each signature text is passed as the second argument of a QXlib_error thrown by that method, so
// the error names the method it came from.
constexpr const char kSequenceOnDeviceSignature[] =
    "bool QXlib::QuelvStateMachine::SequenceOnDevice(unsigned int) const";
constexpr const char kGetSequenceSignature[] =
    "const QXlib::QXlib_Seq& QXlib::QuelvStateMachine::get_Sequence(unsigned int) const";
constexpr const char kNextJointIdSignature[] =
    "unsigned int QXlib::QuelvStateMachine::get_next_js_id() const";
constexpr const char kAddSequenceSignature[] =
    "bool QXlib::QuelvStateMachine::AddSequenceToDevice(QXlib::QXlib_Seq&)";
constexpr const char kDeleteSequenceSignature[] =
    "void QXlib::QuelvStateMachine::DeleteSequenceFromDevice(QXlib::QXlib_Seq&)";
constexpr const char kManipulateSignature[] =
    "void QXlib::QuelvStateMachine::ManipulateSequences(ManipFunction, QXlib::QXlib_BaseDevAdapter&)";
constexpr const char kWriteDataSignature[] = "void QXlib::QuelvStateMachine::WriteData(bool)";

// Passed through Translate first; Format then puts the maximum count in place of %1, so the
// translated text keeps its own wording around the number.
constexpr const char kJointsExceeded[] =
    "The number of different joints on device exceeded.\n\nMaximum allowed joints on device:'%1'\n";
constexpr const char kSequencesExceeded[] =
    "The sequence number on device exceeded.\n\nMaximum allowed sequences on device:'%1'\n";
constexpr const char kSingleSequenceExceeded[] = "The sequence number on device exceeded.";
// Format puts the wrench's type code in place of %1; WriteData uses this when the settings of that
// type cannot be written.
constexpr const char kSettingsNotWritable[] = "The settings of a wrench of type %1 cannot be written here.";

// Wrenches of these type codes hold a single sequence.
bool single_sequence_type(int type_code) {
    // AddSequenceToDevice refuses a second sequence on a wrench whose type code passes this test.
    return type_code == 24 || type_code == 3;
}

// The lookups below throw QXLIB_ERR_UNKNOWN_DEVICE for any other family, but only once the
// searched list is non-empty.
bool family_with_driver(int family) {
    return family == 846 || family == 847 || family == 874;
}

// Equal in what the wrench stores. Angle values count only where the method measures the
// angle or fixing detection uses it; otherwise two joints that differ in them are one joint on
// the wrench.
bool same_on_wrench(const QXlib_Joint& a, const QXlib_Joint& b) {
    // addJointEntry uses this to give a new joint the number of an equal one already placed,
    // instead of adding a second entry.
    const bool same =
        a.name == b.name && a.torque == b.torque && a.attention == b.attention &&
        a.extension == b.extension && a.tolerance_fun == b.tolerance_fun &&
        a.tolerance_fun_angle == b.tolerance_fun_angle && a.unit == b.unit && a.method == b.method &&
        a.mode == b.mode && a.tol_upper == b.tol_upper && a.tol_lower == b.tol_lower &&
        a.torque_multiplier == b.torque_multiplier && a.fixing_detection == b.fixing_detection &&
        a.fix_detection_torque == b.fix_detection_torque && a.fix_detection_angle == b.fix_detection_angle;
    if (!same) {
        return false;
    }
    // The method test reads only a's method, which the comparison above has already found equal to
    // b's. Example: two joints with method 1 and no fixing detection, one at angle 30 and one at
    // 45, compare equal and share one joint number.
    const bool angle_counts = a.method == 2 || a.method == 3 || a.method == 4 || a.fixing_detection;
    if (!angle_counts) {
        return true;
    }
    return a.angle == b.angle && a.tol_upper_angle == b.tol_upper_angle &&
           a.tol_lower_angle == b.tol_lower_angle && a.joining_torque == b.joining_torque;
}

// The newest version of a stored sequence: the group's undeleted row, or the row itself when
// its group has none left. The ids of its steps become its steps until the joints are placed.
QXlib_Seq newest_stored_version(const QXlib_Seq& sequence) {
    // ReadVersionInfo fills current_id; a current_id of 0 means the group has no undeleted row
    // left, so the row's own id is loaded. The base device and device_seq_id are copied over so
    // the loaded version keeps the place number of the one it replaces.
    QXlib_SeqStoreAdapter identity = sequence.get_StoreAdapter();
    identity.ReadVersionInfo(false);
    QXlib_Seq newest =
        LoadSequence(QXlib_StoreAdapter(identity.current_id != 0 ? identity.current_id : identity.id));
    newest.AssignBaseDevice(sequence);
    newest.device_seq_id = sequence.device_seq_id;
    return newest;
}

}  // namespace

// Seconds since the epoch, as std::time gives them.
int64_t QuelvStateMachine::SystemCalendarTime() {
    return static_cast<int64_t>(std::time(nullptr));
}

// ---- lookups -------------------------------------------------------------------------------------

bool QuelvStateMachine::JSettingOnDevice(unsigned id) const {
    const ContentGuard content = LockContent();
    // The empty check comes before the family check, so a wrench of an unknown family with no
    // joints answers false instead of throwing.
    if (joints_.empty()) {
        return false;
    }
    if (!family_with_driver(device_.get_ModelFamily())) {
        throw QXlib_error(QXLIB_ERR_UNKNOWN_DEVICE,
                          "bool QXlib::QuelvStateMachine::JSettingOnDevice(unsigned int) const");
    }
    return std::any_of(joints_.begin(), joints_.end(), [id](const QXlib_Joint& joint) {
        return static_cast<unsigned>(joint.device_joint_id) == id;
    });
}

const QXlib_Joint& QuelvStateMachine::get_JSetting(unsigned id) const {
    const ContentGuard content = LockContent();
    // The presence check guarantees that the find_if below finds an entry, so its result is never
    // end. The content lock held here is taken again inside JSettingOnDevice.
    if (!JSettingOnDevice(id)) {
        throw QXlib_error(
            QXLIB_ASSERT_JSETTINGS_NOTFOUND,
            "const QXlib::QXlib_Joint& QXlib::QuelvStateMachine::get_JSetting(unsigned int) const");
    }
    return *std::find_if(joints_.begin(), joints_.end(), [id](const QXlib_Joint& joint) {
        return static_cast<unsigned>(joint.device_joint_id) == id;
    });
}

QXlib_Joint& QuelvStateMachine::get_JSetting(unsigned id) {
    // The non-const overload reuses the const lookup; the const_cast is sound because it is called
    // on a non-const object.
    return const_cast<QXlib_Joint&>(static_cast<const QuelvStateMachine&>(*this).get_JSetting(id));
}

bool QuelvStateMachine::SequenceOnDevice(unsigned id) const {
    const ContentGuard content = LockContent();
    if (sequences_.empty()) {
        return false;
    }
    if (!family_with_driver(device_.get_ModelFamily())) {
        throw QXlib_error(QXLIB_ERR_UNKNOWN_DEVICE, kSequenceOnDeviceSignature);
    }
    return std::any_of(sequences_.begin(), sequences_.end(), [id](const QXlib_Seq& sequence) {
        return static_cast<unsigned>(sequence.device_seq_id) == id;
    });
}

size_t QuelvStateMachine::positionOf(int id) {
    // Numbers at or above kOneStepIdBase belong to one-step entries; removing that offset gives
    // the place they stand for, and other numbers are their own place. Example: kOneStepIdBase + 2
    // and 2 both give place 2.
    return static_cast<size_t>(id >= QXlib_Seq::kOneStepIdBase ? id - QXlib_Seq::kOneStepIdBase : id);
}

const QXlib_Seq& QuelvStateMachine::get_Sequence(unsigned id) const {
    const ContentGuard content = LockContent();
    if (!SequenceOnDevice(id)) {
        throw QXlib_error(kErrSequenceNotFound, kGetSequenceSignature);
    }
    // On an 847 the numbers are the positions.
    const size_t position = positionOf(static_cast<int>(id));
    // Fast path on an 847: index directly when the entry at that place carries the number;
    // otherwise the linear search below, which cannot miss because SequenceOnDevice has just found
    // the number.
    if (device_.get_ModelFamily() == 847 && position < sequences_.size() &&
        static_cast<unsigned>(sequences_[position].device_seq_id) == id) {
        return sequences_[position];
    }
    return *std::find_if(sequences_.begin(), sequences_.end(), [id](const QXlib_Seq& sequence) {
        return static_cast<unsigned>(sequence.device_seq_id) == id;
    });
}

QXlib_Seq& QuelvStateMachine::get_Sequence(unsigned id) {
    return const_cast<QXlib_Seq&>(static_cast<const QuelvStateMachine&>(*this).get_Sequence(id));
}

unsigned QuelvStateMachine::get_next_js_id() const {
    const ContentGuard content = LockContent();
    if (!family_with_driver(device_.get_ModelFamily())) {
        throw QXlib_error(QXLIB_ERR_UNKNOWN_DEVICE, kNextJointIdSignature);
    }
    // One above the largest joint number, or 1 with no joints; the result can lie above
    // kMaxDeviceJoints, which addJointEntry handles.
    unsigned largest = 0;
    for (const QXlib_Joint& joint : joints_) {
        largest = std::max(largest, static_cast<unsigned>(joint.device_joint_id));
    }
    return largest + 1;
}

bool QuelvStateMachine::JointUsedBySequence(int id) const {
    const ContentGuard content = LockContent();
    // Only multi-step sequences count, so a one-step entry does not make its own joint used.
    return std::any_of(sequences_.begin(), sequences_.end(), [id](const QXlib_Seq& sequence) {
        return !sequence.one_step &&
               std::find(sequence.device_joint_ids.begin(), sequence.device_joint_ids.end(), id) !=
                   sequence.device_joint_ids.end();
    });
}

// Drops each result whose sequence is no longer in the image, except results of direct joints and
// results whose sequence number is 0 or below. Only the low 8 bits of the sequence number are
// looked up, so 0x103 is checked as sequence 3. A result naming a joint that is not in the image
// makes get_JSetting throw QXLIB_ASSERT_JSETTINGS_NOTFOUND. Returns false if anything was dropped.
bool QuelvStateMachine::ResultsConsistent() {
    const ContentGuard content = LockContent();
    bool all_stayed = true;
    bool removed = true;
    while (removed) {
        removed = false;
        for (auto result = results_.begin(); result != results_.end(); ++result) {
            const QXlib_Joint& joint = get_JSetting(static_cast<unsigned>(result->device_joint_id));
            if (joint.is_direct || result->device_seq_id <= 0 ||
                SequenceOnDevice(static_cast<unsigned>(result->device_seq_id & 0xFF))) {
                continue;
            }
            // erase invalidates the loop's iterator, so the scan ends here and the while loop
            // starts it again from the beginning until a whole pass removes nothing.
            results_.erase(result);
            all_stayed = false;
            removed = true;
            break;
        }
    }
    return all_stayed;
}

void QuelvStateMachine::RebuildJointIdsInUse() {
    const ContentGuard content = LockContent();
    std::vector<int> ids;
    for (const QXlib_Joint& joint : joints_) {
        // A joint with no name and no positive torque is a blank entry and never counts as in use.
        if (joint.name.empty() && joint.torque <= 0) {
            continue;
        }
        const int id = joint.device_joint_id;
        // Unlike JointUsedBySequence, one-step entries count here too.
        const bool used = std::any_of(sequences_.begin(), sequences_.end(), [id](const QXlib_Seq& seq) {
            return std::find(seq.device_joint_ids.begin(), seq.device_joint_ids.end(), id) !=
                   seq.device_joint_ids.end();
        });
        if (used && std::find(ids.begin(), ids.end(), id) == ids.end()) {
            ids.push_back(id);
        }
    }
    // The list is built apart and swapped in whole, so LookupDeviceJointId only ever sees a
    // finished list.
    joint_ids_in_use_.swap(ids);
}

int QuelvStateMachine::LookupDeviceJointId(int id) const {
    const ContentGuard content = LockContent();
    const std::vector<int>& ids = joint_ids_in_use_;
    // Returns the number itself when some sequence uses it, or -1 otherwise.
    return std::find(ids.begin(), ids.end(), id) != ids.end() ? id : -1;
}

int64_t QuelvStateMachine::LastTime874() const {
    const ContentGuard content = LockContent();
    // Read and written under the content lock, like the image itself.
    return last_time_874_;
}

void QuelvStateMachine::set_LastTime874(int64_t time) {
    const ContentGuard content = LockContent();
    last_time_874_ = time;
}

// ---- editing the image ---------------------------------------------------------------------------

int QuelvStateMachine::addJointEntry(const QXlib_Joint& joint) {
    // An equal joint already on the wrench is reused, so two sequences with the same step share
    // one joint number.
    for (const QXlib_Joint& placed : joints_) {
        if (same_on_wrench(placed, joint)) {
            return placed.device_joint_id;
        }
    }
    // When the table is full the error goes out through cb_Error only if one is set; -1 is
    // returned either way, and placeJointsOf passes the failure up.
    if (joints_.size() >= kMaxDeviceJoints) {
        if (cb_Error != nullptr) {
            ReportError(
                QXlib_error(QXLIB_ERR_DEVICE_DATA_EXCEEDED,
                            Format(Translate(kJointsExceeded), static_cast<unsigned>(kMaxDeviceJoints))));
        }
        return -1;
    }
    unsigned id = get_next_js_id();
    if (id > kMaxDeviceJoints) {
        // Numbers read from the wrench may leave the top taken while lower ones are free; a
        // number above the joint range would be refused by the wrench (or wrap to 0).
        id = 1;
        // Since there are fewer entries than kMaxDeviceJoints, some number from 1 to
        // kMaxDeviceJoints is free, so this search stops within the joint range.
        while (JSettingOnDevice(id)) {
            ++id;
        }
    }
    // The caller's joint is copied, so its own device_joint_id stays as it was.
    QXlib_Joint entry = joint;
    entry.device_joint_id = static_cast<int>(id);
    joints_.push_back(entry);
    return static_cast<int>(id);
}

bool QuelvStateMachine::addSequenceEntry(QXlib_Seq& sequence) {
    for (const QXlib_Seq& placed : sequences_) {
        // A sequence with the same name and the same joint numbers is already placed: the caller's
        // record takes its number and no entry is added.
        if (placed.seq_name == sequence.seq_name && placed.device_joint_ids == sequence.device_joint_ids) {
            sequence.device_seq_id = placed.device_seq_id;
            return true;
        }
    }
    if (sequences_.size() >= kMaxDeviceSequences) {
        if (cb_Error != nullptr) {
            ReportError(QXlib_error(
                QXLIB_ERR_DEVICE_DATA_EXCEEDED,
                Format(Translate(kSequencesExceeded), static_cast<unsigned>(kMaxDeviceSequences))));
        }
        return false;
    }
    // The number of the new place; numbers the wrench gave (an 846's one-step entries carry
    // their joint's number) need not be places, and one of them may be that number already:
    // then the lowest number no entry has.
    const int base = sequence.one_step ? QXlib_Seq::kOneStepIdBase : 0;
    // Example: three multi-step entries numbered 0, 3 and 4; the new one would be 3, which is
    // taken, so the search from 0 gives 1.
    int id = static_cast<int>(sequences_.size()) + base;
    const auto taken = [this](int candidate) {
        return std::any_of(sequences_.begin(), sequences_.end(), [candidate](const QXlib_Seq& placed) {
            return placed.device_seq_id == candidate;
        });
    };
    if (taken(id)) {
        id = base;
        while (taken(id)) {
            ++id;
        }
    }
    sequence.device_seq_id = id;
    sequences_.push_back(sequence);
    return true;
}

bool QuelvStateMachine::placeJointsOf(QXlib_Seq& sequence) {
    // Each stored joint is loaded by its stored id and placed or reused; the sequence's steps
    // become the wrench numbers in the stored order. The first joint that cannot be placed ends it
    // with false.
    std::vector<int> steps;
    for (int32_t stored_id : sequence.get_StoreAdapter().joint_ids) {
        QXlib_Joint joint = LoadJoint(QXlib_StoreAdapter(stored_id));
        joint.AssignBaseDevice(device_);
        const int id = addJointEntry(joint);
        if (id < 0) {
            return false;
        }
        steps.push_back(id);
    }
    sequence.device_joint_ids = steps;
    return true;
}

bool QuelvStateMachine::AddSequenceToDevice(QXlib_Seq& sequence) {
    const ContentGuard content = LockContent();
    // Works on a copy, so the caller's sequence is not changed, not even its device_seq_id. A
    // one-step entry is used as it is; any other is replaced by its newest stored version.
    QXlib_Seq copy = sequence.one_step ? sequence : newest_stored_version(sequence);
    int max_steps = 0;
    if (!copy.Supported(device_, max_steps)) {
        return false;
    }
    // Without an error callback the refusal is thrown; with one it is reported and false is
    // returned.
    if (single_sequence_type(device_.get_TypeCode()) && !sequences_.empty()) {
        if (cb_Error == nullptr) {
            throw QXlib_error(QXLIB_ERR_DEVICE_DATA_EXCEEDED, kAddSequenceSignature);
        }
        ReportError(QXlib_error(QXLIB_ERR_DEVICE_DATA_EXCEEDED, Translate(kSingleSequenceExceeded)));
        return false;
    }
    // Cleared so placeJointsOf builds the step list afresh from the stored joint ids.
    copy.device_joint_ids.clear();
    if (!placeJointsOf(copy)) {
        throw QXlib_error(QXLIB_ERR_DEVICE_DATA_EXCEEDED, kAddSequenceSignature);
    }
    // An 846 runs a joint of a sequence on its own anyway: the one-step entry is not written.
    if (device_.get_ModelFamily() == 846 && copy.one_step && !copy.device_joint_ids.empty() &&
        JointUsedBySequence(copy.device_joint_ids.front())) {
        return false;
    }
    copy.AssignBaseDevice(device_);
    // addSequenceEntry only fails when the sequence table is full, and that failure is thrown
    // here.
    if (!addSequenceEntry(copy)) {
        throw QXlib_error(QXLIB_ERR_DEVICE_DATA_EXCEEDED, kAddSequenceSignature);
    }
    return true;
}

void QuelvStateMachine::DeleteSequenceFromDevice(QXlib_Seq& sequence) {
    const ContentGuard content = LockContent();
    // Same rule as in AddSequenceToDevice: such an entry is never placed, so deleting it does
    // nothing and throws nothing.
    if (device_.get_ModelFamily() == 846 && sequence.one_step && !sequence.device_joint_ids.empty() &&
        JointUsedBySequence(sequence.device_joint_ids.front())) {
        return;
    }
    if (!SequenceOnDevice(static_cast<unsigned>(sequence.device_seq_id))) {
        throw QXlib_error(QXLIB_ERR_DATA_CONSISTENCY, kDeleteSequenceSignature);
    }
    // Taken before the erase, because afterwards the later entries no longer stand at the places
    // their numbers name.
    const bool numbered_by_place = idsArePlaces();
    const auto gone = std::find_if(sequences_.begin(), sequences_.end(), [&](const QXlib_Seq& placed) {
        return placed.device_seq_id == sequence.device_seq_id;
    });
    // erase returns the position just after the removed entry, which is where renumbering starts.
    const auto later_begin = sequences_.erase(gone);
    if (!numbered_by_place) {
        return;  // numbers the wrench gave (an 846's joint numbers): still unique without the one
    }
    // The later sequences move up one place and take the numbers of their new places, so that
    // numbers stay unique and equal to places (one-step numbers keep their offset).
    for (auto later = later_begin; later != sequences_.end(); ++later) {
        --later->device_seq_id;
    }
}

bool QuelvStateMachine::idsArePlaces() const {
    // True when every entry's number, less any one-step offset, equals its index; an empty list
    // also gives true.
    for (size_t place = 0; place < sequences_.size(); ++place) {
        if (positionOf(sequences_[place].device_seq_id) != place) {
            return false;
        }
    }
    return true;
}

void QuelvStateMachine::swapSequences(const QXlib_Seq& sequence, bool up) {
    const auto found = std::find_if(sequences_.begin(), sequences_.end(), [&](const QXlib_Seq& placed) {
        return placed.device_seq_id == sequence.device_seq_id;
    });
    if (found == sequences_.end()) {
        throw QXlib_error(QXLIB_ERR_DATA_CONSISTENCY, kManipulateSignature);
    }
    const size_t position = static_cast<size_t>(found - sequences_.begin());
    // Moving the first entry up or the last entry down leaves the list as it is.
    if ((up && position == 0) || (!up && position + 1 == sequences_.size())) {
        return;
    }
    // upper is the index of the first of the two neighbours that trade places: the one before when
    // moving up, the entry itself when moving down.
    const size_t upper = up ? position - 1 : position;
    // Numbers that are places follow the entries to their new places; numbers the wrench gave
    // (an 846's one-step entries carry their joint's number) stay with their entries.
    if (idsArePlaces()) {
        const unsigned count = static_cast<unsigned>(sequences_.size());
        sequences_[upper].IncrementId(count);
        sequences_[upper + 1].DecrementId();
    }
    std::swap(sequences_[upper], sequences_[upper + 1]);
}

// Brings one placed sequence to its newest stored version. A one-step entry follows its joint's
// version info and any other entry its sequence's version info. No current version, or joints that
// cannot be placed, remove the entry from the image; a new version the wrench does not support is
// undone. The caller's record takes the placed entry only when it is kept and supported.
void QuelvStateMachine::updateSequenceVersion(QXlib_Seq& record) {
    QXlib_Seq& placed = get_Sequence(static_cast<unsigned>(record.device_seq_id));
    // Kept so the entry can be restored when the updated version turns out unsupported.
    const QXlib_Seq before = placed;
    QXlib_Seq updated = placed;
    bool gone = false;
    if (placed.one_step) {
        QXlib_JointStoreAdapter joint_identity;
        const std::vector<int32_t>& stored = placed.get_StoreAdapter().joint_ids;
        // A one-step entry with no stored joint asks for id 0.
        joint_identity.id = stored.empty() ? 0 : stored.front();
        ReadJointVersionInfo(joint_identity);
        if (joint_identity.current_id == 0) {
            gone = true;
        } else if (joint_identity.current_id != joint_identity.id) {
            updated.get_StoreAdapter().joint_ids = {joint_identity.current_id};
            updated.get_StoreAdapter().current_joint_ids = {joint_identity.current_id};
            // A one-step entry is its joint setting: it takes the current version's identity,
            // or it would still count as outdated after the update.
            updated.get_StoreAdapter().id = joint_identity.current_id;
            updated.get_StoreAdapter().current_id = joint_identity.current_id;
            gone = !placeJointsOf(updated);
        }
    } else {
        QXlib_SeqStoreAdapter identity = placed.get_StoreAdapter();
        identity.ReadVersionInfo(false);
        if (identity.current_id == 0) {
            gone = true;
        } else if (identity.current_id != identity.id) {
            updated = newest_stored_version(placed);
            // newest_stored_version loads the record from the store; it is set here to stay a
            // multi-step entry.
            updated.one_step = false;
            gone = !placeJointsOf(updated);
        }
    }
    if (gone) {
        DeleteSequenceFromDevice(placed);
        return;
    }
    placed = updated;
    int max_steps = 0;
    // This check also runs when nothing changed, so an entry that is already current but
    // unsupported leaves record untouched.
    if (placed.Supported(device_, max_steps)) {
        record = placed;
    } else {
        placed = before;
    }
}

bool QuelvStateMachine::ManipulateSequences(ManipFunction function, QXlib_BaseDevAdapter& record) {
    const ContentGuard content = LockContent();
    switch (function) {
        case MoveUp:
        case MoveDown:
            // A reference dynamic_cast throws std::bad_cast when the record is not of the expected
            // type.
            swapSequences(dynamic_cast<QXlib_Seq&>(record), function == MoveUp);
            return true;
        case Delete:
            DeleteSequenceFromDevice(dynamic_cast<QXlib_Seq&>(record));
            return true;
        case AddSequence:
            return AddSequenceToDevice(dynamic_cast<QXlib_Seq&>(record));
        case AddJoint: {
            QXlib_Joint& joint = dynamic_cast<QXlib_Joint&>(record);
            if (!joint.Supported(device_)) {
                return false;
            }
            // The joint is wrapped in a one-step sequence, so AddSequenceToDevice uses it as it is
            // instead of loading a stored version.
            QXlib_Seq one_step(joint);
            return AddSequenceToDevice(one_step);
        }
        case SequenceToDatabase:
        case JointToDatabase:
            moveToDatabase(function, record);
            return true;
        case UpdateVersion:
            updateSequenceVersion(dynamic_cast<QXlib_Seq&>(record));
            return true;
    }
    throw QXlib_error(kErrUnknownManipulation, kManipulateSignature);
}

void QuelvStateMachine::moveToDatabase(ManipFunction function, QXlib_BaseDevAdapter& record) {
    // Chooses the MoveSequenceToDatabase overload by the record's type.
    if (function == JointToDatabase) {
        MoveSequenceToDatabase(dynamic_cast<QXlib_Joint&>(record));
    } else {
        MoveSequenceToDatabase(dynamic_cast<QXlib_Seq&>(record));
    }
}

bool QuelvStateMachine::startWrite() {
    // When keepPendingWrite answers false no step is set and no callback runs.
    if (!keepPendingWrite()) {
        return false;
    }
    SetNextStep(kStepWrite);
    if (cb_TransferAboutToStart != nullptr) {
        cb_TransferAboutToStart();
    }
    if (cb_TransferKind != nullptr) {
        cb_TransferKind(2);
    }
    // Set only after the step and the callbacks, and only when the write went ahead.
    writeInProgress = true;
    return true;
}

// ---- writing and commands ------------------------------------------------------------------------

WriteOutcome QuelvStateMachine::WriteData(bool writeAllFlag, WriteRequest request) {
    const ContentGuard content = LockContent();
    const auto& writers = familyMaps().write;
    // The writer is looked up by the connected family; a family without one throws before any
    // write state is touched.
    const auto writer = writers.find(connectedFamily());
    if (writer == writers.end()) {
        throw QXlib_error(QXLIB_ERR_UNKNOWN_DEVICE, kWriteDataSignature);
    }
    WriteOutcome outcome;
    // Cleared so a refusal from an earlier write cannot show up in this outcome.
    writeRefusal_ = QXlib_error();
    writeRequest_ = request;
    if (request == WriteRequest::Settings) {
        readContinues_ = false;  // the read after a Save is one of its own
    }
    // Refused before writeAll or the restart flag change, so a refused Save leaves them as they
    // were.
    if (request == WriteRequest::Settings && !settingsWritable()) {
        refuseWrite(QXlib_error(QXLIB_UNSUPPORTED, Format(Translate(kSettingsNotWritable),
                                                          static_cast<unsigned>(device_.get_TypeCode()))));
        outcome.refusal = writeRefusal_;
        return outcome;
    }
    writeAll = writeAllFlag;
    if (request == WriteRequest::Settings) {
        confirmBeforeCommand();  // the Save goes only to the wrench the window shows
    }
    // A refused write leaves the wrench as it is, without the restart that ends a write.
    const bool restart_before = core_.restart_after_write;
    // restart_after_write stays true only for a started write; it is restored when the write
    // throws or does not start.
    core_.restart_after_write = true;
    try {
        // After a read, a write the wrench did not take whole before goes out in place of the
        // settings the read found.
        writeIsKept_ = false;
        // Only the write-back after a read can resume a kept write; every other write runs the
        // family's writer through its member pointer.
        outcome.started = request == WriteRequest::EraseAfterRead && resumeKeptWrite_
                              ? startKeptWrite()
                              : (this->*(writer->second))();
        // The resume request is used up by one write-back, whether it started or not.
        resumeKeptWrite_ = false;
    } catch (...) {
        core_.restart_after_write = restart_before;
        throw;
    }
    if (!outcome.started) {
        core_.restart_after_write = restart_before;
        outcome.refusal = writeRefusal_;
    }
    return outcome;
}

bool QuelvStateMachine::settingsWritable() const {
    return SettingsWritableTypeCode(device_.get_TypeCode());
}

void QuelvStateMachine::refuseWrite(const QXlib_error& why) {
    // WriteData copies the reason into the outcome's refusal when the write did not start.
    writeRefusal_ = why;
    if (writeRequest_ == WriteRequest::EraseAfterRead) {
        // The results are stored: the read's end says once that the wrench still holds them
        // and why; the error slot would tell it a second time, some codes as lost results.
        return;
    }
    ReportOrThrow(why);
}

void QuelvStateMachine::ResetDeviceToFactoryDefaults() {
    const ContentGuard content = LockContent();
    // A family without write gives nothing up before it says so.
    if (familyMaps().write.count(connectedFamily()) == 0) {
        throw QXlib_error(QXLIB_ERR_UNKNOWN_DEVICE, kWriteDataSignature);
    }
    if (!settingsWritable()) {
        // This call refuses through settingsWritable, so the image is left as it was.
        WriteData(true);  // refused before the image is touched: the wrench keeps what it holds
        return;
    }
    device_.SetToFactoryDefaults();
    // The image is emptied before the write, so the write sends factory settings with no
    // sequences, results or joints.
    sequences_.clear();
    results_.clear();
    joints_.clear();
    WriteData(true);
}

void QuelvStateMachine::ClearMessages() {
    const ContentGuard content = LockContent();
    // Only marks the request; the clearing itself is left to the state machine.
    device_.get_Messages().clear_request = true;
}

void QuelvStateMachine::SetLock(int mode) {
    const ContentGuard content = LockContent();
    // Mode 0 becomes 1, mode 1 becomes 0xFF and any other mode becomes 0.
    const unsigned char command = mode == 0 ? 1 : mode == 1 ? 0xFF : 0;
    if (connectedFamily() != 847) {
        lockCommand = command;  // no lock telegram in this family
        SetNextStep(kStepLock);
        return;
    }
    // Setting the step now would replace the step of the lock in flight: its answer would be
    // read as this command's and this command would never go out.
    if (userLock_ != UserLock::None || lockInFlight_) {
        // Locks are queued in call order; lockAnswered starts the next one once the lock in hand
        // has been answered.
        queuedLocks_.push_back(command);
        return;
    }
    // Pushing and then taking the front keeps that order: an older queued command goes out before
    // this one.
    queuedLocks_.push_back(command);
    const unsigned char first = queuedLocks_.front();
    queuedLocks_.pop_front();
    startLock(first);
}

void QuelvStateMachine::startLock(unsigned char command) {
    lockCommand = command;
    // While userLock_ is not None, further SetLock calls only queue their command.
    userLock_ = UserLock::Set;
    confirmBeforeCommand();
    SetNextStep(kStepLock);
}

void QuelvStateMachine::lockAnswered() {
    // Only a lock in the Sent state is done; one still Set keeps the queue waiting.
    lockInFlight_ = false;
    if (userLock_ == UserLock::Sent) {
        userLock_ = UserLock::None;
    }
    if (userLock_ == UserLock::None && !queuedLocks_.empty()) {
        const unsigned char next = queuedLocks_.front();
        queuedLocks_.pop_front();
        startLock(next);
    }
}

bool QuelvStateMachine::ActivateResultPolling(bool on) {
    const ContentGuard content = LockContent();
    // Polling is switched only on an 847 that is online; otherwise nothing is set and false is
    // returned.
    if (connectedFamily() != 847 || !device_.IsOnline()) {
        return false;
    }
    confirmBeforeCommand();
    if (on) {
        // The last result is reset, so polling starts with an empty result.
        lastResult = QXlib_LastResult();
        SetNextStep(kStepPollingOn);
    } else {
        SetNextStep(kStepPollingOff);
    }
    return true;
}

void QuelvStateMachine::ReadMessages() {
    const ContentGuard content = LockContent();
    confirmBeforeCommand();
    SetNextStep(18);
}

void QuelvStateMachine::ActivateJoint(int id) {
    const ContentGuard content = LockContent();
    // Stored before the step is set, so the step finds the joint number in place.
    activatedJointId = id;
    confirmBeforeCommand();
    SetNextStep(20);
}

bool QuelvStateMachine::SetOnline() {
    const ContentGuard content = LockContent();
    if (device_.IsOnline()) {
        confirmBeforeCommand();
        SetNextStep(25);
    }
    // Returns the online state; the step is set only when online.
    return device_.IsOnline();
}

void QuelvStateMachine::Continue() {
    const ContentGuard content = LockContent();
    if (device_.IsOnline()) {
        SetNextStep(kStepAskNext);
    }
}

bool QuelvStateMachine::IsPinging() const {
    const ContentGuard content = LockContent();
    return core_.target_substate == kStepPing;
}

void QuelvStateMachine::DefaultIteration() {
    const time_t now = std::time(nullptr);
    // Nothing runs while the bootloader wait time is still ahead.
    if (now < BootloaderWaitTime()) {
        return;
    }
    std::fputs("itearte default\n", stdout);
    std::fflush(stdout);
    step();
    // The callback needs the wait time to lie strictly before now. Example: wait time 100 and now
    // 100 step the machine without the callback.
    if (BootloaderWaitTime() < now && cb_DefaultIteration != nullptr) {
        cb_DefaultIteration();
    }
}

// ---- connection and tables -----------------------------------------------------------------------

int32_t QuelvStateMachine::connectionKind() const {
    // Maps the port's hardware type to the connection kind; no channel, or any other hardware
    // type, gives KindNone.
    const channel* ch = core_.chan;
    if (ch == nullptr) {
        return ConnectionT::KindNone;
    }
    switch (ch->hardware_type) {
        case HW_USB:
            return ConnectionT::KindUsb;
        case HW_SERIAL:
            return ConnectionT::KindCom;
        case HW_FTDI:
            return ConnectionT::KindFtdi;
        default:
            return ConnectionT::KindNone;
    }
}

void QuelvStateMachine::UpdateConnectionState() {
    bool report = false;
    {
        const ContentGuard content = LockContent();
        lastCoreState_ = 5;
        connection_.kind = connectionKind();
        connection_.substate = 0;
        // Decided under the lock, while the callback below runs after it has been released.
        report = !IsKnownType(core_.device_type);
    }
    if (report && cb_ConnectionState != nullptr) {
        cb_ConnectionState();
    }
}

TypeRangeMap QuelvStateMachine::get_TypeRanges(bool onlyConnected) const {
    const ContentGuard content = LockContent();
    TypeRangeMap ranges;
    // Connected and online: only the wrench's own type code and type. Otherwise every type of
    // every span is listed, including when the wrench is offline.
    if (onlyConnected && device_.IsOnline()) {
        const int type = device_.get_DeviceType();
        ranges[device_.get_TypeCode()][type] = LookupTorqueRange(type, 0);
        return ranges;
    }
    for (const auto& span : TypeSpanTable()) {
        std::map<int, std::pair<float, float>>& types = ranges[span.first];
        // Both span ends count. Example: a span from 3 to 5 lists types 3, 4 and 5.
        for (int type = span.second.first; type <= span.second.second; ++type) {
            types[type] = LookupTorqueRange(type, 0);
        }
    }
    return ranges;
}

bool QuelvStateMachine::TelegramChecksum(unsigned char* buffer, size_t length, bool write) {
    if (buffer == nullptr || length == 0) {
        return false;
    }
    // Byte 0 holds the sum of bytes 1 to length - 1, kept to 8 bits. Example: bytes 0x80 and 0x90
    // sum to 0x110, stored as 0x10. A one-byte buffer sums to 0.
    unsigned char sum = 0;
    for (size_t i = 1; i < length; ++i) {
        sum = static_cast<unsigned char>(sum + buffer[i]);
    }
    // When writing, the sum is stored and true is returned; when reading, the answer is whether
    // byte 0 matches.
    if (write) {
        buffer[0] = sum;
        return true;
    }
    return buffer[0] == sum;
}

}  // namespace QXlib
