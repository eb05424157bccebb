#include "game/roles/RoleState.h"

#include "game/roles/RoleBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleFSMCompo.h"

namespace Fenmark::Game {

RoleState::RoleState(RoleFSMCompo* owner, RoleStateEnum stateEnum) : EntityState(owner), m_StateEnum(stateEnum) {}

void RoleState::Enter(EntityBase* mgr) {
    EntityState::Enter(mgr);
    if (!m_Mgr) m_Mgr = dynamic_cast<RoleBase*>(mgr);
}

RoleFSMCompo* RoleState::owner() const { return static_cast<RoleFSMCompo*>(m_Owner); }

RoleData* RoleState::Data() const { return m_Mgr ? m_Mgr->baseData() : nullptr; }

void RoleState::PlayAnim(std::string_view animName, bool loop, Halvern::Run<> callback, bool dirty) const {
    if (m_Mgr) m_Mgr->PlayBodyAnim(animName, loop, 0, std::move(callback), dirty);
}

int RoleState::EntityId() const { return m_Mgr ? m_Mgr->entityID() : -1; }

}  // namespace Fenmark::Game
