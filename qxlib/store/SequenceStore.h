#pragma once

#include <cstdint>
#include <vector>

#include "records/QXlib_Seq.h"
#include "store/QXlib_StoreAdapter.h"

// The sequence store: the tables sequence (one row per version) and sequence_joints (the steps
// of a version, in _order). Only the order of the steps counts, not their numbers. A one-step
// sequence has no rows of its own here: it takes the identity of its joint setting.
//
// The operations themselves are static members of QXlib_SeqStoreAdapter (Insert, Update,
// Delete, InsertSequenceFromDevice); moving wrench sequences into the database is
// QuelvStateMachine::MoveSequenceToDatabase and LookUpSequencesInDatabase.

namespace QXlib {

// The sequence row of the store part's id with its steps (as the sequence's joint ids and the
// store part's joint ids) and its version information; an id without row gives a default
// sequence with id 0.
QXlib_Seq LoadSequence(const QXlib_StoreAdapter& store);

// A new first version of a sequence read from a wrench, created by "QX", with the given joint
// setting ids as its steps (numbered from 0; none for a one-step sequence). No transaction or
// error handling of its own. Answers the new row id.
int32_t InsertDeviceSequence(const QXlib_Seq& sequence, const std::vector<int32_t>& joints);

}  // namespace QXlib
