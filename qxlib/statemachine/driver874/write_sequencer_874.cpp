// The 874 write: the wrench memory is erased and only the presets go back, carrying the last
// joint setting of the list as the wrench's joint.

#include <string>

#include "statemachine/QuelvStateMachine.h"

namespace QXlib {

bool QuelvStateMachine::write_sequencer_874() {
    const ContentGuard content = LockContent();
    // The presets the step after the erase sends, built on a copy first: what refuses them
    // refuses before the erase.
    QXlib_Device trial = device_;
    if (!joints_.empty()) {
        QXlib_Joint& direct = trial.get_DirectJoint();
        direct = joints_.back();
        direct.is_direct = true;
        direct.name.clear();
    }
    trial.MergeDirectJoint();
    std::string presets;
    trial.AppendPresetsToBuffer(presets);

    startWrite();
    return true;
}

}  // namespace QXlib
