#pragma once

#include <string>
#include <utility>

#include "SQLerror.h"
#include "records/QXlib_error.h"

namespace QXlib {

// The one way every store operation meets failure:
// - a database error becomes QXlib_error 18 with the operation's context text (SQL text,
//   message and code copied), goes to the registered state machine's error slot, and is
//   thrown unless the slot takes it;
// - a refusal the store finds itself (a name in use) takes the same way with its own code;
// - anything else, QXlib_error 25 and 26 included, passes unchanged.
// The statements run inside `body`, whose transaction guard rolls back while the exception
// leaves it, so a taken error leaves nothing half written.

// A refusal found by the store; thrown inside a guarded body.
struct StoreRefusal {
    QXlib_error error;
};

// Offers the error to the registered state machine's slot; throws it unless the slot takes it.
void ReportStoreErrorOrThrow(const QXlib_error& error);

// Runs body(); true when it completed, false when an error was taken by the slot.
template <typename Body>
bool RunGuarded(const std::string& context, Body&& body) {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const SQLerror_base& database_error) {
        ReportStoreErrorOrThrow(QXlib_error(database_error, context));
    } catch (const StoreRefusal& refusal) {
        ReportStoreErrorOrThrow(refusal.error);
    }
    return false;
}

}  // namespace QXlib
