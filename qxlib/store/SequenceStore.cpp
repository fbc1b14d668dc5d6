/*
 * Reads and writes sequence versions in the tables sequence and sequence_joints. Loading combines
 * a row's columns with its steps read in _order. Insert, Update and Delete each run in an
 * exclusive transaction inside RunGuarded, so a database error or StoreRefusal rolls back and goes
 * to the registered state machine's error slot. Update keeps the row when the steps are unchanged;
 * otherwise it inserts a new version under the group's base id, marks the old row deleted and
 * moves process steps to the new one. InsertSequenceFromDevice finds a row by name and steps, and
 * inserts one through InsertDeviceSequence when none matches.
 */
#include "store/SequenceStore.h"

#include <string>
#include <vector>

#include "ArgumentList.h"
#include "Misc/win32_utf8.h"
#include "Query.h"
#include "Transaction.h"
#include "records/QXlib_error.h"
#include "store/StoreGuard.h"
#include "store/StoreState.h"

namespace QXlib {

namespace {

constexpr char kUpdateSignature[] = "static void QXlib::QXlib_SeqStoreAdapter::Update(QXlib::QXlib_Seq&)";
constexpr char kDeleteSignature[] = "static void QXlib::QXlib_SeqStoreAdapter::Delete(QXlib::QXlib_Seq&)";

// Strips only spaces, not tabs; empty or all-space text gives "". Example: "  ab " has first=2 and
// last=3, so substr(2, 2) gives "ab".
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The joint ids of a sequence's steps, sorted by _order; empty when it has no steps or no row.
// Update and InsertSequenceFromDevice compare this vector with joint_ids element by element, so
// both order and length count.
std::vector<int32_t> stored_steps(int32_t sequence) {
    std::vector<int32_t> steps;
    Query rows("select joint from sequence_joints where sequence=? order by _order");
    rows << static_cast<int>(sequence);
    for (Query_Row* row = &rows.Fetch(); row->good(); row = &rows.Fetch()) {
        int joint = 0;
        *row >> joint;
        steps.push_back(joint);
    }
    return steps;
}

// Positions count up from first_position. Insert and InsertDeviceSequence start at 0 and Update at
// 1, so only the relative order of stored _order values is reliable.
void insert_steps(int32_t sequence, const std::vector<int32_t>& joints, int first_position) {
    int position = first_position;
    for (const int32_t joint : joints) {
        Query("insert into sequence_joints (sequence,_order,joint) values (?,?,?)")
            << static_cast<int>(sequence) << position++ << static_cast<int>(joint);
    }
}

// With no row for the id, returns a default sequence with id 0, and ReadVersionInfo still runs on
// it. created_at comes back as epoch seconds from strftime('%s'), and deleted as 1 or 0 from the
// case expression.
QXlib_Seq load_sequence(int32_t id) {
    QXlib_Seq sequence;
    QXlib_SeqStoreAdapter& store = sequence.get_StoreAdapter();
    Query select(
        "select name,coalesce(base_id,0),strftime('%s',created_at),coalesce(created_by,''),"
        "coalesce(created_hint,''),case when cast(coalesce(deleted,false) as bool)=true then 1 else 0 end "
        "from sequence where id=?");
    select << static_cast<int>(id);
    Query_Row& row = select.Fetch();
    if (row.good()) {
        // A null name leaves seq_name empty; skip() moves past the column so that the later reads
        // stay aligned with their columns.
        if (row.getIndicator() != 0) {
            row.skip();
        } else {
            row >> sequence.seq_name;
        }
        int base = 0;
        row >> base;
        store.base_id = base;
        unsigned long created = 0;
        if (row.getIndicator() != 0) {
            row.skip();
        } else {
            row >> created;
        }
        store.created_at = static_cast<int64_t>(created);
        int deleted = 0;
        row >> store.created_by >> store.created_hint >> deleted;
        store.deleted = deleted != 0;
        store.id = id;
        // The steps go into both device_joint_ids and joint_ids; current_joint_ids stays empty.
        for (const int32_t joint : stored_steps(id)) {
            sequence.device_joint_ids.push_back(joint);
            store.joint_ids.push_back(joint);
        }
    }
    store.ReadVersionInfo(false);
    return sequence;
}

}  // namespace

QXlib_Seq LoadSequence(const QXlib_StoreAdapter& store) {
    QXlib_Seq sequence;
    // When the error slot takes an error, the caller gets a default-constructed sequence.
    RunGuarded("Error at loading a sequence", [&] { sequence = load_sequence(store.id); });
    return sequence;
}

// The name check runs inside the exclusive transaction, so no other writer can take the name
// between the check and the insert. The work is done on a copy that reaches the caller's record
// only after commit, so a failure leaves the record unchanged.
void QXlib_SeqStoreAdapter::Insert(QXlib_Seq& sequence) {
    QXlib_SeqStoreAdapter& record = sequence.get_StoreAdapter();
    RunGuarded("Error at insertion of sequence", [&] {
        Transaction transaction("", false);
        transaction.open_exclusive("");
        if (NameUsedBySequence(sequence.seq_name)) {
            throw StoreRefusal{QXlib_error(QXLIB_DB_NAME_NOT_UNIQUE, "The sequence name must be unique")};
        }
        QXlib_SeqStoreAdapter store = record;
        if (store.created_by.empty()) {
            store.created_by = windows_display_name();
        }
        Query insert(
            "insert into sequence (name,created_at,created_by,created_hint,base_id) values "
            "(?,datetime('now'),?,?,null)");
        insert << sequence.seq_name << NullIfEmpty(store.created_by) << NullIfEmpty(store.created_hint);
        // base_id 0 marks the first version of a group.
        store.id = static_cast<int32_t>(insert.last_insert_id());
        store.base_id = 0;
        insert_steps(store.id, store.joint_ids, 0);
        store.ReadVersionInfo(false);
        transaction.commit();
        record = store;
    });
}

void QXlib_SeqStoreAdapter::Update(QXlib_Seq& sequence) {
    QXlib_SeqStoreAdapter& record = sequence.get_StoreAdapter();
    // An id of 0 is thrown directly and does not go through the error slot.
    if (record.id == 0) {
        throw QXlib_error(QXLIB_DB_INVALID_OBJ_ID, kUpdateSignature);
    }
    RunGuarded("Error at update of sequence", [&] {
        Transaction transaction("", false);
        transaction.open_exclusive("");
        QXlib_SeqStoreAdapter store = record;
        // A record loaded before a newer version was stored would fork the group, and the
        // name of a stored sequence never changes.
        store.ReadVersionInfo(false);
        // QXlib_error is neither a database error nor a StoreRefusal, so RunGuarded lets it pass
        // to the caller, and the transaction rolls back.
        if (store.IsOutdated()) {
            throw QXlib_error(QXLIB_DB_UNIQUE_VIOLATION, kUpdateSignature);
        }
        Query name("select coalesce(name,'') from sequence where id=?");
        name << static_cast<int>(store.id);
        std::string stored_name;
        name.FetchOne() >> stored_name;
        // Names are compared after trimming spaces at both ends, so a stored "A " matches "A".
        if (trimmed(stored_name) != trimmed(sequence.seq_name)) {
            throw QXlib_error(QXLIB_DB_UNIQUE_VIOLATION, kUpdateSignature);
        }
        if (stored_steps(store.id) != store.joint_ids) {
            const int32_t old_id = store.id;
            // All versions share the id of the first version as their key. Example: row 7 with
            // base 0 gives a new row with base 7; a later update of that row, id 9 with base 7,
            // again gives base 7.
            const int32_t key = store.base_id != 0 ? store.base_id : store.id;
            Query insert(
                "insert into sequence (name,base_id,created_at,created_by,created_hint) values "
                "(?,?,datetime('now'),?,?)");
            insert << sequence.seq_name << static_cast<int>(key) << NullIfEmpty(store.created_by)
                   << NullIfEmpty(store.created_hint);
            const int32_t new_id = static_cast<int32_t>(insert.last_insert_id());
            // The old row is kept and marked deleted rather than removed, because results may
            // still refer to it.
            Query("update sequence set deleted=1 where id=?") << static_cast<int>(old_id);
            insert_steps(new_id, store.joint_ids, 1);
            // Process steps that used the old version now use the new one; rows in joint_data are
            // not touched here and keep the old id.
            Query("update p_infr_process_step set seq_id=? where seq_id=?")
                << static_cast<int>(new_id) << static_cast<int>(old_id);
            store.id = new_id;
            store.base_id = key;
            store.ReadVersionInfo(false);
        } else {
            // With unchanged steps, only the creator fields and the time are rewritten, and the id
            // stays the same.
            Query("update sequence set created_by=?,created_hint=?,created_at=datetime('now') where id=?")
                << NullIfEmpty(store.created_by) << NullIfEmpty(store.created_hint)
                << static_cast<int>(store.id);
        }
        transaction.commit();
        record = store;
    });
}

void QXlib_SeqStoreAdapter::Delete(QXlib_Seq& sequence) {
    QXlib_SeqStoreAdapter& record = sequence.get_StoreAdapter();
    if (record.id == 0) {
        throw QXlib_error(QXLIB_DB_INVALID_OBJ_ID, kDeleteSignature);
    }
    // The step rows are removed in every case. The sequence row itself is only marked deleted when
    // results or process steps still count it, and is removed otherwise.
    const bool done = RunGuarded("Error at deletion of sequence", [&] {
        Transaction transaction("", false);
        transaction.open_exclusive("");
        const int id = static_cast<int>(record.id);
        Query results("select count(*) from joint_data where sequence_id=?");
        results << id;
        int result_count = 0;
        results.FetchOne() >> result_count;
        Query steps("select count(*) from p_infr_process_step where seq_id=?");
        steps << id;
        int step_count = 0;
        steps.FetchOne() >> step_count;
        Query("delete from sequence_joints where sequence=?") << id;
        if (result_count != 0 || step_count != 0) {
            Query("update sequence set deleted=1 where id=?") << id;
        } else {
            Query("delete from sequence where id=?") << id;
        }
        transaction.commit();
    });
    // The record is reset only after success, not when the slot took the error.
    if (done) {
        record = QXlib_SeqStoreAdapter();
    }
}

// Does no name-uniqueness check; the callers handle that.
int32_t InsertDeviceSequence(const QXlib_Seq& sequence, const std::vector<int32_t>& joints) {
    Query insert(
        "insert into sequence (name,created_at,created_by,created_hint,base_id) values "
        "(?,datetime('now'),'QX','read from device',null)");
    insert << sequence.seq_name;
    const int32_t id = static_cast<int32_t>(insert.last_insert_id());
    if (!sequence.one_step) {
        insert_steps(id, joints, 0);
    }
    return id;
}

// Candidates come in ascending id, and deleted rows are not excluded. A one-step sequence takes
// the first row of its name. Otherwise a row whose steps equal this object's joint_ids is taken,
// and a later equal row replaces it; a step-less row is kept only while nothing has matched.
// Example: with joint_ids [10,11], row 3 (no steps), row 5 ([10,11]) and row 8 ([10,11]) give 3,
// then 5, then 8.
int64_t QXlib_SeqStoreAdapter::InsertSequenceFromDevice(const QXlib_Seq& sequence, bool findOnly,
                                                        bool* inserted) {
    std::vector<int> candidates;
    {
        Query rows("select id from sequence where name=? order by id");
        rows << sequence.seq_name;
        for (Query_Row* row = &rows.Fetch(); row->good(); row = &rows.Fetch()) {
            int id = 0;
            *row >> id;
            candidates.push_back(id);
        }
    }
    int match = 0;
    for (const int candidate : candidates) {
        const std::vector<int32_t> steps = stored_steps(candidate);
        if (sequence.one_step || steps.empty()) {
            // A one-step sequence takes the first row of its name; a row without steps stands
            // in only until a row with equal steps turns up.
            if (steps == joint_ids && !sequence.one_step) {
                match = candidate;
            } else if (match == 0) {
                match = candidate;
            }
        } else if (steps == joint_ids) {
            match = candidate;
        }
    }
    if (match == 0) {
        // With findOnly set, a miss answers 0 and inserts nothing.
        if (findOnly) {
            return 0;
        }
        if (inserted != nullptr) {
            *inserted = true;
        }
        match = InsertDeviceSequence(sequence, joint_ids);
    }
    Query base("select coalesce(base_id,0) from sequence where id=?");
    base << match;
    int base_id = 0;
    base.FetchOne() >> base_id;
    // Combines the matched row id with its base id (0 when null) into one value; callers separate
    // the two again with PackedRowId and PackedBaseId.
    return PackStoreIds(match, base_id);
}

}  // namespace QXlib
