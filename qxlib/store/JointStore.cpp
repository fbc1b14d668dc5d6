/*
 * Stores joint settings as versioned rows of joint_setting. A changed setting never overwrites its
 * row. Instead the row is marked deleted and a new one is inserted with base_id pointing at the
 * group's first row, and every live sequence using the old row is copied to a version that uses
 * the new one. load_row turns a row into a QXlib_Joint, torque in hundredths and angles in tenths,
 * and usage counts come from read_usage or, for many rows, from read_all_usage. FindOrInsertJoint
 * matches a setting read from a wrench against stored rows and inserts it when nothing matches.
 * Store errors run through RunGuarded, whose false result means the error slot took the error.
 */
#include "store/JointStore.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ArgumentList.h"
#include "Misc/fixedpoint.h"
#include "Misc/win32_utf8.h"
#include "Query.h"
#include "Transaction.h"
#include "records/QXlib_error.h"
#include "records/Rounding.h"
#include "records/Translate.h"
#include "statemachine/QuelvStateMachine.h"
#include "store/RowValues.h"
#include "store/StoreGuard.h"
#include "store/StoreState.h"

namespace QXlib {

namespace {

// Rows written by this program carry memid 139; older rows (135 or NULL) keep method and
// mode packed in the method column.
constexpr int kMemidPacked = 135;
// Bound by InsertJointSetting on every new row; the lookup's second branch matches mode only for
// rows carrying it.
constexpr int kMemidCurrent = 139;
// The defaults that load_row's coalesce supplies for device_id and device_type when a row has
// none.
constexpr int kNoDeviceCode = 255;

// Written as creator and hint on rows inserted while reading a wrench (fromDevice), instead of the
// account name and the record's own hint.
constexpr char kDeviceCreator[] = "QX";
constexpr char kDeviceHint[] = "read from device";
constexpr char kHintJointChanged[] = "Included fastener has changed.";
constexpr char kHintJointDeleted[] = "A fastener was deleted.";

// Torques and angles are rounded to float before they are bound, as the wrench holds them.
double tenths_as_float(int tenths) {
    // Example: angle 123 tenths → 12.3 → 12.3f, which is bound as 12.30000019073486…, the value
    // the wrench's float holds.
    return static_cast<double>(static_cast<float>(tenths * 0.1));
}
double hundredths_as_float(int hundredths) {
    return static_cast<double>(static_cast<float>(hundredths * 0.01));
}
double tenths_as_double(int tenths) {
    return tenths * 0.1;
}
// The multiplier as whole hundredths, so that the lookup's integer comparison finds it.
int multiplier_hundredths(float multiplier) {
    // Example: 1.5f gives 150; 0.1f times 100 is 10.0000001…, which rounds to 10.
    return RoundToInt(static_cast<double>(multiplier) * 100.0);
}
// 0 stands for "not set" in these columns.
void bind_int_or_null(ArgumentList& arguments, int value) {
    // So a value of 0 is written as NULL.
    if (value == 0) {
        arguments.add_null(ARG_INT4);
    } else {
        arguments << value;
    }
}

// The reads below must follow the select's column order exactly. A NULL in a column read directly
// is stepped over with skip() so that the next read stays in place. When no row exists, the fields
// keep their defaults and store.id stays unset, but the version info is still read.
QXlib_Joint load_row(int32_t id) {
    QXlib_Joint joint;
    Query select(
        "select "
        "unit,method,tolerance_fun,torque,angle,tol_lower,tol_upper,attention,extension,name,joining_torque,"
        "tolerance_fun_angle,tol_lower_angle,tol_upper_angle,  coalesce(memid,?), "
        "coalesce(fix_detection_torque,0), "
        "coalesce(fix_detection_angle,0), coalesce(torque_multiplier,100),  coalesce(mode,0), "
        "coalesce(fixing_detection,0), coalesce(is_direct,0),  coalesce(device_id,?),  "
        "coalesce(device_type,?),  "
        "coalesce(base_id,0),  strftime('%s',created_at),coalesce(created_by,''), coalesce(created_hint,''), "
        " case "
        "when cast(coalesce(deleted,false) as bool)=true then 1 else 0 end  from joint_setting where id=?");
    // The three coalesce defaults and the id, in placeholder order.
    select << kMemidPacked << kNoDeviceCode << -1 << static_cast<int>(id);
    Query_Row& row = select.Fetch();
    QXlib_JointStoreAdapter& store = joint.get_StoreAdapter();
    if (row.good()) {
        joint.unit = int_or(row, 0);
        unsigned method = 0;
        // A NULL method leaves 0.
        if (row.getIndicator() != 0) {
            row.skip();
        } else {
            row >> method;
        }
        joint.tolerance_fun = int_or(row, 0);
        // A REAL torque of 12.5 becomes 1250 hundredths; the value passes through float first, as
        // the wrench holds it.
        joint.torque = RoundToInt(static_cast<float>(real_or_zero(row)) * 100.0);
        joint.angle = RoundToInt(static_cast<float>(real_or_zero(row)) * 10.0);
        joint.tol_lower = tenths_or_zero(row);
        joint.tol_upper = tenths_or_zero(row);
        joint.attention = int_or(row, 0);
        joint.extension = static_cast<float>(real_or_zero(row));
        if (row.getIndicator() != 0) {
            row.skip();
        } else {
            row >> joint.name;
        }
        joint.joining_torque = RoundToInt(static_cast<float>(real_or_zero(row)) * 100.0);
        joint.tolerance_fun_angle = int_or(row, 0);
        joint.tol_lower_angle = tenths_or_zero(row);
        joint.tol_upper_angle = tenths_or_zero(row);
        int memid = 0;
        row >> memid;
        joint.fix_detection_torque = RoundToInt(static_cast<float>(real_or_zero(row)) * 100.0);
        joint.fix_detection_angle = RoundToInt(static_cast<float>(real_or_zero(row)) * 10.0);
        int multiplier = 100;
        row >> multiplier;
        // Stored as whole hundredths: 150 becomes 1.5f, and NULL becomes 100, which gives 1.0f.
        joint.torque_multiplier = static_cast<float>(multiplier / 100.0);
        row >> joint.mode;
        int fixing = 0;
        row >> fixing;
        joint.fixing_detection = fixing != 0;
        row >> joint.is_direct;
        int device_code = kNoDeviceCode;
        int device_type = -1;
        row >> device_code >> device_type;
        joint.method = static_cast<int>(method);
        // Packed rows keep method and mode together in the method column; DecodeModeBits splits
        // them and overwrites the mode read from the mode column.
        if (memid == kMemidPacked) {
            DecodeModeBits(static_cast<unsigned char>(method), joint.method, joint.mode);
        }
        joint.set_TypeCode(device_code);
        joint.set_DeviceType(device_type);
        int base = 0;
        row >> base;
        store.base_id = base;
        long created = 0;
        // A NULL created_at leaves 0.
        if (row.getIndicator() != 0) {
            row.skip();
        } else {
            row >> created;
        }
        store.created_at = created;
        row >> store.created_by >> store.created_hint;
        int deleted = 0;
        row >> deleted;
        store.deleted = deleted != 0;
        store.id = id;
        // The flag is set when the row is its own base, or when the base row's own base_id points
        // at itself. For example, row 7 with base 3 gets true if row 3 has base 3 and false if row
        // 3 has base 0. With base_id 0 the flag keeps its default.
        if (store.id == store.base_id) {
            store.first_version_self = true;
        } else if (store.base_id != 0) {
            Query first("select coalesce(base_id,0) from joint_setting where id=?");
            first << static_cast<int>(store.base_id);
            Query_Row& first_row = first.Fetch();
            int first_base = 0;
            if (first_row.good()) {
                first_row >> first_base;
            }
            store.first_version_self = first_base == store.base_id;
        }
    }
    ReadJointVersionInfo(store);
    return joint;
}

// How many results and sequence steps use the row. The counts are those of the row joined with
// both lists at once, so each is multiplied by the length of the other list (at least 1).
void read_usage(QXlib_JointStoreAdapter& store) {
    // Example: 3 results and 2 steps with sequences set give 6 and 6; 3 results and no steps give
    // 3 and 0.
    Query usage(
        "select count(jd.settings_id),count(sj.sequence) from joint_setting j  left join sequence_joints sj "
        "on "
        "(j.id=sj.joint)  left join joint_data jd on (jd.settings_id=j.id)  where j.id=?");
    usage << static_cast<int>(store.id);
    Query_Row& counts = usage.Fetch();
    if (counts.good()) {
        counts >> store.result_references >> store.sequence_references;
    }
}

struct Usage {
    int32_t results = 0;
    int32_t sequences = 0;
};

// The counts of read_usage for every row at once: one pass over the results and one over the
// sequence steps, grouped by row, instead of a join over every result per row. Rows that nothing
// uses are missing and count 0, as read_usage gives them.
std::map<int32_t, Usage> read_all_usage() {
    // The products rebuild read_usage's multiplied counts. For example, r.n=3, s.n=2, used=2 gives
    // 6 and 6. The where clause drops rows that no result and no step uses.
    Query usage(
        "select j.id, coalesce(r.n,0)*max(coalesce(s.n,0),1), coalesce(s.used,0)*max(coalesce(r.n,0),1) "
        "from joint_setting j "
        "left join (select settings_id, count(*) as n from joint_data group by settings_id) r "
        "on (r.settings_id=j.id) "
        "left join (select joint, count(*) as n, count(sequence) as used from sequence_joints group by "
        "joint) s "
        "on (s.joint=j.id) "
        "where r.n is not null or s.n is not null");
    std::map<int32_t, Usage> all;
    for (Query_Row* row = &usage.Fetch(); row->good(); row = &usage.Fetch()) {
        int id = 0;
        Usage counts;
        *row >> id >> counts.results >> counts.sequences;
        all[id] = counts;
    }
    return all;
}

}  // namespace

QXlib_Joint LoadJoint(const QXlib_StoreAdapter& store) {
    QXlib_Joint joint;
    // When the slot takes an error, the joint returned is whatever the guarded part had assigned,
    // possibly a default one.
    RunGuarded("Error at loading a join", [&] {
        joint = load_row(store.id);
        read_usage(joint.get_StoreAdapter());
    });
    return joint;
}

bool LoadJointWithoutUsage(const QXlib_StoreAdapter& store, QXlib_Joint& joint) {
    // Reset first, so a load that fails leaves a default joint, not the caller's previous value.
    joint = QXlib_Joint();
    return RunGuarded("Error at loading a join", [&] { joint = load_row(store.id); });
}

void LoadJoints(const std::vector<QXlib_StoreAdapter>& stores, std::vector<QXlib_Joint>& joints) {
    std::map<int32_t, Usage> usage;
    // One query gives every row's counts; the per-row loads below then only look them up.
    if (!RunGuarded("Error at loading a join", [&] { usage = read_all_usage(); })) {
        // The slot took the error: each joint setting is loaded on its own, as LoadJoint does.
        for (const QXlib_StoreAdapter& store : stores) {
            joints.push_back(LoadJoint(store));
        }
        return;
    }
    for (const QXlib_StoreAdapter& store : stores) {
        QXlib_Joint joint;
        RunGuarded("Error at loading a join", [&] {
            joint = load_row(store.id);
            QXlib_JointStoreAdapter& loaded = joint.get_StoreAdapter();
            // A row missing from the map keeps the counts load_row left.
            const auto found = usage.find(loaded.id);
            if (found != usage.end()) {
                loaded.result_references = found->second.results;
                loaded.sequence_references = found->second.sequences;
            }
        });
        // Pushed even when its guarded load failed, so joints gains one entry per store in both
        // branches.
        joints.push_back(std::move(joint));
    }
}

void ReadJointVersionInfo(QXlib_JointStoreAdapter& store) {
    ReadGroupVersionInfo(store, "joint_setting");
}

// Example: one decimal with mantissa 125 gives 125 directly; 12.34 with two decimals gives 123.4,
// which rounds to 123.
int FixedToTenths(const fixedpoint& value) {
    if (value.decimals == 1) {
        return value.mantissa;
    }
    return RoundToInt(fixedpoint_to_double(value) * 10);
}

int InsertJointSetting(QXlib_Joint& joint, bool fromDevice) {
    QXlib_JointStoreAdapter& store = joint.get_StoreAdapter();
    // The record's own creator wins. An empty one is filled with the account's display name, also
    // when fromDevice makes the row's creator the device constant.
    std::string creator = windows_display_name();
    if (!store.created_by.empty()) {
        creator = store.created_by;
    } else {
        store.created_by = creator;
    }
    Query insert(
        "insert into joint_setting (name,angle,attention,extension, tol_lower,tol_upper,unit,method, "
        "tolerance_fun,torque, joining_torque,tolerance_fun_angle,tol_lower_angle,tol_upper_angle, memid, "
        "fix_detection_torque, fix_detection_angle, torque_multiplier, mode, fixing_detection, is_direct, "
        "device_id, device_type, base_id, created_at, created_by, created_hint) values (?,?,?,?, ?,?,?, "
        "?,?,?, "
        "?,?,?,?, ?,?,?,?, ?,?,?, ?,?,?, datetime('now'),?,?)");
    ArgumentList& arguments = insert.arguments();
    arguments << joint.name << tenths_as_float(joint.angle);
    bind_int_or_null(arguments, joint.attention);
    // An extension of exactly 0 is written as NULL, like the other "not set" values.
    if (joint.extension == 0.0f) {
        arguments.add_null(ARG_FLOAT8);
    } else {
        arguments << static_cast<double>(joint.extension);
    }
    arguments << tenths_as_double(joint.tol_lower) << tenths_as_double(joint.tol_upper) << joint.unit
              << joint.method;
    bind_int_or_null(arguments, joint.tolerance_fun);
    arguments << hundredths_as_float(joint.torque) << hundredths_as_float(joint.joining_torque);
    bind_int_or_null(arguments, joint.tolerance_fun_angle);
    arguments << tenths_as_double(joint.tol_lower_angle) << tenths_as_double(joint.tol_upper_angle)
              << kMemidCurrent << hundredths_as_float(joint.fix_detection_torque)
              << tenths_as_float(joint.fix_detection_angle) << multiplier_hundredths(joint.torque_multiplier)
              << joint.mode << joint.fixing_detection << joint.is_direct << joint.get_TypeCode()
              << joint.get_DeviceType();
    // base 0 is written as NULL, so the inserted row starts a group of its own.
    if (store.base_id == 0) {
        arguments.add_null(ARG_INT4);
    } else {
        arguments << static_cast<int>(store.base_id);
    }
    if (fromDevice) {
        arguments << kDeviceCreator << kDeviceHint;
    } else {
        arguments << creator << NullIfEmpty(store.created_hint);
    }
    insert.Execute_if_complete();
    return static_cast<int>(insert.last_insert_id());
}

void QXlib_JointStoreAdapter::Insert(QXlib_Joint& joint) {
    RunGuarded("Error at insertion of joint settings", [&] {
        Transaction transaction("", false);
        // The name check and the insert run in one exclusive transaction, so no other writer can
        // store the same name between them.
        transaction.open_exclusive("");
        if (NameUsedByJoint(joint.name)) {
            // Thrown inside the guard, so a duplicate name reaches the error slot like a database
            // error.
            throw StoreRefusal{QXlib_error(QXLIB_DB_NAME_NOT_UNIQUE, "The fastener name must be unique")};
        }
        QXlib_JointStoreAdapter& store = joint.get_StoreAdapter();
        store.base_id = 0;
        store.id = InsertJointSetting(joint, false);
        ReadJointVersionInfo(store);
        transaction.commit();
    });
}

void QXlib_JointStoreAdapter::Update(QXlib_Joint& joint) {
    static const char kSignature[] =
        "static void QXlib::QXlib_JointStoreAdapter::Update(QXlib::QXlib_Joint&)";
    QXlib_JointStoreAdapter& store = joint.get_StoreAdapter();
    // Id 0 means the record was never stored, so there is no row to version.
    if (store.id == 0) {
        throw QXlib_error(QXLIB_DB_INVALID_OBJ_ID, kSignature);
    }
    RunGuarded("Error at update of joint settings", [&] {
        Transaction transaction("", false);
        transaction.open_exclusive("");
        // A record loaded before someone else stored a newer version would fork the group.
        QXlib_JointStoreAdapter group = store;
        ReadJointVersionInfo(group);
        if (group.IsOutdated()) {
            throw QXlib_error(QXLIB_DB_UNIQUE_VIOLATION, kSignature);
        }
        const QXlib_Joint stored = load_row(store.id);
        // A result of 0 is refused, 1 creates a new version, and any other value only refreshes
        // the creation fields of the existing row.
        int comparison = joint.Compare(stored);
        if (comparison == 2 && !joint.SameStoredWrench(stored)) {
            comparison = 1;  // another wrench size is a new version, not a metadata update
        }
        if (comparison == 0) {
            throw QXlib_error(QXLIB_DB_UNIQUE_VIOLATION, kSignature);
        }
        if (comparison == 1) {
            QXlib_JointStoreAdapter changed = store;
            const int32_t old_id = changed.id;
            // A first change of an original row makes that row the group's base. For example, row
            // 5 with base 0 gives a new row with base 5, and row 9 with base 5 gives a new row
            // that keeps base 5.
            if (changed.base_id == 0) {
                changed.base_id = old_id;
            }
            // The old row is retired before its successor is inserted, inside the same
            // transaction.
            Query("update joint_setting set deleted=1 where id=?") << static_cast<int>(old_id);
            // The insert reads the base id from the record; restored below when a later
            // statement fails.
            const QXlib_JointStoreAdapter before = store;
            store = changed;
            try {
                store.id = InsertJointSetting(joint, false);
                // Sequences that use the old row get new versions pointing at the new row.
                ReVersionSequencesWithJoint(old_id, store.id, nullptr);
                ReadJointVersionInfo(store);
                transaction.commit();
            } catch (...) {
                store = before;
                throw;
            }
        } else {
            // Only the metadata changes, so the row and its id stay the same.
            Query(
                "update joint_setting set created_at=datetime('now'),created_by=?,created_hint=? where id=?")
                << store.created_by << store.created_hint << static_cast<int>(store.id);
            transaction.commit();
        }
    });
}

void QXlib_JointStoreAdapter::Delete(QXlib_Joint& joint) {
    QXlib_JointStoreAdapter& store = joint.get_StoreAdapter();
    if (store.id == 0) {
        throw QXlib_error(QXLIB_DB_INVALID_OBJ_ID,
                          "static void QXlib::QXlib_JointStoreAdapter::Delete(QXlib::QXlib_Joint&)");
    }
    const bool done = RunGuarded("Error at deletion of joint settings", [&] {
        Transaction transaction("", false);
        transaction.open_exclusive("");
        Query("update joint_setting set deleted=1 where id=?") << static_cast<int>(store.id);
        // The loaded reference count may be stale: the sequences are always looked up.
        ReVersionSequencesWithJoint(store.id, 0, nullptr);
        transaction.commit();
    });
    // The record is cleared only when the deletion committed; if the slot took an error it keeps
    // its id.
    if (done) {
        store = QXlib_JointStoreAdapter();
    }
}

void ReportJointLookupProgress(bool findOnly, bool undeletedOnly) {
    if (QuelvStateMachine* machine = RegisteredStateMachine()) {
        machine->ReportProgress(findOnly ? 1 : 0, undeletedOnly ? 1 : 0);
    }
}

// Rows written with the packed layout (memid 135 or NULL) are matched on name, unit and method.
// Current rows (139) must also match the mode. Each optional condition gets the column, the value
// in the unit the insert binds (tenths or hundredths turned back into float or double), and its
// "not set" value. max(id) picks the newest matching row.
JointLookup JointLookupStatement(const QXlib_Joint& joint, bool undeletedOnly) {
    JointLookup lookup;
    std::string& sql = lookup.sql;
    ArgumentList& arguments = lookup.arguments;
    sql =
        "select max(id) from joint_setting where cast(coalesce(is_direct,0) as bool)=? and  ( "
        "(coalesce(memid,?)=? and trim(coalesce(name,''))=trim(?) and unit=? and method=?) or    "
        "(coalesce(memid,?)=? and trim(coalesce(name,''))=trim(?) and unit=? and method=? and mode=?) ) ";
    // An empty name is bound as '': NULL would never equal trim(coalesce(name,'')).
    arguments << joint.is_direct << kMemidPacked << kMemidPacked << joint.name << joint.unit << joint.method
              << kMemidPacked << kMemidCurrent << joint.name << joint.unit << joint.method << joint.mode;
    AppendOptionalCondition(sql, arguments, "angle", static_cast<float>(joint.angle * 0.1), 0.0f);
    AppendOptionalCondition(sql, arguments, "attention", joint.attention, 0);
    AppendOptionalCondition(sql, arguments, "extension", joint.extension, 0.0f);
    AppendOptionalCondition(sql, arguments, "tol_lower", joint.tol_lower * 0.1, 0.0);
    AppendOptionalCondition(sql, arguments, "tol_upper", joint.tol_upper * 0.1, 0.0);
    AppendOptionalCondition(sql, arguments, "tolerance_fun", joint.tolerance_fun, 0);
    AppendOptionalCondition(sql, arguments, "torque", static_cast<float>(joint.torque * 0.01), 0.0f);
    AppendOptionalCondition(sql, arguments, "joining_torque", static_cast<float>(joint.joining_torque * 0.01),
                            0.0f);
    AppendOptionalCondition(sql, arguments, "tol_lower_angle", joint.tol_lower_angle * 0.1, 0.0);
    AppendOptionalCondition(sql, arguments, "tol_upper_angle", joint.tol_upper_angle * 0.1, 0.0);
    AppendOptionalCondition(sql, arguments, "tolerance_fun_angle", joint.tolerance_fun_angle, 0);
    AppendOptionalCondition(sql, arguments, "torque_multiplier",
                            multiplier_hundredths(joint.torque_multiplier), 0);
    AppendOptionalCondition(sql, arguments, "fixing_detection", joint.fixing_detection, false);
    AppendOptionalCondition(sql, arguments, "fix_detection_torque",
                            static_cast<float>(joint.fix_detection_torque * 0.01), 0.0f);
    AppendOptionalCondition(sql, arguments, "fix_detection_angle",
                            static_cast<float>(joint.fix_detection_angle * 0.1), 0.0f);
    if (undeletedOnly) {
        // Deleted rows are left out only on request, so a search may otherwise match a retired
        // version.
        sql += " and cast(coalesce(deleted,false) as bool)=false ";
    }
    return lookup;
}

int64_t FindOrInsertJoint(QXlib_Joint& joint, bool findOnly, bool undeletedOnly, bool* inserted) {
    ReportJointLookupProgress(findOnly, undeletedOnly);
    const JointLookup statement = JointLookupStatement(joint, undeletedOnly);
    Query lookup(statement.sql);
    lookup << statement.arguments;
    Query_Row& row = lookup.FetchOne();
    // max() gives NULL when no row matches, which the indicator shows.
    if (row.getIndicator() != 0) {
        if (findOnly) {
            return 0;
        }
        // Set before the insert runs, so it is also true when the guard takes an insert error; the
        // id is then 0.
        if (inserted != nullptr) {
            *inserted = true;
        }
        int id = 0;
        RunGuarded("Error at insertion of joint settings", [&] { id = InsertJointSetting(joint, true); });
        // A new row is its own original here, so the base id packed with it is 0.
        return PackStoreIds(id, 0);
    }
    int id = 0;
    row >> id;
    Query base("select coalesce(base_id,0) from joint_setting where id=?");
    base << id;
    int base_id = 0;
    // The found id is packed together with its group's base id.
    base.FetchOne() >> base_id;
    return PackStoreIds(id, base_id);
}

bool ReVersionSequencesWithJoint(int32_t oldJointId, int32_t newJointId, int32_t* followSequence) {
    std::vector<int> sequences;
    {
        // Only sequences not yet deleted are collected. With none found, the function returns
        // false without opening a transaction.
        Query select(
            "select distinct s.id,coalesce(base_id,0) from sequence s join sequence_joints sj on "
            "(s.id=sj.sequence and cast(s.deleted as bool)=false and sj.joint=?) order by s.id");
        select << static_cast<int>(oldJointId);
        for (Query_Row* row = &select.Fetch(); row->good(); row = &select.Fetch()) {
            int id = 0;
            *row >> id;
            sequences.push_back(id);
        }
    }
    if (sequences.empty()) {
        return false;
    }
    Transaction transaction("", false);
    transaction.open_exclusive("");
    // The creation hint says whether the joint changed or was deleted, and is translated.
    const std::string hint = Translate(newJointId != 0 ? kHintJointChanged : kHintJointDeleted);
    const std::string creator = windows_display_name();
    bool followed = false;
    for (const int sequence : sequences) {
        // The copy keeps the name, and its base becomes the sequence's base or, when that is NULL,
        // the sequence's own id; for example, sequence 4 with NULL base gives a copy with base 4.
        Query copy(
            "insert into sequence (name,base_id,created_at,created_by,created_hint)  select "
            "name,coalesce(base_id,id),datetime('now'),?,? from sequence where id=?");
        copy << creator << hint << sequence;
        const int new_id = static_cast<int>(copy.last_insert_id());
        // Steps are copied with the old joint replaced by the new one. The trailing "and ?" binds
        // the new id, so a new id of 0 copies no steps at all.
        Query(
            "insert into sequence_joints select ?,_order,case when joint=? then ? else joint end from "
            "sequence_joints where sequence=? and ?")
            << new_id << static_cast<int>(oldJointId) << static_cast<int>(newJointId) << sequence
            << static_cast<int>(newJointId);
        Query("update sequence set deleted=1 where id=?") << sequence;
        // Process steps follow the sequence to its new version, then the old one stays only as a
        // deleted row.
        Query("update p_infr_process_step set seq_id=? where seq_id=?") << new_id << sequence;
        // Only the first match updates the caller's sequence id; followed stops a later copy from
        // replacing it again.
        if (followSequence != nullptr && !followed && *followSequence == sequence) {
            *followSequence = new_id;
            followed = true;
        }
    }
    transaction.commit();
    return true;
}

}  // namespace QXlib
