// The state machine's image of the wrench content: lookups by the numbers on the wrench.

#include <algorithm>
#include <vector>

#include "records/QXlib_error.h"
#include "statemachine/QuelvStateMachine.h"

namespace QXlib {

namespace {

bool family_with_driver(int family) {
    return family == 846 || family == 847 || family == 874;
}

}  // namespace

bool QuelvStateMachine::JSettingOnDevice(unsigned id) const {
    if (joints_.empty()) {
        return false;
    }
    if (!family_with_driver(device_.get_ModelFamily())) {
        throw QXlib_error(QXLIB_ERR_UNKNOWN_DEVICE,
                          "bool QXlib::QuelvStateMachine::JSettingOnDevice(unsigned int) const");
    }
    return std::any_of(joints_.begin(), joints_.end(),
                       [id](const QXlib_Joint& joint) { return joint.device_joint_id == id; });
}

const QXlib_Joint& QuelvStateMachine::get_JSetting(unsigned id) const {
    if (!JSettingOnDevice(id)) {
        throw QXlib_error(
            QXLIB_ASSERT_JSETTINGS_NOTFOUND,
            "const QXlib::QXlib_Joint& QXlib::QuelvStateMachine::get_JSetting(unsigned int) const");
    }
    return *std::find_if(joints_.begin(), joints_.end(),
                         [id](const QXlib_Joint& joint) { return joint.device_joint_id == id; });
}

QXlib_Joint& QuelvStateMachine::get_JSetting(unsigned id) {
    return const_cast<QXlib_Joint&>(static_cast<const QuelvStateMachine&>(*this).get_JSetting(id));
}

void QuelvStateMachine::RebuildJointIdsInUse() {
    const ContentGuard content = LockContent();
    std::vector<int> ids;
    for (const QXlib_Joint& joint : joints_) {
        if (joint.name.empty() && joint.torque <= 0) {
            continue;
        }
        const int id = joint.device_joint_id;
        const bool used = std::any_of(sequences_.begin(), sequences_.end(), [id](const QXlib_Seq& seq) {
            return std::find(seq.device_joint_ids.begin(), seq.device_joint_ids.end(), id) !=
                   seq.device_joint_ids.end();
        });
        if (used && std::find(ids.begin(), ids.end(), id) == ids.end()) {
            ids.push_back(id);
        }
    }
    joint_ids_in_use_.swap(ids);
}

int QuelvStateMachine::LookupDeviceJointId(int id) const {
    const ContentGuard content = LockContent();
    const std::vector<int>& ids = joint_ids_in_use_;
    return std::find(ids.begin(), ids.end(), id) != ids.end() ? id : -1;
}

int64_t QuelvStateMachine::LastTime874() const {
    const ContentGuard content = LockContent();
    return last_time_874_;
}

void QuelvStateMachine::set_LastTime874(int64_t time) {
    const ContentGuard content = LockContent();
    last_time_874_ = time;
}

}  // namespace QXlib
