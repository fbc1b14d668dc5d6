#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ArgumentList.h"
#include "records/QXlib_Joint.h"
#include "store/QXlib_StoreAdapter.h"

class fixedpoint;

// The joint-setting store: the table joint_setting as versioned rows. Values are bound exactly
// as the lookup of wrench settings binds them again (torques and angles rounded to float and
// bound as double, tolerances as double, the multiplier as hundredths), since a value bound
// any other way never finds its row again.

namespace QXlib {

// The joint_setting row of the store part's id as a joint setting, with its version
// information and usage figures; an id without row gives a default joint with id 0.
QXlib_Joint LoadJoint(const QXlib_StoreAdapter& store);

// LoadJoint without the usage figures, for callers that only need the row and its version
// information: the figures count every result stored with the row. false when the error slot
// took a database error (the joint is then a default one, as LoadJoint gives it).
bool LoadJointWithoutUsage(const QXlib_StoreAdapter& store, QXlib_Joint& joint);

// Appends the joint settings of the store parts, in their order, each as LoadJoint loads it; the
// usage figures of all of them come from one grouped query instead of one query each. An error
// leaves the joint settings loaded before it in the list.
void LoadJoints(const std::vector<QXlib_StoreAdapter>& stores, std::vector<QXlib_Joint>& joints);

// Current id and version count of the joint setting's version group.
void ReadJointVersionInfo(QXlib_JointStoreAdapter& store);

// One insert of the record as a new row, without a transaction or error handling of its own
// (callers wrap it); answers the new row id. A record without creator takes the user's
// display name; fromDevice writes the creator "QX" and the hint "read from device".
int InsertJointSetting(QXlib_Joint& joint, bool fromDevice);

// The newest row equal to a setting read from a wrench, packed as PackStoreIds; with findOnly
// false a missing one is inserted (created by "QX"). undeletedOnly leaves deleted rows out.
// Errors of the lookup itself reach the caller's guarded block; those of the insert go
// through the error slot ("Error at insertion of joint settings"), 0 when it takes them.
// *inserted, when given, becomes true when no row matched and the setting was inserted.
// Every lookup reports progress to the registered state machine first.
int64_t FindOrInsertJoint(QXlib_Joint& joint, bool findOnly, bool undeletedOnly, bool* inserted = nullptr);

// The statement FindOrInsertJoint finds a setting's row with. Two settings with equal statements
// (text and bound values) find the same row.
struct JointLookup {
    std::string sql;
    ArgumentList arguments;
};
JointLookup JointLookupStatement(const QXlib_Joint& joint, bool undeletedOnly);

// The progress report of one FindOrInsertJoint, for a lookup answered without the database.
void ReportJointLookupProgress(bool findOnly, bool undeletedOnly);

// Gives every undeleted sequence with a step on oldJointId a new version in which that step
// uses newJointId; with newJointId 0 the new versions have no steps. The process steps move
// to the new versions; *followSequence, when it names one of them, becomes its new id.
// Joins the caller's transaction. true when any sequence got a new version.
bool ReVersionSequencesWithJoint(int32_t oldJointId, int32_t newJointId, int32_t* followSequence);

// Tenths of a stored decimal: the mantissa when the value has exactly one decimal, else the
// value times ten, halves away from zero.
int FixedToTenths(const fixedpoint& value);

}  // namespace QXlib
