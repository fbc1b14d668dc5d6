// Moving sequences and joint settings of the wrench image into the database. Members of the
// state machine, kept with the record store whose tables they write.
#include <string>
#include <vector>

#include "Query.h"
#include "Transaction.h"
#include "records/QXlib_error.h"
#include "statemachine/QuelvStateMachine.h"
#include "store/JointStore.h"
#include "store/SequenceStore.h"
#include "store/StoreGuard.h"

namespace QXlib {

namespace {

constexpr char kMoveContext[] = "Error on moving joint to database";
constexpr char kMoveSignature[] = "void QXlib::QuelvStateMachine::MoveSequenceToDatabase(QXlib::QXlib_Seq&)";

void report_or_throw(QuelvStateMachine& machine, const QXlib_error& error) {
    if (!machine.ReportError(error)) {
        throw error;
    }
}

void set_at(std::vector<int32_t>& list, size_t position, int32_t value) {
    if (list.size() <= position) {
        list.resize(position + 1, 0);
    }
    list[position] = value;
}

// `single`: the joint setting a one-step sequence was built around, written back in place of
// the image's joint of that number.
void move_to_database(QuelvStateMachine& machine, QXlib_Seq& sequence, QXlib_Joint* single) {
    if (!sequence.one_step && NameUsedBySequence(sequence.seq_name)) {
        report_or_throw(machine, QXlib_error(QXLIB_DB_NAME_NOT_UNIQUE, kMoveSignature));
        return;
    }
    try {
        Transaction transaction("", false);
        transaction.open_exclusive("");
        QXlib_SeqStoreAdapter store = sequence.get_StoreAdapter();
        int32_t joint_id = 0;
        int32_t joint_base = 0;
        for (size_t i = 0; i < sequence.device_joint_ids.size(); ++i) {
            QXlib_Joint& joint =
                single != nullptr ? *single
                                  : machine.get_JSetting(static_cast<unsigned>(sequence.device_joint_ids[i]));
            const int64_t found = FindOrInsertJoint(joint, false, true);
            const int32_t id = PackedRowId(found);
            const QXlib_Joint stored = LoadJoint(QXlib_StoreAdapter(id));
            set_at(store.joint_ids, i, id);
            set_at(store.current_joint_ids, i, stored.get_StoreAdapter().current_id);
            QXlib_JointStoreAdapter& joint_store = joint.get_StoreAdapter();
            joint_store.id = id;
            joint_store.base_id = PackedBaseId(found);
            joint_store.current_id = stored.get_StoreAdapter().current_id;
            joint_id = id;
            joint_base = PackedBaseId(found);
        }
        if (sequence.one_step) {
            store.id = joint_id;
            store.base_id = joint_base;
        } else {
            // Deleted or step-less rows of the same name are left to the lookup for results:
            // the moved sequence is always a new undeleted one.
            store.id = InsertDeviceSequence(sequence, store.joint_ids);
            store.base_id = 0;
        }
        store.ReadVersionInfo(sequence.one_step);
        transaction.commit();
        sequence.get_StoreAdapter() = store;
    } catch (const SQLerror_base& database_error) {
        report_or_throw(machine, QXlib_error(database_error, kMoveContext));
    } catch (const QXlib_error& inner) {
        report_or_throw(machine, QXlib_error(inner.get_Code(), kMoveContext));
    }
}

}  // namespace

void QuelvStateMachine::MoveSequenceToDatabase(QXlib_Seq& sequence) {
    move_to_database(*this, sequence, nullptr);
}

void QuelvStateMachine::MoveSequenceToDatabase(QXlib_Joint& joint) {
    QXlib_Seq sequence(joint);
    move_to_database(*this, sequence, &joint);
}

void QuelvStateMachine::LookUpSequencesInDatabase() {
    for (QXlib_Seq& sequence : get_Sequences()) {
        QXlib_SeqStoreAdapter& store = sequence.get_StoreAdapter();
        store.joint_ids.clear();
        store.current_joint_ids.clear();
        int32_t joint_id = 0;
        int32_t joint_base = 0;
        for (const int step : sequence.device_joint_ids) {
            // A step whose joint is missing from the image has no database identity.
            if (!JSettingOnDevice(static_cast<unsigned>(step))) {
                store.joint_ids.push_back(0);
                store.current_joint_ids.push_back(0);
                continue;
            }
            const QXlib_JointStoreAdapter& joint =
                get_JSetting(static_cast<unsigned>(step)).get_StoreAdapter();
            store.joint_ids.push_back(joint.id);
            store.current_joint_ids.push_back(joint.current_id);
            joint_id = joint.id;
            joint_base = joint.base_id;
        }
        const int64_t found = store.InsertSequenceFromDevice(sequence, true);
        if (sequence.one_step) {
            store.id = joint_id;
            store.base_id = joint_base;
        } else {
            store.id = PackedRowId(found);
            store.base_id = PackedBaseId(found);
        }
        store.ReadVersionInfo(sequence.one_step);
    }
}

}  // namespace QXlib
