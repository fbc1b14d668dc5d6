#pragma once

// What a write to the wrench and the store of a read report to their callers. A write is
// refused whole before anything is sent when a record cannot be written; the caller tells the
// user, since the wrench still holds what it held.

#include "records/QXlib_error.h"

namespace QXlib {

// Who asks for a write. The user's Save (and factory reset) writes the settings the window
// shows; the store's write-back after a read rewrites what was read, without the results, so
// that they are erased on the wrench.
enum class WriteRequest { Settings, EraseAfterRead };

// What WriteData did: the write started, or it was refused before anything was sent, and why.
struct WriteOutcome {
    bool started = false;
    QXlib_error refusal;  // code not set when nothing refused it
    bool refused() const { return !started && refusal.get_Code() != QXLIB_ERR_NOTSET; }
};

// What storing a read did: whether its results were stored, and the write-back that erases
// them from the wrench (not started when there was nothing to write back or it was refused).
struct StoredRead {
    bool stored = false;
    WriteOutcome writeBack;
    // The database failed, before or inside the read's transaction: nothing of the read is
    // stored and the wrench is not erased. Code not set when the database did not fail.
    QXlib_error databaseFailure;
    // Stored, but the wrench still holds the results: its write-back was refused.
    bool notErased() const { return stored && writeBack.refused(); }
    bool databaseFailed() const { return databaseFailure.get_Code() != QXLIB_ERR_NOTSET; }
    operator bool() const { return stored; }  // NOLINT(google-explicit-constructor): reads as "stored"
};

}  // namespace QXlib
