// The state machine's image of the wrench content: lookups by the numbers on the wrench.

#include <algorithm>
#include <vector>

#include "records/QXlib_error.h"
#include "statemachine/QuelvStateMachine.h"

namespace QXlib {

namespace {

// Joint numbers in use by the write under way; rebuilt before an image is built.
std::vector<int>& joint_ids_in_use() {
    static std::vector<int> ids;
    return ids;
}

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
    std::vector<int>& ids = joint_ids_in_use();
    ids.clear();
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
}

int QuelvStateMachine::LookupDeviceJointId(int id) {
    const std::vector<int>& ids = joint_ids_in_use();
    return std::find(ids.begin(), ids.end(), id) != ids.end() ? id : -1;
}

}  // namespace QXlib
