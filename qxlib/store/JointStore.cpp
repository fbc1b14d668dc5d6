#include "store/JointStore.h"

#include <string>

#include "Misc/fixedpoint.h"
#include "Query.h"
#include "records/QXlib_error.h"
#include "records/Rounding.h"
#include "store/StoreState.h"

namespace QXlib {

namespace {

// Rows written by this program carry memid 139; older rows (135 or NULL) keep method and
// mode packed in the method column.
constexpr int kMemidPacked = 135;
constexpr int kNoDeviceCode = 255;

int int_or(Query_Row& row, int null_value) {
    int value = null_value;
    row.get_int_or_default(value, null_value);
    return value;
}

double real_or_zero(Query_Row& row) {
    if (row.getIndicator() != 0) {
        row.skip();
        return 0.0;
    }
    double value = 0.0;
    row >> value;
    return value;
}

// Tolerances are stored as decimal numbers; the records hold tenths.
int fixed_to_tenths(Query_Row& row) {
    if (row.getIndicator() != 0) {
        row.skip();
        return 0;
    }
    fixedpoint value;
    row >> value;
    if (value.decimals == 1) {
        return value.mantissa;
    }
    return RoundToInt(fixedpoint_to_double(value) * 10);
}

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
    select << kMemidPacked << kNoDeviceCode << -1 << static_cast<int>(id);
    Query_Row& row = select.Fetch();
    QXlib_JointStoreAdapter& store = joint.get_StoreAdapter();
    if (row.good()) {
        joint.unit = int_or(row, 0);
        unsigned method = 0;
        if (row.getIndicator() != 0) {
            row.skip();
        } else {
            row >> method;
        }
        joint.tolerance_fun = int_or(row, 0);
        joint.torque = RoundToInt(static_cast<float>(real_or_zero(row)) * 100.0);
        joint.angle = RoundToInt(static_cast<float>(real_or_zero(row)) * 10.0);
        joint.tol_lower = fixed_to_tenths(row);
        joint.tol_upper = fixed_to_tenths(row);
        joint.attention = int_or(row, 0);
        joint.extension = static_cast<float>(real_or_zero(row));
        if (row.getIndicator() != 0) {
            row.skip();
        } else {
            row >> joint.name;
        }
        joint.joining_torque = RoundToInt(static_cast<float>(real_or_zero(row)) * 100.0);
        joint.tolerance_fun_angle = int_or(row, 0);
        joint.tol_lower_angle = fixed_to_tenths(row);
        joint.tol_upper_angle = fixed_to_tenths(row);
        int memid = 0;
        row >> memid;
        joint.fix_detection_torque = RoundToInt(static_cast<float>(real_or_zero(row)) * 100.0);
        joint.fix_detection_angle = RoundToInt(static_cast<float>(real_or_zero(row)) * 10.0);
        int multiplier = 100;
        row >> multiplier;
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
        if (memid == kMemidPacked) {
            DecodeModeBits(static_cast<unsigned char>(method), joint.method, joint.mode);
        }
        joint.set_TypeCode(device_code);
        joint.set_DeviceType(device_type);
        int base = 0;
        row >> base;
        store.base_id = base;
        long created = 0;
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
    Query usage(
        "select count(jd.settings_id),count(sj.sequence) from joint_setting j  left join sequence_joints sj "
        "on "
        "(j.id=sj.joint)  left join joint_data jd on (jd.settings_id=j.id)  where j.id=?");
    usage << static_cast<int>(store.id);
    Query_Row& counts = usage.Fetch();
    if (counts.good()) {
        counts >> store.result_references >> store.sequence_references;
    }
    return joint;
}

}  // namespace

QXlib_Joint LoadJoint(const QXlib_StoreAdapter& store) {
    try {
        return load_row(store.id);
    } catch (const SQLerror_base& database_error) {
        const QXlib_error error(database_error, "Error at loading a join");
        if (ReportStoreError(error)) {
            return QXlib_Joint();
        }
        throw error;
    }
}

void ReadJointVersionInfo(QXlib_JointStoreAdapter& store) {
    ReadGroupVersionInfo(store, "joint_setting");
}

}  // namespace QXlib
