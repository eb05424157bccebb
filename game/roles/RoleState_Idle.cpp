/*
 * Loops the idle clip and listens for damage while the role stands. A packet for this role with a
 * negative value switches it to Hurt: -5 does, while 0 or 5 leaves it idle.
 */
#include "game/roles/RoleState_Idle.h"

#include "game/core/GameExtensions.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleDmgPac.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/RoleFSMCompo.h"
#include "game/tables/TDAnimationTable.h"

namespace Fenmark::Game {

void RoleState_Idle::Enter(EntityBase* mgr) {
    RoleState::Enter(mgr);
    RegisterEvent(EventID::OnRoleNormalDmg, Halvern::OnEvent(this, &RoleState_Idle::OnRoleNormalDmg));
    const RoleData* data = Data();
    if (data && data->animSet()) PlayAnim(data->animSet()->idle(), true);
    RoleEvents::SendForEntity(EventID::OnRoleInfoUpdate, EntityId());
}

void RoleState_Idle::OnRoleNormalDmg(int key, const Halvern::EventParam& args) {
    (void)key;
    // The packet is read from args[1], so a shorter event is dropped first, as are events meant
    // for other entities.
    if (args.size() < 2 || !GameExtensions::IsSameEntity(EntityId(), args)) return;
    const std::shared_ptr<RoleDmgPac> pac = RoleEvents::PacOf(args[1]);
    if (pac && pac->dmgVal < 0.f) owner()->SetState(RoleStateEnum::Hurt);
}

}  // namespace Fenmark::Game
