#include "store/ResultStore.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Misc/fixedpoint.h"
#include "Query.h"
#include "Transaction.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"
#include "records/QXlib_error.h"
#include "records/Rounding.h"
#include "statemachine/QuelvStateMachine.h"
#include "store/DeviceStore.h"
#include "store/Extensions.h"
#include "store/JointStore.h"
#include "store/OwnSettings.h"
#include "store/ReadLookups.h"
#include "store/RowValues.h"
#include "store/StoreGuard.h"
#include "store/StoreState.h"

namespace QXlib {

namespace {

constexpr char kInsertContext[] = "Error at insertion of joint settings:";
constexpr char kLookUpContext[] = "Error at looking up the sequences of the wrench:";
constexpr char kAssemblyContext[] = "Error on saving assembly object data";
constexpr char kLoadContext[] = "Error at loading fastener data";
constexpr char kDeleteContext[] = "Error at deletion of fastener data";
constexpr char kDeleteSignature[] =
    "static void QXlib::QXlib_FastenerStoreAdapter::Delete(QXlib::QXlib_Fastenerdata&)";

constexpr char kInsertResult[] =
    "insert into joint_data "
    "(serno,time,max_torque,max_angle,sequence_id,settings_id,assembly_object,slot_id,seq_position,result,"
    "memid,error) values (?,?,?,?,?,?,?,null,?,?,?,?)";
constexpr char kInsertExtendedValue[] =
    "insert into p_infr_extended_joint_data (seq_id,jde_id,data) values (?,?,trim(?))";
constexpr char kInsertExtendedMap[] = "insert into p_infr_extended_data_map (seq_id,jd_id) values (?,?)";

constexpr char kLoadResults[] =
    "select "
    "jd.id,jd.serno,time,max_torque,max_angle,seq.name,st.name,st.torque,st.angle,st.unit,st.method,st."
    "tolerance_fun,st.tol_lower,st.tol_upper,st.attention,st.extension,jd.time,st.joining_torque,st."
    "tolerance_"
    "fun_angle,st.tol_lower_angle,st.tol_upper_angle, "
    "trim(ao.ident),coalesce(jd.memid,?),coalesce(jd.seq_position,0),coalesce(jd.result,?),coalesce(jd.error,"
    "?"
    "), coalesce(st.memid,?), coalesce(st.mode,0), coalesce(torque_multiplier,100), "
    "coalesce(fixing_detection,0), coalesce(fix_detection_torque,0),coalesce(fix_detection_angle,0),coalesce("
    "result_torque,0), coalesce(release_angle,0), coalesce(st.is_direct,0), coalesce(de.dev_id,?), "
    "coalesce(de.type,?), st.id, coalesce(de.ext_d_exists,0) from joint_data jd join joint_setting as st on "
    "(st.id=jd.settings_id) join sequence as seq on (seq.id=jd.sequence_id) left join assembly_object as ao "
    "on (ao.id=jd.assembly_object) left join (select distinct 1 as ext_d_exists,jd_id from "
    "p_infr_extended_data_map) as de on (de.jd_id=jd.id) left join devices as de on (de.serno=jd.serno) "
    "where 1 ";
constexpr char kLoadAboveId[] = " and jd.id>? ";
constexpr char kLoadExtended[] =
    "select d.jde_id,coalesce(d.data,'') from p_infr_extended_joint_data d join  p_infr_extended_data_map m "
    "on (d.seq_id=m.seq_id and m.jd_id=?)";

// Stored rows of joint settings written by older program versions keep method and mode packed.
constexpr int kMemidPacked = 135;
constexpr int kNoDeviceCode = 255;
// The text of an 874 result that names no assembly object of its own.
constexpr char kNoOwnAssemblyObject[] = "0000";
constexpr int kExtendedFieldCount = 6;
// Result byte 11 of the 12-byte 847 record: evaluation (bits 0-1) and error (bits 2-5).
constexpr size_t kEvaluationByte847 = 11;

enum class Family { F847, F846, F874 };

Family family_of(const QuelvStateMachine& machine) {
    const int family = machine.get_Device().get_ModelFamily();
    return family == 847 ? Family::F847 : family == 846 ? Family::F846 : Family::F874;
}

// The 846/874 duplicate check compares the time wherever it comes from the wrench's own clock.
bool compares_time(Family family) {
    return family != Family::F846 || QXlib_Device::get_HardwareVersion() >= 2;
}

// ---- the stored read of a clockless wrench that was not erased ----
// An 846 without a clock gives its results no time of their own, so equal values are equal
// results: every record of a read is a tightening of its own, and a later tightening may
// repeat an earlier one's values. Only one case must be told apart: a read that was stored
// but whose erase did not complete (the link was lost, the write refused) is read again.
// So the rows of the last stored read stay listed under the wrench's serial number until an
// erase completes. Until then the wrench only adds to its memory: a read again holds that
// read whole, in order, before anything measured since. So the next read skips its leading
// results only when they are the whole listed read; one that holds less of it comes from a
// wrench that was erased after all (its answer lost on the way), and all of it is new. A row
// the user deleted since is that read's tightening all the same: it matches at its place and
// is not stored again.

constexpr char kUnerasedReadPrefix[] = "unerased_read_";
constexpr char kStoredRow[] =
    "select serno,max_torque,max_angle,sequence_id,settings_id from joint_data where id=?";

std::string unerased_read_name(uint32_t serial) {
    return kUnerasedReadPrefix + std::to_string(serial);
}

// The row ids, in the read's order; empty when every stored read was erased.
std::vector<int32_t> load_unerased_read(uint32_t serial) {
    std::vector<int32_t> ids;
    std::string list;
    if (!LoadOwnSetting(unerased_read_name(serial), list)) {
        return ids;
    }
    // Written by this store as ids joined by ","; anything else ends the list.
    const char* at = list.c_str();
    while (*at != '\0') {
        char* end = nullptr;
        const long id = std::strtol(at, &end, 10);
        if (end == at || id <= 0 || id > INT32_MAX || (*end != ',' && *end != '\0')) {
            break;
        }
        ids.push_back(static_cast<int32_t>(id));
        at = *end == ',' ? end + 1 : end;
    }
    return ids;
}

void save_unerased_read(uint32_t serial, const std::vector<int32_t>& ids) {
    std::string list;
    for (int32_t id : ids) {
        list += (list.empty() ? "" : ",") + std::to_string(id);
    }
    SaveOwnSetting(unerased_read_name(serial), list);
}

// Serial numbers of wrenches whose erase completed while their listed read could not be
// struck off (the database failed): the wrench holds none of it, so the next read stores all
// of its results and lists itself in the listed read's place.
std::mutex g_erased_mutex;
std::set<uint32_t> g_erased_while_listed;

void erased_while_listed(uint32_t serial, bool erased) {
    const std::lock_guard<std::mutex> lock(g_erased_mutex);
    if (erased) {
        g_erased_while_listed.insert(serial);
    } else {
        g_erased_while_listed.erase(serial);
    }
}

bool was_erased_while_listed(uint32_t serial) {
    const std::lock_guard<std::mutex> lock(g_erased_mutex);
    return g_erased_while_listed.count(serial) != 0;
}

// What a result is stored as: its rows of joint setting and sequence and its torque in
// thousandths of N·m.
struct StoredKey {
    int32_t settings_id = 0;
    int32_t sequence_id = 0;
    int torque = 0;
};

// Whether the listed row holds this result: a row deleted since counts as holding it.
bool row_holds(int32_t id, const QXlib_Fastenerdata& result, const StoredKey& key) {
    Query select(kStoredRow);
    select << static_cast<int>(id);
    Query_Row& row = select.Fetch();
    if (!row.good()) {
        return true;  // the user deleted that tightening: it is not to be stored again
    }
    int serno = 0;
    int stored_torque = 0;
    int angle = 0;
    int sequence = 0;
    int settings = 0;
    row >> serno >> stored_torque >> angle >> sequence >> settings;
    return serno == result.serno && stored_torque == key.torque && angle == result.max_angle &&
           sequence == key.sequence_id && settings == key.settings_id;
}

// The sequence the result was measured with, as a working copy with the database identity of
// its steps. `joint` is the result's joint setting on the wrench.
QXlib_Seq sequence_of(QuelvStateMachine& machine, const QXlib_Fastenerdata& result, QXlib_Joint& joint,
                      Family family, ReadLookups& lookups) {
    QXlib_Seq sequence;
    if (family != Family::F847) {
        const int id = result.device_seq_id != 0 ? result.device_seq_id
                                                 : joint.device_joint_id + QXlib_Seq::kOneStepIdBase;
        sequence = machine.get_Sequence(static_cast<unsigned>(id));
    } else if (joint.is_direct) {
        sequence.AssignBaseDevice(machine.get_Device());
        sequence.one_step = true;
    } else {
        sequence = machine.get_Sequence(static_cast<unsigned>(result.device_seq_id & 0xFF));
    }
    if (sequence.one_step) {
        // A one-step sequence is stored without name, around the result's joint alone.
        sequence.seq_name.clear();
        sequence.device_joint_ids = {joint.device_joint_id};
    }
    QXlib_SeqStoreAdapter& store = sequence.get_StoreAdapter();
    store.joint_ids.clear();
    store.current_joint_ids.clear();
    for (int step : sequence.device_joint_ids) {
        QXlib_Joint& step_joint = machine.get_JSetting(static_cast<unsigned>(step));
        store.joint_ids.push_back(lookups.storeJoint(step_joint));
        store.current_joint_ids.push_back(step_joint.get_StoreAdapter().current_id);
    }
    return sequence;
}

// The rows of joint setting and sequence of a result (found, or inserted when new) and its torque.
// `joint` is the result's joint setting on the wrench.
StoredKey key_of(QuelvStateMachine& machine, const QXlib_Fastenerdata& result, QXlib_Joint& joint,
                 Family family, ReadLookups& lookups) {
    QXlib_Seq sequence = sequence_of(machine, result, joint, family, lookups);
    StoredKey key;
    key.settings_id =
        joint.get_StoreAdapter().id != 0 ? joint.get_StoreAdapter().id : lookups.storeJoint(joint);
    key.sequence_id = PackedRowId(lookups.storeSequence(sequence));
    if (family == Family::F847) {
        // Thousandths of N·m as the wrench measured them; the unit converts on display.
        key.torque = result.max_torque;
    } else {
        // Thousandths of N·m, to the nearest: the float quotient may fall just short.
        key.torque =
            RoundToInt(result.max_torque * 0.001 / UnitFactor(static_cast<unsigned char>(joint.unit)) * 1000);
    }
    return key;
}

// How many leading results of a clockless read are the listed read again: all of its rows when
// the read begins with each of them at its place, else none.
size_t listed_read_repeated(QuelvStateMachine& machine, const std::vector<QXlib_Fastenerdata>& results,
                            const std::vector<int32_t>& listed, Family family, ReadLookups& lookups) {
    if (listed.empty() || results.size() < listed.size()) {
        return 0;
    }
    for (size_t place = 0; place < listed.size(); ++place) {
        const QXlib_Fastenerdata& result = results[place];
        QXlib_Joint& joint = machine.get_JSetting(static_cast<unsigned>(result.device_joint_id));
        if (!row_holds(listed[place], result, key_of(machine, result, joint, family, lookups))) {
            return 0;
        }
    }
    return listed.size();
}

int32_t insert_result(const QXlib_Fastenerdata& result, int torque, int32_t sequence_id, int32_t settings_id,
                      int assembly_object) {
    Query insert(kInsertResult);
    insert << result.serno << static_cast<long long>(result.time) << torque << result.max_angle
           << static_cast<int>(sequence_id) << static_cast<int>(settings_id);
    if (assembly_object == 0) {
        insert.arguments().add_null(ARG_INT4);
    } else {
        insert.arguments() << assembly_object;
    }
    insert << result.seq_position << result.result << 0 << result.error;
    return static_cast<int32_t>(insert.last_insert_id());
}

// Value sets of the extended fields created in this read, by sequence row.
class ExtendedValueSets {
public:
    void assign(int32_t result_id, int32_t sequence_id) {
        int32_t set = 0;
        if (sequence_id == previous_sequence_) {
            set = previous_set_;
        } else {
            const auto created = sets_.find(sequence_id);
            if (created != sets_.end()) {
                set = created->second;
            } else {
                set = result_id;
                for (int field = 1; field <= kExtendedFieldCount; ++field) {
                    Query value(kInsertExtendedValue);
                    value << static_cast<int>(result_id) << field;
                    value.arguments() << NullIfEmpty(GetExtendedDataValue(field));
                    value.Execute_if_complete();
                }
                sets_[sequence_id] = set;
            }
        }
        Query map(kInsertExtendedMap);
        map << static_cast<int>(set) << static_cast<int>(result_id);
        previous_sequence_ = sequence_id;
        previous_set_ = set;
    }

private:
    std::map<int32_t, int32_t> sets_;
    int32_t previous_sequence_ = -1;
    int32_t previous_set_ = 0;
};

// The database identities of the wrench's joint settings before the read's transaction (none
// while the store is not open: the read fails before it gives any).
std::vector<QXlib_JointStoreAdapter> joint_identities(QuelvStateMachine& machine) {
    std::vector<QXlib_JointStoreAdapter> identities;
    if (RegisteredStateMachine() == nullptr) {
        return identities;
    }
    for (QXlib_Joint& joint : machine.get_Joints()) {
        identities.push_back(joint.get_StoreAdapter());
    }
    return identities;
}

bool is_database_error(const QXlib_error& error) {
    return error.get_Code() == QXLIB_DB_ERR || error.get_Code() == QXLIB_DB_NOINIT;
}

// Storing failed (the transaction, if one was open, has rolled back): nothing of the read is
// stored, and the list stays for the next read. The wrench's joint settings get their
// identities of before back: an id the read gave them may name a row that no longer exists, or
// later another one. The error goes to the slot, thrown when it does not take it; a database
// error the slot took still comes back as the read's failure, so that the read ends as one the
// database stopped.
StoredRead abandon_read(QuelvStateMachine& machine, const std::vector<QXlib_JointStoreAdapter>& identities,
                        const QXlib_error& failure) {
    machine.storedResultCount = 0;
    machine.storedResultIds.clear();
    for (QXlib_Fastenerdata& result : machine.get_Results()) {
        result.get_StoreAdapter().id = 0;
    }
    std::vector<QXlib_Joint>& joints = machine.get_Joints();
    for (size_t i = 0; i < joints.size() && i < identities.size(); ++i) {
        joints[i].get_StoreAdapter() = identities[i];
    }
    if (!machine.ReportError(failure)) {
        throw failure;
    }
    StoredRead abandoned;
    if (is_database_error(failure)) {
        abandoned.databaseFailure = failure;
    }
    return abandoned;
}

StoredRead store_results(QuelvStateMachine& machine, Family family) {
    // The content lock comes before the database connection's lock, never after.
    const QuelvStateMachine::ContentGuard content = machine.LockContent();
    machine.storedResultCount = 0;
    machine.storedResultIds.clear();
    const int assembly_object = machine.AskAssemblyObject();
    bool extended = false;
    if (machine.importDialogEnabled && !machine.get_Results().empty() &&
        RegisteredStateMachine() != nullptr && machine.cb_ExtendedData != nullptr) {
        const std::map<int, std::string> values = GetExtendedDataValues();
        const QuelvStateMachine::ContentRelease release(machine.linkLock());
        extended = machine.cb_ExtendedData(values);
    }

    const std::vector<QXlib_JointStoreAdapter> identities = joint_identities(machine);
    try {
        machine.LookUpSequencesInDatabase();
        if (family == Family::F847 && !machine.ResultsConsistent()) {
            return {};
        }
    } catch (const SQLerror_base& error) {
        // The database, not the wrench's data, keeps this read from being stored.
        return abandon_read(
            machine, identities,
            QXlib_error(error, std::string(kLookUpContext) + error.message() + " - " + error.context()));
    } catch (const QXlib_error& error) {
        if (is_database_error(error)) {
            return abandon_read(machine, identities, error);
        }
        machine.ReportError(error);
        return {};
    }

    std::vector<QXlib_Fastenerdata>& results = machine.get_Results();
    const bool clockless = !compares_time(family);
    const uint32_t serial = machine.get_Device().get_SerialNumber();
    try {
        Transaction transaction("", false);
        transaction.open_exclusive("");
        ExtendedValueSets value_sets;
        ReadLookups lookups(compares_time(family));
        // Clockless: the rows of the unerased read before (none once the wrench was erased), and
        // those of this read.
        std::vector<int32_t> unerased;
        if (clockless && !was_erased_while_listed(serial)) {
            unerased = load_unerased_read(serial);
        }
        const size_t already_stored =
            clockless ? listed_read_repeated(machine, results, unerased, family, lookups) : 0;
        std::vector<int32_t> this_read;
        size_t next_place = 0;
        for (QXlib_Fastenerdata& result : results) {
            const size_t place = next_place++;
            QXlib_Joint& joint = machine.get_JSetting(static_cast<unsigned>(result.device_joint_id));
            const StoredKey key = key_of(machine, result, joint, family, lookups);
            const int32_t settings_id = key.settings_id;
            const int32_t sequence_id = key.sequence_id;
            const int torque = key.torque;
            if (family != Family::F847) {
                result.joint = joint;
            }
            if (clockless) {
                if (place < already_stored) {
                    this_read.push_back(unerased[place]);
                    continue;
                }
            } else if (lookups.isStored(result.serno, result.time, torque, result.max_angle, sequence_id,
                                        settings_id)) {
                continue;
            }

            if (family == Family::F847) {
                const QXlib_Device& device = machine.get_Device();
                if (device.resultsCarryEvaluation) {
                    if (result.get_DevStructLen() > kEvaluationByte847) {
                        const unsigned char byte = result.get_DevStruct()[kEvaluationByte847];
                        result.result = byte & 0x03;
                        result.error = (byte >> 2) & 0x0F;
                    }
                } else {
                    result.joint = joint;
                    result.result = 2 - (result.IsOk() ? 1 : 0);
                    result.error = 0;
                }
            } else {
                result.result = 3;
                result.error = 0;
                result.seq_position = 0;
            }

            int assembly = assembly_object;
            if (family == Family::F874) {
                std::string own = result.assembly_object;
                own.erase(0, own.find_first_not_of(' '));
                own.erase(own.find_last_not_of(' ') + 1);
                if (!own.empty() && own != kNoOwnAssemblyObject) {
                    assembly = FindOrInsertAssemblyObject(own);
                }
            }

            const int32_t id = insert_result(result, torque, sequence_id, settings_id, assembly);
            result.get_StoreAdapter().id = id;
            if (!clockless) {
                lookups.inserted(result.serno, result.time, torque, result.max_angle, sequence_id,
                                 settings_id);
            }
            this_read.push_back(id);
            ++machine.storedResultCount;
            machine.storedResultIds.push_back(id);
            if (extended) {
                value_sets.assign(id, sequence_id);
            }
        }
        if (clockless) {
            // Until its erase completes, this read is the one a re-read would repeat.
            save_unerased_read(serial, this_read);
        }
        transaction.commit();
        if (clockless) {
            erased_while_listed(serial, false);  // the read listed in its place is this one
        }
    } catch (const SQLerror_base& error) {
        return abandon_read(
            machine, identities,
            QXlib_error(error, std::string(kInsertContext) + error.message() + " - " + error.context()));
    } catch (const QXlib_error& error) {
        return abandon_read(machine, identities, error);
    }

    StoredRead outcome;
    outcome.stored = true;
    const bool write_back = family != Family::F847 || machine.deleteDataOnWrench;
    if (!results.empty() && write_back) {
        machine.writeAll = false;
        results.clear();
        try {
            outcome.writeBack = machine.WriteData(false, WriteRequest::EraseAfterRead);
        } catch (const QXlib_error& refusal) {
            // The results are committed: a refusal nobody took is the caller's to report, not
            // an exception that would make the stored read look lost.
            outcome.writeBack.refusal = refusal;
        }
    }
    return outcome;
}

}  // namespace

int QuelvStateMachine::AskAssemblyObject() {
    {
        const ContentGuard content = LockContent();
        if (!assemblyObjectEnabled || results_.empty() || RegisteredStateMachine() == nullptr ||
            cb_AssemblyObject == nullptr) {
            return 0;
        }
    }
    std::string identifier;
    bool answered = false;
    {
        // The prompt waits for the user: nobody may wait for this thread's locks meanwhile.
        const ContentRelease release(linkLock());
        answered = cb_AssemblyObject(identifier);
    }
    if (!answered) {
        return 0;
    }
    int id = 0;
    RunGuarded(kAssemblyContext, [&] { id = FindOrInsertAssemblyObject(identifier); });
    return id;
}

StoredRead StoreResultsFromDevice_847(QuelvStateMachine& machine) {
    return store_results(machine, Family::F847);
}

StoredRead StoreResultsFromDevice_846_874(QuelvStateMachine& machine) {
    return store_results(machine, family_of(machine) == Family::F846 ? Family::F846 : Family::F874);
}

void ForgetUnerasedRead(uint32_t serial) {
    if (RegisteredStateMachine() == nullptr) {
        return;  // no database
    }
    try {
        save_unerased_read(serial, {});
        erased_while_listed(serial, false);
    } catch (const SQLerror_base& error) {
        // The listing stays in the database: the next read of this wrench passes over it.
        erased_while_listed(serial, true);
        std::cerr << "ForgetUnerasedRead: " << error << std::endl;
    }
}

int FindOrInsertAssemblyObject(const std::string& identifier) {
    Query select("select min(id) from assembly_object where trim(ident)=trim(?)");
    select << identifier;
    Query_Row& row = select.FetchOne();
    if (row.getIndicator() == 0) {
        int id = 0;
        row >> id;
        return id;
    }
    Query insert("insert into assembly_object (ident) values (trim(?))");
    insert << identifier;
    return static_cast<int>(insert.last_insert_id());
}

void LoadFastenerData(std::vector<QXlib_Fastenerdata>& results, int aboveId) {
    RunGuarded(kLoadContext, [&] {
        Query select(std::string(kLoadResults) + (aboveId != 0 ? kLoadAboveId : ""));
        select << kNoDeviceCode << 0 << 0 << kMemidPacked << kNoDeviceCode << -1;
        if (aboveId != 0) {
            select << aboveId;
        }
        for (Query_Row* row = &select.Fetch(); row->good(); row = &select.Fetch()) {
            QXlib_Fastenerdata result;
            QXlib_Joint& joint = result.joint;
            Query_Row& r = *row;
            const int id = int_or(r, 0);
            result.serno = static_cast<int>(static_cast<uint32_t>(int64_or_zero(r)));
            result.time = int64_or_zero(r);
            result.max_torque = int_or(r, 0);
            result.max_angle = int_or(r, 0);
            result.sequence_name = text_or_empty(r);
            joint.name = text_or_empty(r);
            joint.torque = RoundToInt(static_cast<float>(real_or_zero(r)) * 100.0);
            joint.angle = RoundToInt(static_cast<float>(real_or_zero(r)) * 10.0);
            joint.unit = int_or(r, 0);
            const int method = int_or(r, 0);
            joint.tolerance_fun = int_or(r, 0);
            joint.tol_lower = tenths_or_zero(r);
            joint.tol_upper = tenths_or_zero(r);
            joint.attention = int_or(r, 0);
            joint.extension = static_cast<float>(real_or_zero(r));
            result.time = int64_or_zero(r);
            joint.joining_torque = RoundToInt(static_cast<float>(real_or_zero(r)) * 100.0);
            joint.tolerance_fun_angle = int_or(r, 0);
            joint.tol_lower_angle = tenths_or_zero(r);
            joint.tol_upper_angle = tenths_or_zero(r);
            result.assembly_object = text_or_empty(r);
            r.skip();  // the result row's memid
            result.seq_position = int_or(r, 0);
            result.result = int_or(r, 0);
            result.error = int_or(r, 0);
            const int joint_memid = int_or(r, kMemidPacked);
            joint.mode = int_or(r, 0);
            joint.torque_multiplier = static_cast<float>(int_or(r, 100) / 100.0);
            joint.fixing_detection = int_or(r, 0) != 0;
            joint.fix_detection_torque = RoundToInt(static_cast<float>(real_or_zero(r)) * 100.0);
            joint.fix_detection_angle = RoundToInt(static_cast<float>(real_or_zero(r)) * 10.0);
            r.skip();  // result_torque
            r.skip();  // release_angle
            joint.is_direct = int_or(r, 0) != 0;
            const int type_code = int_or(r, kNoDeviceCode);
            const int device_type = int_or(r, -1);
            joint.get_StoreAdapter().id = int_or(r, 0);
            const bool has_extended = int_or(r, 0) != 0;

            joint.method = method;
            if (joint_memid == kMemidPacked) {
                DecodeModeBits(static_cast<unsigned char>(method), joint.method, joint.mode);
            }
            result.get_StoreAdapter().id = id;
            result.set_TypeCode(type_code);
            result.set_DeviceType(device_type);
            joint.set_TypeCode(type_code);
            joint.set_DeviceType(device_type);
            // Stored torque and angle pass through the wrench's float scale unchanged.
            result.max_torque = RoundToInt(static_cast<float>(result.max_torque * 0.001) * 1000.0);
            result.max_angle = RoundToInt(static_cast<float>(result.max_angle * 0.1) * 10.0);
            if (result.result == 0 || result.result == 3) {
                result.result = 2 - (result.IsOk() ? 1 : 0);
            }
            if (has_extended) {
                Query extended(kLoadExtended);
                extended << id;
                for (Query_Row* field = &extended.Fetch(); field->good(); field = &extended.Fetch()) {
                    int field_id = 0;
                    std::string text;
                    *field >> field_id >> text;
                    result.extended_data[field_id] = text;
                }
            }
            results.push_back(result);
        }
    });
}

void QXlib_FastenerStoreAdapter::Delete(QXlib_Fastenerdata& result) {
    const int id = result.get_StoreAdapter().id;
    if (id == 0) {
        throw QXlib_error(QXLIB_DB_INVALID_OBJ_ID, kDeleteSignature);
    }
    const bool done = RunGuarded(kDeleteContext, [&] {
        Transaction transaction("", false);
        transaction.open_exclusive("");
        Query owner("select seq_id=jd_id from p_infr_extended_data_map where jd_id=?");
        owner << id;
        Query_Row& owner_row = owner.Fetch();
        bool owns = false;
        if (owner_row.good()) {
            owns = int_or(owner_row, 0) != 0;
        }
        if (owns) {
            Query heir_query(
                "select coalesce(min(jd_id),0) from p_infr_extended_data_map where seq_id=? and "
                "seq_id!=jd_id");
            heir_query << id;
            int heir = 0;
            heir_query.FetchOne() >> heir;
            Query("delete from p_infr_extended_data_map where jd_id=?") << id;
            if (heir != 0) {
                Query("update p_infr_extended_data_map set seq_id=? where seq_id=?") << heir << id;
                Query("update p_infr_extended_joint_data set seq_id=? where seq_id=?") << heir << id;
            } else {
                Query("delete from p_infr_extended_joint_data where seq_id=?") << id;
            }
        } else {
            Query("delete from p_infr_extended_data_map where jd_id=?") << id;
        }
        Query("delete from joint_data where id=?") << id;
        transaction.commit();
    });
    if (done) {
        result.get_StoreAdapter() = QXlib_StoreAdapter();
    }
}

}  // namespace QXlib
