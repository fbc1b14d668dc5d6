/*
 * Keeps, for one stored read, the answers of joint-setting, sequence and duplicate-result lookups
 * in maps, so a repeated question goes to the database once. storeJoint keys each joint setting by
 * a text made once per object, and storeSequence keys by one-step flag, name and step ids. Both
 * drop every kept answer when their lookup inserted a row. storedKeys loads the result keys of a
 * serial number once; isStored answers from that set and inserted adds the read's own rows to it.
 */
#include "store/ReadLookups.h"

#include <cstring>
#include <utility>

#include "ArgumentList.h"
#include "Query.h"
#include "store/JointStore.h"
#include "store/QXlib_StoreAdapter.h"

namespace QXlib {

namespace {

// Appends the value's eight raw bytes, so every number takes a fixed width and cannot run into the
// next field.
void append_number(std::string& key, int64_t value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    key.append(bytes, sizeof bytes);
}

// The lookup statement of the joint setting as one text: equal texts ask the same question.
std::string joint_key(const QXlib_Joint& joint) {
    const JointLookup lookup = JointLookupStatement(joint, false);
    std::string key = lookup.sql;
    for (const ArgumentEntry& entry : lookup.arguments.entries()) {
        // The separator and the length in front of the text keep two different argument lists from
        // giving one key: the text "ab" adds the length 2 as eight bytes, then a and b.
        key.push_back('\0');
        append_number(key, entry.type);
        append_number(key, entry.null ? 1 : 0);
        append_number(key, static_cast<int64_t>(entry.text.size()));
        key += entry.text;
        append_number(key, entry.integer);
        int64_t real_bits = 0;
        // The real goes in by its bit pattern, so equal keys need no float comparison and mean
        // equal bound values.
        std::memcpy(&real_bits, &entry.real, sizeof real_bits);
        append_number(key, real_bits);
    }
    return key;
}

// A column value that equals an integer argument: an integer, or a real with a whole value.
// Texts, blobs, NULLs and fractions never do.
std::string equals_some_integer(const char* column) {
    // For max_torque, an integer 12 or a real 12.0 passes; a real 12.5 or the text '12' does not.
    const std::string c = column;
    return "(typeof(" + c + ")='integer' or (typeof(" + c + ")='real' and " + c + "=cast(" + c +
           " as integer)))";
}

}  // namespace

int32_t ReadLookups::storeJoint(QXlib_Joint& joint) {
    // The key is built once per joint-setting object; two objects with equal lookup statements
    // share one kept answer.
    auto statement = statements_.find(&joint);
    if (statement == statements_.end()) {
        statement = statements_.emplace(&joint, joint_key(joint)).first;
    }
    const std::string& key = statement->second;
    StoredJoint stored;
    const auto known = joints_.find(key);
    if (known != joints_.end()) {
        ReportJointLookupProgress(false, false);
        stored = known->second;
    } else {
        bool inserted = false;
        const int64_t found = FindOrInsertJoint(joint, false, false, &inserted);
        // found is packed as PackStoreIds: for row 7 with base 3, the low half gives 7 and the
        // high half gives 3.
        stored.id = PackedRowId(found);
        stored.baseId = PackedBaseId(found);
        QXlib_Joint row;
        // The group's current id comes from loading the found row, as the packed answer holds only
        // id and base id.
        const bool loaded = LoadJointWithoutUsage(QXlib_StoreAdapter(stored.id), row);
        stored.currentId = row.get_StoreAdapter().current_id;
        // After an insert nothing is kept, this answer included, so the next call asks the
        // database again and keeps that answer. A row that failed to load is not kept either.
        if (inserted) {
            forgetLookups();
        } else if (loaded) {
            joints_[key] = stored;
        }
    }
    // Hit or miss, the joint setting's store part takes all three ids.
    QXlib_JointStoreAdapter& store = joint.get_StoreAdapter();
    store.id = stored.id;
    store.base_id = stored.baseId;
    store.current_id = stored.currentId;
    return stored.id;
}

int64_t ReadLookups::storeSequence(QXlib_Seq& sequence) {
    QXlib_SeqStoreAdapter& store = sequence.get_StoreAdapter();
    SequenceKey key(sequence.one_step, sequence.seq_name, store.joint_ids);
    const auto known = sequences_.find(key);
    if (known != sequences_.end()) {
        return known->second;
    }
    bool inserted = false;
    // Handled as for joint settings: an insert drops every kept answer, this one included.
    const int64_t found = store.InsertSequenceFromDevice(sequence, false, &inserted);
    if (inserted) {
        forgetLookups();
    } else {
        sequences_.emplace(std::move(key), found);
    }
    return found;
}

void ReadLookups::forgetLookups() {
    // Only joint and sequence answers go. statements_ depends on the wrench image and stored_ on
    // joint_data, and neither is changed by these inserts.
    joints_.clear();
    sequences_.clear();
}

ReadLookups::ResultKey ReadLookups::resultKey(int64_t time, int torque, int angle, int32_t sequenceId,
                                              int32_t settingsId) const {
    // Without a compared time, results that differ only in time give one key: times 100 and 200
    // both become 0.
    return {compareTime_ ? time : 0, torque, angle, sequenceId, settingsId};
}

std::set<ReadLookups::ResultKey>& ReadLookups::storedKeys(int serno) {
    // Loaded once per serial number. Later calls return the same set, and the returned reference
    // stays valid because std::map does not move its elements.
    const auto loaded = stored_.find(serno);
    if (loaded != stored_.end()) {
        return loaded->second;
    }
    std::set<ResultKey> keys;
    // Only rows whose compared columns can equal the integers the check binds; each value as
    // the integer it equals.
    std::string sql =
        "select cast(time as integer),cast(max_torque as integer),cast(max_angle as integer),"
        "cast(sequence_id as integer),cast(settings_id as integer) from joint_data where serno=?";
    // Rows whose compared column holds a real 12.5 or a text are left out, because the cast would
    // make them 12 and match a result they do not equal.
    for (const char* column : {"max_torque", "max_angle", "sequence_id", "settings_id"}) {
        sql += " and " + equals_some_integer(column);
    }
    if (compareTime_) {
        sql += " and " + equals_some_integer("time");
    }
    Query select(sql);
    select << serno;
    for (Query_Row* row = &select.Fetch(); row->good(); row = &select.Fetch()) {
        long time = 0;
        // A NULL time can come through only where time is not compared, since the where clause
        // drops it otherwise. Its column is skipped to reach the next one.
        if (row->getIndicator() != 0) {
            row->skip();  // not compared
        } else {
            *row >> time;
        }
        long torque = 0;
        long angle = 0;
        long sequence = 0;
        long settings = 0;
        *row >> torque >> angle >> sequence >> settings;
        keys.insert({compareTime_ ? time : 0, torque, angle, sequence, settings});
    }
    return stored_[serno] = std::move(keys);
}

bool ReadLookups::isStored(int serno, int64_t time, int torque, int angle, int32_t sequenceId,
                           int32_t settingsId) {
    return storedKeys(serno).count(resultKey(time, torque, angle, sequenceId, settingsId)) != 0;
}

void ReadLookups::inserted(int serno, int64_t time, int torque, int angle, int32_t sequenceId,
                           int32_t settingsId) {
    // A later result of this read with equal values then counts as stored. If the serial number
    // was not loaded yet, the load runs first, and the set ignores a key it already holds.
    storedKeys(serno).insert(resultKey(time, torque, angle, sequenceId, settingsId));
}

}  // namespace QXlib
