/*
 * Gives a monster its states and opens its turn in Think when the round event names it. The base
 * class is initialised first, and the states are then registered with this machine as their owner.
 */
#include "game/roles/MonsterFSMCompo.h"

#include "game/roles/MonsterBase.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/MonsterState_Attack.h"
#include "game/roles/MonsterState_Cast.h"
#include "game/roles/MonsterState_Die.h"
#include "game/roles/MonsterState_Think.h"
#include "game/roles/MonsterState_Wait.h"

namespace Fenmark::Game {

void MonsterFSMCompo::InitComponent(EntityBase* owner) {
    RoleFSMCompo::InitComponent(owner);
    RegisterRoleState(std::make_shared<MonsterState_Think>(this));
    RegisterRoleState(std::make_shared<MonsterState_Attack>(this));
    RegisterRoleState(std::make_shared<MonsterState_Cast>(this));
    RegisterRoleState(std::make_shared<MonsterState_Wait>(this));
    // The common states take their death state from here, so the monster brings its own.
    RegisterCommonStates(std::make_shared<MonsterState_Die>(this));
}

void MonsterFSMCompo::OnDestory() {
    RoleFSMCompo::OnDestory();
    m_MonsterOwner = nullptr;
}

MonsterBase* MonsterFSMCompo::monsterOwner() {
    // A failed cast leaves the pointer null, so the next call tries again.
    if (!m_MonsterOwner) m_MonsterOwner = dynamic_cast<MonsterBase*>(m_Owner);
    return m_MonsterOwner;
}

void MonsterFSMCompo::OnDoBattleRound(int key, const Halvern::EventParam& args) {
    (void)key;
    if (!IsMine(args)) return;
    BeginTurn(RoleStateEnum::Think);
}

}  // namespace Fenmark::Game
