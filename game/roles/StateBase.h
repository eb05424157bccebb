#pragma once

#include "game/roles/StateEnum.h"

namespace Fenmark::Game {

class StateEntity;
class StateMachineBase;

// One state of the simple state machine; the hooks are empty.
class StateBase {
public:
    StateBase(StateMachineBase* machine, StateEntity* entity) : m_StateMachine(machine), m_Entity(entity) {}
    virtual ~StateBase() = default;

    [[nodiscard]] StateEnum stateEnum() const { return m_StateEnum; }

    virtual void OnStateIn() {}
    virtual void OnStateUpdate() {}
    virtual void OnStateOut() {}

protected:
    StateMachineBase* m_StateMachine;  // borrowed: the machine owns the state
    StateEntity* m_Entity;             // borrowed
    StateEnum m_StateEnum = StateEnum::None;
};

}  // namespace Fenmark::Game
