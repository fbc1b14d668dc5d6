#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ArgumentList;

namespace QXlib {

class QXlib_Joint;
class QXlib_Seq;

// Root of the store parts of the records.
class QXlib_Store {};

// Database identity of a versioned record. The rows of one version group share
// coalesce(base_id, id); at most the newest of them is undeleted.
class QXlib_StoreAdapter : public QXlib_Store {
public:
    QXlib_StoreAdapter() = default;
    explicit QXlib_StoreAdapter(int32_t row_id) : id(row_id) {}

    // A newer version of the record exists.
    bool IsOutdated() const { return id != 0 && id != current_id; }
    // The record is not stored or its group has no undeleted version left.
    bool IsDeleted() const { return id == 0 || current_id == 0; }

    // Replace the version list with the group's rows (ids only, ascending).
    void LoadJointVersions();
    void LoadSequenceVersions();
    // Refill the process-wide list of undeleted joint settings, undeleted sequences or
    // keystroke-transfer profiles (ids only) and return it. The next call refills it again,
    // so callers copy what they need at once.
    static std::vector<QXlib_StoreAdapter>& LoadAllJointIds();
    static std::vector<QXlib_StoreAdapter>& LoadAllSequenceIds();
    static std::vector<QXlib_StoreAdapter>& LoadAllProfileIds();

    int32_t base_id = 0;        // first row of the version group; 0 when this row is the first
    int32_t id = 0;             // row id; 0 = not stored
    int32_t current_id = 0;     // the group's undeleted row; 0 = none left
    int32_t version_count = 0;  // rows of the group, deleted ones included
    bool deleted = false;
    std::string created_by;
    std::string created_hint;
    int64_t created_at = 0;                    // seconds since 1970-01-01 00:00 UTC
    std::vector<QXlib_StoreAdapter> versions;  // the group's rows by id, filled on request
};

// Store part of a joint setting, with the usage figures loaded with it.
class QXlib_JointStoreAdapter : public QXlib_StoreAdapter {
public:
    QXlib_JointStoreAdapter() = default;
    explicit QXlib_JointStoreAdapter(int32_t row_id) : QXlib_StoreAdapter(row_id) {}

    int32_t sequence_references = 0;  // sequence steps that use the row
    int32_t result_references = 0;    // stored results measured with it
    bool first_version_self = false;  // the group's first row names itself as base

    // A new group: refused with 24 while an undeleted setting carries the name.
    static void Insert(QXlib_Joint& joint);
    // Changed values become a new version (the old row flagged deleted, the sequences that
    // use it re-versioned); equal values only renew creator, hint and time. Id 0 throws 25,
    // a rename or an outdated record 26, both without the error slot.
    static void Update(QXlib_Joint& joint);
    // Flags the row deleted and gives every sequence that uses it a version without steps;
    // the record's store part is emptied. Id 0 throws 25.
    static void Delete(QXlib_Joint& joint);
};

// Store part of a sequence: its identity and the database ids of its steps' joint settings.
class QXlib_SeqStoreAdapter : public QXlib_StoreAdapter {
public:
    QXlib_SeqStoreAdapter() = default;
    explicit QXlib_SeqStoreAdapter(int32_t row_id) : QXlib_StoreAdapter(row_id) {}
    QXlib_SeqStoreAdapter(const QXlib_SeqStoreAdapter&) = default;
    QXlib_SeqStoreAdapter& operator=(const QXlib_SeqStoreAdapter&) = default;

    // Fills current id and version count of the group from joint_setting (true) or sequence.
    virtual void ReadVersionInfo(bool joint_table);
    virtual ~QXlib_SeqStoreAdapter() = default;

    // A new group with the steps of the store part's joint ids, numbered from 0; refused
    // with 24 while an undeleted sequence carries the name.
    static void Insert(QXlib_Seq& sequence);
    // Other steps become a new version (numbered from 1; the old row flagged, its process
    // steps moved); equal steps only renew creator, hint and time. Id 0 throws 25, an
    // outdated record or a changed name 26, both without the error slot.
    static void Update(QXlib_Seq& sequence);
    // Removes the steps, then the row when no result and no process step refers to it, else
    // flags it deleted; the record's store part is emptied. Id 0 throws 25.
    static void Delete(QXlib_Seq& sequence);

    // The row of a sequence read from a wrench, matched by exact name (deleted rows
    // included) and by this store part's joint ids; inserted (created by "QX") when none
    // matches and findOnly is false. Packed as PackStoreIds (0 when nothing was found).
    // Database errors reach the caller's guarded block. *inserted, when given, becomes true
    // when the row was inserted.
    int64_t InsertSequenceFromDevice(const QXlib_Seq& sequence, bool findOnly, bool* inserted = nullptr);

    std::vector<int32_t> joint_ids;          // database ids of the steps, in step order
    std::vector<int32_t> current_joint_ids;  // current ids of those joint settings
};

// Current id and version count of the record's version group, read from `table`
// (joint_setting or sequence). Without an undeleted row the current id becomes 0 and the
// count keeps its value.
void ReadGroupVersionInfo(QXlib_StoreAdapter& store, const std::string& table);

// Row id in the low 32 bits, the row's base id in the high 32 bits: the answer of the
// lookups of records read from a wrench.
inline int64_t PackStoreIds(int32_t id, int32_t base_id) {
    return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(base_id)) << 32) |
                                static_cast<uint32_t>(id));
}
inline int32_t PackedRowId(int64_t packed) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(packed) & 0xFFFFFFFFu));
}
inline int32_t PackedBaseId(int64_t packed) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(packed) >> 32));
}

// The version lists and id lists above inside the error pattern; a taken error leaves the
// list as far as it was filled.
std::vector<QXlib_StoreAdapter>& SelectJointVersions(QXlib_StoreAdapter& store);
std::vector<QXlib_StoreAdapter>& SelectSequenceVersions(QXlib_StoreAdapter& store);
std::vector<QXlib_StoreAdapter>& SelectAllJoints();
std::vector<QXlib_StoreAdapter>& SelectAllSequences();

// Whether an undeleted row carries the name, both sides trimmed; false when a database
// error was taken by the error slot.
bool NameUsedByJoint(std::string name);
bool NameUsedBySequence(std::string name);

// Appends one condition on an optional column and binds the value: a value equal to
// null_value also matches a NULL column ("and (c is null or c=?) "), any other only an equal
// one ("and c=? "). Floats are bound as double, bools as 0/1.
ArgumentList& AppendOptionalCondition(std::string& sql, ArgumentList& arguments, const std::string& column,
                                      bool value, bool null_value);
ArgumentList& AppendOptionalCondition(std::string& sql, ArgumentList& arguments, const std::string& column,
                                      double value, double null_value);
ArgumentList& AppendOptionalCondition(std::string& sql, ArgumentList& arguments, const std::string& column,
                                      float value, float null_value);
ArgumentList& AppendOptionalCondition(std::string& sql, ArgumentList& arguments, const std::string& column,
                                      int value, int null_value);

}  // namespace QXlib
