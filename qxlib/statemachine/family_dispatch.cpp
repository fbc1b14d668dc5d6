// Per-family dispatch of the state machine: the operations each wrench family's driver adds,
// and the one way the step changes.

#include "records/QXlib_error.h"
#include "statemachine/QuelvStateMachine.h"
#include "wrenchlink/core/libchannel_libserial.h"
#include "wrenchlink/port/libserial_common.h"

namespace QXlib {

// A function-local static: one set of maps for the whole process, shared by every state machine.
// Until BuildFamilyMaps runs, every lookup misses and the fallbacks apply.
QuelvStateMachine::FamilyMaps& QuelvStateMachine::familyMaps() {
    static FamilyMaps maps;
    return maps;
}

// Registers member pointers by family number. Only 846 and 847 get a name filter, so FilterName
// for any other family runs both of them.
void QuelvStateMachine::BuildFamilyMaps() {
    FamilyMaps& maps = familyMaps();
    maps.nameFilter[846] = &QuelvStateMachine::filter_name_846;
    maps.nameFilter[847] = &QuelvStateMachine::filter_name_847;
    maps.send[847] = &QuelvStateMachine::send_next_tgm_847;
    maps.answer[847] = &QuelvStateMachine::handle_answer_847;
    maps.nextStep[847] = &QuelvStateMachine::next_step_847;
    maps.enterStep[847] = &QuelvStateMachine::enter_step_847;
    maps.send[846] = &QuelvStateMachine::send_next_tgm_846;
    maps.answer[846] = &QuelvStateMachine::handle_answer_846;
    maps.nextStep[846] = &QuelvStateMachine::next_step_846;
    maps.enterStep[846] = &QuelvStateMachine::enter_step_846;
    maps.send[874] = &QuelvStateMachine::send_next_tgm_874;
    maps.answer[874] = &QuelvStateMachine::handle_answer_874;
    maps.nextStep[874] = &QuelvStateMachine::next_step_874;
    maps.enterStep[874] = &QuelvStateMachine::enter_step_874;
    maps.keepAlive[847] = &QuelvStateMachine::keep_alive_847;
    maps.keepAlive[846] = &QuelvStateMachine::keep_alive_846;
    maps.keepAlive[874] = &QuelvStateMachine::keep_alive_874;
    maps.write[847] = &QuelvStateMachine::write_sequencer_847;
    maps.write[846] = &QuelvStateMachine::write_sequencer_846;
    maps.write[874] = &QuelvStateMachine::write_sequencer_874;
}

void QuelvStateMachine::SetNextStep(int step) {
    ContentGuard content = LockContent();
    const FamilyMaps& maps = familyMaps();
    const int family = connectedFamily();
    // kStepAskNext is resolved by the connected family's step graph from the current target
    // substate. A family without one goes to the ping.
    if (step == kStepAskNext) {
        const auto next = maps.nextStep.find(family);
        if (next != maps.nextStep.end()) {
            step = (this->*(next->second))(core_.target_substate).second;
        } else {
            coreLog("next step is unknown for this device. Set next state to default (ping).");
            step = kStepPing;
        }
    }
    // The lock is pushed to the front of the queue, so it goes out ahead of locks queued earlier.
    if (userLock_ == UserLock::Set && step != kStepLock) {
        // Another step replaces the user's lock before it went out: it goes out later.
        queuedLocks_.push_front(lockCommand);
        userLock_ = UserLock::None;
    }
    // On the return to the ping, with no lock set or in flight, the first queued lock takes the
    // step's place.
    if (step == kStepPing && userLock_ == UserLock::None && !lockInFlight_ && !queuedLocks_.empty()) {
        // Back to the keep-alive: a lock still waiting goes out first.
        lockCommand = queuedLocks_.front();
        queuedLocks_.pop_front();
        userLock_ = UserLock::Set;
        step = kStepLock;
    }
    // The target is set first. The family's enter hook then runs with the same step, and the
    // countdown starts from the new target substate.
    lsm_set_target_state(&core_, LSM_STATE_FIRMWARE, step);
    const auto enter = maps.enterStep.find(family);
    if (enter != maps.enterStep.end()) {
        (this->*(enter->second))(step);
    }
    runStepCountdown(core_.target_substate);
    // The full read starts from empty lists. The 4 ms timeout is set only when a channel is open.
    if (step == kStepReadAll) {
        // The read of everything polls the port quickly.
        if (core_.chan != nullptr) {
            ls_set_read_timeout(core_.chan->port, 4);
        }
        sequences_.clear();
        joints_.clear();
        results_.clear();
        settingsRead_.clear();
    }
}

// A known family uses only its own filter. Any other family passes the text through every filter
// in turn, each one's output feeding the next.
std::string QuelvStateMachine::FilterName(int family, const std::string& text) const {
    const auto& filters = familyMaps().nameFilter;
    auto own = filters.find(family);
    if (own != filters.end()) {
        return (this->*(own->second))(text);
    }
    std::string result = text;
    for (const auto& entry : filters) {
        result = (this->*(entry.second))(result);
    }
    return result;
}

}  // namespace QXlib
