#pragma once

// What the connection panel asks of the window that owns it: the state machine it works on.
// The main window implements it beside its QMainWindow base.

namespace QXlib {
class QuelvStateMachine;
}

namespace app {

class StateMachineHolder {
public:
    virtual ~StateMachineHolder() = default;
    virtual QXlib::QuelvStateMachine* heldStateMachine() = 0;
};

}  // namespace app
