#include "game/roles/RoleState_Think.h"

#include "game/core/GameExtensions.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/RoleFSMCompo.h"

namespace Fenmark::Game {

void RoleState_Think::Enter(EntityBase* mgr) {
    RoleState::Enter(mgr);
    RegisterEvent(EventID::OnRoleThinkEnd, Halvern::OnEvent(this, &RoleState_Think::OnRoleThinkEnd));
    RoleEvents::SendForEntity(EventID::OnRoleThinkBegin, EntityId());
}

void RoleState_Think::OnRoleThinkEnd(int key, const Halvern::EventParam& args) {
    (void)key;
    if (!GameExtensions::IsSameEntity(EntityId(), args)) return;
    const RoleData* data = Data();
    const bool canCast = data && data->cachedSkillId() > 0 && data->IsSkillCastBaseSatisfy();
    owner()->SetState(canCast ? RoleStateEnum::Cast : RoleStateEnum::Attack);
}

}  // namespace Fenmark::Game
