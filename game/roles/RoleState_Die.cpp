#include "game/roles/RoleState_Die.h"

#include "game/roles/IRoleBattle.h"
#include "game/roles/RoleData.h"
#include "game/tables/TDAnimationTable.h"

namespace Fenmark::Game {

void RoleState_Die::Enter(EntityBase* mgr) {
    RoleState::Enter(mgr);
    const RoleData* data = Data();
    if (data && data->animSet()) PlayAnim(data->animSet()->death(), false, Halvern::Run<>(this, &RoleState_Die::Die2Destroy));
    if (IRoleBattle* battle = RoleBattle::Get()) battle->RemoveRole(m_Mgr);
}

}  // namespace Fenmark::Game
