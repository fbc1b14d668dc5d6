/*
 * Keeps one StoreState per process behind a function-local pointer, which GetStoreState builds on
 * first use and ResetStoreState replaces with a fresh one. The registration functions read and
 * write its machine field, and ReportStoreError answers false while no machine is registered, so
 * the caller throws.
 */
#include "store/StoreState.h"

#include <memory>

#include "records/QXlib_error.h"
#include "statemachine/QuelvStateMachine.h"

namespace QXlib {

namespace {
std::unique_ptr<StoreState>& state_holder() {
    static std::unique_ptr<StoreState> state;
    return state;
}
}  // namespace

StoreState& GetStoreState() {
    std::unique_ptr<StoreState>& state = state_holder();
    if (!state) {
        state = std::make_unique<StoreState>();
    }
    return *state;
}

void ResetStoreState() {
    state_holder() = std::make_unique<StoreState>();
}

QuelvStateMachine* RegisteredStateMachine() {
    return GetStoreState().machine;
}

void RegisterStateMachine(QuelvStateMachine* machine) {
    GetStoreState().machine = machine;
}

void ReleaseRegisteredStateMachine(QuelvStateMachine* machine) {
    StoreState& state = GetStoreState();
    // Clears the pointer only when it is this machine, so a machine that ends after another one
    // has registered does not unregister the newer one.
    if (state.machine == machine) {
        state.machine = nullptr;
    }
}

void RequireRegisteredStateMachine() {
    if (RegisteredStateMachine() == nullptr) {
        // QXLIB_DB_NOINIT is thrown with an empty message.
        throw QXlib_error(QXLIB_DB_NOINIT, "");
    }
}

bool ReportStoreError(const QXlib_error& error) {
    QuelvStateMachine* machine = RegisteredStateMachine();
    return machine != nullptr && machine->ReportError(error);
}

const std::string& GetSchemaVersion() {
    return GetStoreState().schema_version;
}

}  // namespace QXlib
