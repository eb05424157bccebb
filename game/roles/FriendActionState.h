#pragma once

#include "game/roles/StateBase.h"
#include "game/roles/StateEntity.h"

namespace Fenmark::Game {

// A hero state of the simple machine: entering it calls one action of the entity; its update
// and exit do nothing.
template <StateEnum Slot, void (StateEntity::*Action)()>
class FriendActionState : public StateBase {
public:
    FriendActionState(StateMachineBase* machine, StateEntity* entity) : StateBase(machine, entity), m_Entity(entity) {
        m_StateEnum = Slot;
    }

    void OnStateIn() override {
        if (m_Entity) (m_Entity->*Action)();
    }

private:
    StateEntity* m_Entity;  // borrowed, kept a second time as the state's own
};

using FriendWalkState = FriendActionState<StateEnum::Walk, &StateEntity::Walk>;
using FriendIdleState = FriendActionState<StateEnum::Idle, &StateEntity::Idle>;
using FriendAttackState = FriendActionState<StateEnum::Attack, &StateEntity::Attack>;
using FriendReleaseSkillState = FriendActionState<StateEnum::ReleaseSkill, &StateEntity::DoSkill>;

}  // namespace Fenmark::Game
