#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace QXlib {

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

    std::vector<int32_t> joint_ids;          // database ids of the steps, in step order
    std::vector<int32_t> current_joint_ids;  // current ids of those joint settings
};

// Current id and version count of the record's version group, read from `table`
// (joint_setting or sequence). Without an undeleted row the current id becomes 0 and the
// count keeps its value.
void ReadGroupVersionInfo(QXlib_StoreAdapter& store, const std::string& table);

}  // namespace QXlib
