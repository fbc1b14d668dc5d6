#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"

// The look-ups of one stored read, answered from memory where they repeat.
//
// Storing a read looks the same joint settings and sequences up again for every result and asks
// for every result whether its row is stored already. The schema has no index on joint_data (it
// is recognised by the digest of its CREATE texts, so it gets none), and each of those questions
// read every stored result. Inside the read's exclusive transaction nobody but the store writes,
// so an answer stays right until the store itself writes:
// - a joint-setting or sequence look-up is kept by everything it is asked with (for a joint
//   setting the lookup statement's text and bound values); when a look-up inserts a row, all
//   kept look-ups are forgotten, as the new row may now be another look-up's newest match;
// - the duplicate check reads the keys stored for a serial number once and adds the key of
//   every row the read inserts.
// An instance lives inside one read's transaction and goes with it: a rolled-back read leaves
// nothing behind.

namespace QXlib {

class ReadLookups {
public:
    // compareTime: the duplicate check compares the result's time (its wrench has a clock).
    explicit ReadLookups(bool compareTime) : compareTime_(compareTime) {}

    // The database id of the wrench's joint setting, found or inserted as FindOrInsertJoint
    // finds it; the joint setting takes the id, its base id and its group's current id. The
    // joint setting is one of the wrench image's, which does not change during the read.
    int32_t storeJoint(QXlib_Joint& joint);

    // The sequence row of a wrench sequence (its store part holding the steps' database ids),
    // found or inserted as InsertSequenceFromDevice finds it; packed as PackStoreIds.
    int64_t storeSequence(QXlib_Seq& sequence);

    // Whether joint_data holds a row with these values (the time only where it is compared).
    bool isStored(int serno, int64_t time, int torque, int angle, int32_t sequenceId, int32_t settingsId);
    // A row this read inserted with these values.
    void inserted(int serno, int64_t time, int torque, int angle, int32_t sequenceId, int32_t settingsId);

private:
    struct StoredJoint {
        int32_t id = 0;
        int32_t baseId = 0;
        int32_t currentId = 0;
    };
    using SequenceKey = std::tuple<bool, std::string, std::vector<int32_t>>;
    // time (0 where it is not compared), torque, angle, sequence row, joint-setting row
    using ResultKey = std::array<int64_t, 5>;

    void forgetLookups();
    ResultKey resultKey(int64_t time, int torque, int angle, int32_t sequenceId, int32_t settingsId) const;
    std::set<ResultKey>& storedKeys(int serno);

    const bool compareTime_;
    // The lookup statement of each of the wrench's joint settings, made once: the wrench image
    // stays as it is while the read is stored (the store holds the content lock and writes
    // only the settings' store parts, which the lookup does not read).
    std::map<const QXlib_Joint*, std::string> statements_;
    std::map<std::string, StoredJoint> joints_;
    std::map<SequenceKey, int64_t> sequences_;
    std::map<int, std::set<ResultKey>> stored_;
};

}  // namespace QXlib
