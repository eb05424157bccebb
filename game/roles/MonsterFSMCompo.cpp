#include "game/roles/MonsterFSMCompo.h"

#include "game/roles/MonsterBase.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/RoleState_Die.h"

namespace Fenmark::Game {

void MonsterFSMCompo::InitComponent(EntityBase* owner) {
    RoleFSMCompo::InitComponent(owner);
    RegisterCommonStates(std::make_shared<RoleState_Die>(this));
}

void MonsterFSMCompo::OnDestory() {
    RoleFSMCompo::OnDestory();
    m_MonsterOwner = nullptr;
}

MonsterBase* MonsterFSMCompo::monsterOwner() {
    if (!m_MonsterOwner) m_MonsterOwner = dynamic_cast<MonsterBase*>(m_Owner);
    return m_MonsterOwner;
}

void MonsterFSMCompo::OnDoBattleRound(int key, const Halvern::EventParam& args) {
    (void)key;
    if (!IsMine(args)) return;
    BeginTurn(RoleStateEnum::Think);
}

}  // namespace Fenmark::Game
