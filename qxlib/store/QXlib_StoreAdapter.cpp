/*
 * Loads id-only adapters for joint settings, sequences and keyboard profiles. It covers the
 * versions of one group, keyed by coalesce(base_id,id), the undeleted rows of each table in static
 * lists that the Select functions hand out, and a group's current id and version count. The Select
 * functions and the name check run inside RunGuarded, so their errors take the store's error path
 * instead of reaching the caller. AppendOptionalCondition builds where-clause parts in which a
 * null column matches the value chosen as its null.
 */
#include "store/QXlib_StoreAdapter.h"

#include <string>

#include "ArgumentList.h"
#include "Query.h"
#include "store/QXlib_VirtKeybProfile.h"
#include "store/StoreGuard.h"
#include "store/StoreState.h"

namespace QXlib {

namespace {

// These are function-local statics, one per table; each Load clears and refills its list, so
// references handed out earlier see the new contents.
std::vector<QXlib_StoreAdapter>& all_joints() {
    static std::vector<QXlib_StoreAdapter> list;
    return list;
}
std::vector<QXlib_StoreAdapter>& all_sequences() {
    static std::vector<QXlib_StoreAdapter> list;
    return list;
}
std::vector<QXlib_StoreAdapter>& all_profiles() {
    static std::vector<QXlib_StoreAdapter> list;
    return list;
}

// Appends one id-only entry per row of the statement.
void append_ids(Query& query, std::vector<QXlib_StoreAdapter>& list) {
    // Fetch answers a row reference each time, and the loop ends at the first row that is not
    // good.
    for (Query_Row* row = &query.Fetch(); row->good(); row = &query.Fetch()) {
        int id = 0;
        *row >> id;
        list.emplace_back(id);
    }
}

void load_versions(QXlib_StoreAdapter& store, const std::string& table) {
    store.versions.clear();
    // A row with a null base_id heads its own group, so the versions are the head and every row
    // whose base_id names it, in id order; the table name is pasted in, and the callers here pass
    // only fixed names.
    Query rows("select id from " + table + " where coalesce(base_id,id)=(select coalesce(base_id,id) from " +
               table + " where id=?) order by id");
    rows << static_cast<int>(store.id);
    append_ids(rows, store.versions);
}

std::vector<QXlib_StoreAdapter>& load_ids(std::vector<QXlib_StoreAdapter>& list, const std::string& sql) {
    list.clear();
    Query rows(sql);
    append_ids(rows, list);
    return list;
}

bool name_used(const std::string& table, const std::string& name) {
    bool used = false;
    RunGuarded("Error at cheking name usage", [&] {
        // Both sides are trimmed, so " A " and "A" count as the same name; deleted rows do not
        // count, and a null deleted counts as not deleted.
        Query rows("select id from " + table +
                   " where trim(coalesce(name,''))=trim(?) and cast(coalesce(deleted,false) as bool)=false");
        rows << name;
        used = rows.Fetch().good();
    });
    return used;
}

template <typename T>
ArgumentList& append_condition(std::string& sql, ArgumentList& arguments, const std::string& column, T value,
                               T null_value) {
    // When the value equals null_value, a null column matches too, so with an int value of 0 a row
    // holding null is found; both branches leave exactly one placeholder for the caller to bind.
    if (value == null_value) {
        sql += "and (" + column + " is null or " + column + "=?) ";
    } else {
        sql += "and " + column + "=? ";
    }
    return arguments;
}

}  // namespace

void ReportStoreErrorOrThrow(const QXlib_error& error) {
    // ReportStoreError decides whether the error is taken; one it does not take is thrown again.
    if (!ReportStoreError(error)) {
        throw error;
    }
}

void ReadGroupVersionInfo(QXlib_StoreAdapter& store, const std::string& table) {
    // A base_id of 0 marks the adapter as the head of its own group.
    const int32_t group = store.base_id != 0 ? store.base_id : store.id;
    Query undeleted("select id from " + table +
                    " where cast(deleted as bool)=false and coalesce(base_id,id)=?");
    undeleted << static_cast<int>(group);
    // The first undeleted row becomes current; with none, current_id becomes 0 and version_count
    // keeps whatever it held before.
    Query_Row& row = undeleted.Fetch();
    if (!row.good()) {
        store.current_id = 0;
        return;
    }
    int current = 0;
    row >> current;
    store.current_id = current;
    // The count includes deleted versions, so a group with three rows, one undeleted, gives a
    // version count of 3.
    Query count("select count(id) from " + table + " where coalesce(base_id,id)=?");
    count << static_cast<int>(group);
    int versions = 0;
    count.FetchOne() >> versions;
    store.version_count = versions;
}

void QXlib_SeqStoreAdapter::ReadVersionInfo(bool joint_table) {
    ReadGroupVersionInfo(*this, joint_table ? "joint_setting" : "sequence");
}

void QXlib_StoreAdapter::LoadJointVersions() {
    load_versions(*this, "joint_setting");
}

void QXlib_StoreAdapter::LoadSequenceVersions() {
    load_versions(*this, "sequence");
}

std::vector<QXlib_StoreAdapter>& QXlib_StoreAdapter::LoadAllJointIds() {
    return load_ids(all_joints(), "select id from joint_setting where cast(deleted as bool)=false");
}

std::vector<QXlib_StoreAdapter>& QXlib_StoreAdapter::LoadAllSequenceIds() {
    return load_ids(all_sequences(), "select id from sequence where cast(deleted as bool)=false");
}

std::vector<QXlib_StoreAdapter>& QXlib_StoreAdapter::LoadAllProfileIds() {
    // The unique index on name would give this order too; the clause does not leave it to
    // the query planner.
    return load_ids(all_profiles(), "select id from virtkeyb_profiles order by name");
}

std::vector<QXlib_StoreAdapter>& SelectJointVersions(QXlib_StoreAdapter& store) {
    // load_versions clears the list before querying, so after an error the list holds only the ids
    // read before it.
    RunGuarded("Error at selecting joint versions", [&] { store.LoadJointVersions(); });
    return store.versions;
}

std::vector<QXlib_StoreAdapter>& SelectSequenceVersions(QXlib_StoreAdapter& store) {
    RunGuarded("Error at selecting sequence versions", [&] { store.LoadSequenceVersions(); });
    return store.versions;
}

std::vector<QXlib_StoreAdapter>& SelectAllJoints() {
    RunGuarded("Error at selecting all joints", [] { QXlib_StoreAdapter::LoadAllJointIds(); });
    return all_joints();
}

std::vector<QXlib_StoreAdapter>& SelectAllSequences() {
    RunGuarded("Error at selecting all sequences", [] { QXlib_StoreAdapter::LoadAllSequenceIds(); });
    return all_sequences();
}

// Declared with the profile record.
std::vector<QXlib_StoreAdapter>& SelectAllProfiles() {
    RunGuarded("Error at selecting all profiles", [] { QXlib_StoreAdapter::LoadAllProfileIds(); });
    return all_profiles();
}

bool NameUsedByJoint(std::string name) {
    return name_used("joint_setting", name);
}

bool NameUsedBySequence(std::string name) {
    return name_used("sequence", name);
}

ArgumentList& AppendOptionalCondition(std::string& sql, ArgumentList& arguments, const std::string& column,
                                      bool value, bool null_value) {
    return append_condition(sql, arguments, column, value, null_value) << value;
}

ArgumentList& AppendOptionalCondition(std::string& sql, ArgumentList& arguments, const std::string& column,
                                      double value, double null_value) {
    return append_condition(sql, arguments, column, value, null_value) << value;
}

ArgumentList& AppendOptionalCondition(std::string& sql, ArgumentList& arguments, const std::string& column,
                                      float value, float null_value) {
    // A float is widened and bound as a double, the way the joint lookup binds torques and angles,
    // so the bound value can find the row again.
    return append_condition(sql, arguments, column, value, null_value) << static_cast<double>(value);
}

ArgumentList& AppendOptionalCondition(std::string& sql, ArgumentList& arguments, const std::string& column,
                                      int value, int null_value) {
    return append_condition(sql, arguments, column, value, null_value) << value;
}

}  // namespace QXlib
