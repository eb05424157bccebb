#pragma once

namespace Fenmark::Game {

class StateMachineBase;

// What the simple state machine drives: one operation per hero action, empty here.
class StateEntity {
public:
    virtual ~StateEntity() = default;

    virtual void Attack() {}
    virtual void DoSkill() {}
    virtual void Walk() {}
    virtual void Idle() {}

    StateMachineBase* m_StateMachine = nullptr;  // borrowed
};

}  // namespace Fenmark::Game
