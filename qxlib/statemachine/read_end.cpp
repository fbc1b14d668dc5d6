// The end of a read of the wrench memory, the same for every family: either the memory was read
// to its end and the results go to the store, or the read stops where it is. A stopped read
// stores nothing and erases nothing, so the wrench keeps every result for a later read.

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "SQLerror.h"
#include "records/QXlib_error.h"
#include "statemachine/QuelvStateMachine.h"

namespace QXlib {

namespace {

constexpr const char kInconsistent[] = "Fastener data on device is inconsistent. Fasteners will be ommited.";
constexpr const char kStoreFailed[] = "Error at storing the fastener data of the read";

void out(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

bool is_database_error(int code) {
    return code == QXLIB_DB_ERR || code == QXLIB_DB_NOINIT;
}

}  // namespace

void QuelvStateMachine::StopRead(OperationEnd why, const QXlib_error& detail) {
    // Straight to the keep-alive: the request that failed is not sent again, and nothing that
    // belongs to a read pass (the clock, a write) follows. The 874 segments widened the
    // telegram limits for the read.
    resetMaxTelegramLength();
    SetNextStep(kStepPing);
    readContinues_ = false;
    readUnderway_ = false;
    resumeKeptWrite_ = false;
    coreLog(
        ("read stopped: " + QXlib_error::CodeToString(detail.get_Code()) + " " + detail.get_Message() + "\n")
            .c_str());
    if (cb_OperationEnded != nullptr) {
        cb_OperationEnded(why, detail);
    }
}

void QuelvStateMachine::stopReadAtRecord(const std::string& where) {
    if (is_database_error(readFailure_.get_Code())) {
        StopRead(OperationEnd::ReadDatabaseError, readFailure_);
        return;
    }
    StopRead(
        OperationEnd::ReadBrokenRecord,
        QXlib_error(QXLIB_ERR_READ_ABORT, where + ": " + QXlib_error::CodeToString(readFailure_.get_Code()) +
                                              " " + readFailure_.get_Message()));
}

void QuelvStateMachine::announceCompleteRead(const std::vector<int32_t>& newRows, bool eraseStarted) {
    // A pass after the read's own erase finds what was measured meanwhile, usually nothing: the
    // read still shows what it stored.
    const uint32_t serial = device_.get_SerialNumber();
    const bool continues = readContinues_ && serial == continuedSerial_;
    readUnderway_ = false;
    CompletedRead completed;
    completed.storedResults =
        (continues ? std::max(completedRead.storedResults, 0) : 0) + static_cast<int>(newRows.size());
    completed.newRows = newRows;
    completed.interruptedWriteFinished = tellWriteFinished_;
    tellWriteFinished_ = false;
    completedRead = std::move(completed);
    readContinues_ = eraseStarted;
    continuedSerial_ = serial;
    if (cb_DeviceDataComplete != nullptr) {
        cb_DeviceDataComplete(WholeData);
    }
    completedRead.interruptedWriteFinished = false;
    // The rows are told once: a later report of the same read (the end of its erase) names none.
    completedRead.newRows.clear();
}

void QuelvStateMachine::finishEmptyRead() {
    checkPendingWrite();
    const bool started = resumeKeptWrite_ && WriteData(false, WriteRequest::EraseAfterRead).started;
    resumeKeptWrite_ = false;
    announceCompleteRead({}, started);
}

void QuelvStateMachine::finishRead(StoredRead (*store)(QuelvStateMachine&), bool checkConsistency) {
    checkPendingWrite();
    StoredRead stored;
    try {
        bool consistent = true;
        if (checkConsistency) {
            try {
                consistent = ResultsConsistent();
            } catch (const QXlib_error&) {
                consistent = false;  // a result of a joint setting the image does not hold
            }
        }
        if (consistent) {
            stored = store(*this);
        }
    } catch (const QXlib_error& error) {
        if (!is_database_error(error.get_Code())) {
            throw;
        }
        // The store gave its database error to the error slot, which did not take it: the
        // transaction rolled back, nothing of the read is stored and the wrench is not erased.
        StopRead(OperationEnd::ReadDatabaseError, error);
        return;
    } catch (const SQLerror_base& error) {
        StopRead(OperationEnd::ReadDatabaseError, QXlib_error(error, kStoreFailed));
        return;
    }
    if (stored.databaseFailed()) {
        // The error slot took the database error; the read has ended all the same.
        StopRead(OperationEnd::ReadDatabaseError, stored.databaseFailure);
        return;
    }
    if (!stored) {
        ReportError(QXlib_error(QXLIB_ERR_DATA_CONSISTENCY, kInconsistent));
    } else if (resumeKeptWrite_ && !stored.writeBack.started && !stored.writeBack.refused()) {
        // Nothing to erase of this read, but a write it never took whole is owed to the wrench.
        stored.writeBack = WriteData(false, WriteRequest::EraseAfterRead);
    }
    resumeKeptWrite_ = false;
    announceCompleteRead(stored ? storedResultIds : std::vector<int32_t>(), stored.writeBack.started);
    if (!stored) {
        out(std::string(kInconsistent) + "\n");
    }
    if (stored.notErased() && cb_OperationEnded != nullptr) {
        // The read itself is complete; only the erase did not happen.
        cb_OperationEnded(OperationEnd::ReadStoredNotErased, stored.writeBack.refusal);
    }
}

}  // namespace QXlib
