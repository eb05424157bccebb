/*
 * Passes a monster's hits and energy changes to the shared attribute code, then reports after its
 * own energy change whether the cached skill can be cast.
 */
#include "game/roles/MonsterAttrCompo.h"

#include "game/core/GameExtensions.h"
#include "game/roles/RoleBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"

namespace Fenmark::Game {

int MonsterAttrCompo::HandleRoleReceiveDmg(RoleDmgPac& dmgPac, RoleBase* caster) {
    return ReceiveDmg(dmgPac, caster, true);
}

void MonsterAttrCompo::OnRoleEnergyDmg(int key, const Halvern::EventParam& args) {
    RoleAttrCompo::OnRoleEnergyDmg(key, args);
    if (!m_RoleOwner || args.size() < 2 || !GameExtensions::IsSameEntity(m_RoleOwner->entityID(), args)) return;
    RoleData* data = Data();
    // Without a cached skill nothing is sent, not even false, so a warning already showing stays
    // as it is.
    if (data && data->cachedSkillId() > 0) {
        RoleEvents::Send(EventID::OnMonsterBattleWarning, {m_RoleOwner->entityID(), data->IsSkillCastBaseSatisfy()});
    }
}

}  // namespace Fenmark::Game
