// The 874 write: the wrench memory is erased and only the presets go back, carrying the last
// joint setting of the list as the wrench's joint. They are built here, before the erase, and
// sent as built.

#include <algorithm>
#include <string>

#include "records/StructLayouts.h"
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
    presets.resize(std::min(presets.size(), presets874::kSize));
    writeImage.clear();
    writePresets.swap(presets);
    return startWrite();
}

}  // namespace QXlib
