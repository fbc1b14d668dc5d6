/*
 * Keeps the current machine in a file-local pointer and passes hardware-enable questions to the
 * owner's table, answering yes when there is no machine, no table or no entry.
 */
#include "wrenchlink/libstatemachine.h"

namespace {
lsm_machine* g_machine = nullptr;
}  // namespace

bool lsm_is_hw_enabled(lsm_machine* m, int hardware_type) {
    if (m == nullptr || m->callbacks == nullptr || m->callbacks->isHardwareEnabled == nullptr)
        return true;
    return m->callbacks->isHardwareEnabled(m, hardware_type);
}

lsm_machine* lsm_current_machine() {
    return g_machine;
}

void lsm_set_current_machine(lsm_machine* m) {
    g_machine = m;
}
