#pragma once

#include "game/roles/StateBase.h"
#include "game/roles/StateEnum.h"

#include <map>
#include <memory>

namespace Fenmark::Game {

class StateEntity;

// A small stand-alone state machine keyed by StateEnum, one state per hero action. The battle
// does not use it (heroes run on the role state machine). Owns its states; main thread only.
class StateMachineBase {
public:
    explicit StateMachineBase(StateEntity* entity) : m_Entity(entity) {}
    virtual ~StateMachineBase() = default;

    // None while there is no current state.
    [[nodiscard]] virtual StateEnum GetCurrentState() const;
    // Leaves the current state; None empties the machine, an unknown state logs
    // "not contain <name>" (the state left stays current without being entered again).
    virtual void SetState(StateEnum stateEnum);
    virtual void BackToLastState() { SetState(m_LastStateEnum); }

    // Each key once.
    void AddState(StateEnum stateEnum, std::unique_ptr<StateBase> state);
    // Makes the state current without entering it.
    void InitState(StateEnum stateEnum);
    void MachineStart();
    void MachineUpdate();
    void MachineStop();

protected:
    std::map<StateEnum, std::unique_ptr<StateBase>> m_StateMap;
    StateBase* m_CurrentState = nullptr;  // one of m_StateMap's
    StateEnum m_LastStateEnum = StateEnum::None;
    StateEntity* m_Entity;                // borrowed
    bool m_IsStart = false;
};

}  // namespace Fenmark::Game
