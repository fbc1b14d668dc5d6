#include "store/StoreState.h"

#include "records/QXlib_error.h"
#include "statemachine/QuelvStateMachine.h"

namespace QXlib {

namespace {
QuelvStateMachine* g_registered = nullptr;
}

QuelvStateMachine* RegisteredStateMachine() {
    return g_registered;
}

void RegisterStateMachine(QuelvStateMachine* machine) {
    g_registered = machine;
}

void ReleaseRegisteredStateMachine(QuelvStateMachine* machine) {
    if (g_registered == machine) {
        g_registered = nullptr;
    }
}

void RequireRegisteredStateMachine() {
    if (g_registered == nullptr) {
        throw QXlib_error(QXLIB_DB_NOINIT, "");
    }
}

bool ReportStoreError(const QXlib_error& error) {
    return g_registered != nullptr && g_registered->ReportError(error);
}

}  // namespace QXlib
