// The 846 write: the memory image of joint settings and sequences, sent one record per block.
// Presets and direct joint go separately after the erase.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "records/DeviceTables.h"
#include "records/QXlib_DevicePresets.h"
#include "records/QXlib_error.h"
#include "records/StringFormat.h"
#include "records/Translate.h"
#include "statemachine/QuelvStateMachine.h"

namespace QXlib {

namespace {

// The block number is one byte, and 256 marks the begin-write command.
constexpr size_t kMaxRecords846 = 256;

// A list joint whose target torque lies outside the wrench's measuring range in its unit.
bool outside_range(const QXlib_Joint& joint, int device_type, std::string& why) {
    const TorqueRange range = LookupTorqueRange(device_type, joint.unit);
    if (range.second <= 0) {
        return false;  // no range known for this size
    }
    const double target = std::abs(joint.torque) / 100.0;
    if (target >= range.first && target <= range.second) {
        return false;
    }
    StringFormat text(
        Translate("The joint '%1' cannot be written: its target torque lies outside the measuring range of "
                  "the wrench."));
    text.Append(joint.name);
    why = text.str();
    return true;
}

}  // namespace

bool QuelvStateMachine::write_sequencer_846() {
    const ContentGuard content = LockContent();
    RebuildJointIdsInUse();

    // Every refusal comes before step 10, whose erase would otherwise leave an empty wrench.
    std::string why;
    size_t records = joint_ids_in_use_.size();
    for (int id : joint_ids_in_use_) {
        if (outside_range(get_JSetting(static_cast<unsigned>(id)), device_.get_DeviceType(), why)) {
            refuseWrite(QXlib_error(QXLIB_UNSUPPORTED, why));
            return false;
        }
    }
    for (const QXlib_Seq& sequence : sequences_) {
        if (sequence.one_step) {
            continue;
        }
        ++records;
        if (!sequence.CanWrite(why)) {
            refuseWrite(QXlib_error(QXLIB_UNSUPPORTED, why));
            return false;
        }
    }
    if (records > kMaxRecords846) {
        refuseWrite(QXlib_error(
            QXLIB_ERR_DEVICE_DATA_EXCEEDED,
            Format(Translate("The wrench takes at most %1 joint settings and sequences together."),
                   static_cast<unsigned>(kMaxRecords846))));
        return false;
    }
    // The presets with the direct joint merged, built on a copy: what refuses them refuses here,
    // and the step after the erase sends them as built now.
    std::string presets;
    {
        QXlib_Device trial = device_;
        trial.MergeDirectJoint();
        trial.AppendPresetsToBuffer(presets);
        presets.resize(std::min(presets.size(), QXlib_DevicePresets::DevStructSize(device_)));
    }

    std::string image;
    for (int id : joint_ids_in_use_) {
        get_JSetting(static_cast<unsigned>(id)).AppendToBuffer(image, static_cast<unsigned char>(id));
    }
    unsigned char number = 1;
    for (QXlib_Seq& sequence : sequences_) {
        if (!sequence.one_step) {
            sequence.AppendToBuffer(image, number++);
        }
    }
    writeImage.swap(image);
    writePresets.swap(presets);
    return startWrite();
}

}  // namespace QXlib
