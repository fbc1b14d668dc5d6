#pragma once

#include "records/QXlib_Joint.h"
#include "store/QXlib_StoreAdapter.h"

namespace QXlib {

// The joint_setting row of the store part's id as a joint setting, with its version
// information and usage figures; an id without row gives a default joint with id 0.
QXlib_Joint LoadJoint(const QXlib_StoreAdapter& store);

// Current id and version count of the joint setting's version group.
void ReadJointVersionInfo(QXlib_JointStoreAdapter& store);

}  // namespace QXlib
