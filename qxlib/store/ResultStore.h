#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/QXlib_Fastenerdata.h"
#include "statemachine/WriteOutcome.h"
#include "store/QXlib_StoreAdapter.h"

// The measured-result store: the table joint_data, one row per result read from a wrench,
// linked to its joint setting and sequence rows, to an assembly object and to a value set of
// the extended result fields that the results of one read and sequence share.
//
// Storing runs on the observer thread at the end of a read, in one exclusive transaction; the
// prompts it asks first are called with the content lock let go and no transaction open.
// Loading and deleting run on the user-interface thread.

namespace QXlib {

class QuelvStateMachine;

// The results of an 847 read; not stored when they do not fit the wrench image or a database
// error was taken by the error slot (then nothing of the read is stored and the list stays).
// Stored results are written back without them; a refused write-back leaves them stored and on
// the wrench, and the outcome says why.
StoredRead StoreResultsFromDevice_847(QuelvStateMachine& machine);
// The same for the 846 and 874 families.
StoredRead StoreResultsFromDevice_846_874(QuelvStateMachine& machine);

// An erase of the wrench with this serial number completed: the results of its last stored
// read are gone from it, so a later read holds none of them (clockless 846 wrenches; see the
// store). Database errors are reported on standard error; the next read of the wrench then
// takes none of its results for that read's.
void ForgetUnerasedRead(uint32_t serial);

// The id of the assembly object with this identifier (both trimmed), inserted when new.
// Database errors reach the caller.
int FindOrInsertAssemblyObject(const std::string& identifier);

// Appends the stored results (only those with a larger id when aboveId is not 0) to the list.
void LoadFastenerData(std::vector<QXlib_Fastenerdata>& results, int aboveId);

// Store part of a measured result.
class QXlib_FastenerStoreAdapter : public QXlib_StoreAdapter {
public:
    // Deletes the stored result; its value set of extended fields passes to the next result
    // that shares it. Id 0 throws 25.
    static void Delete(QXlib_Fastenerdata& result);
};

}  // namespace QXlib
