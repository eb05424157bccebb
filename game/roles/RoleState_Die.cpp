#include "game/roles/RoleState_Die.h"

#include "game/roles/IRoleBattle.h"
#include "game/roles/RoleData.h"
#include "game/tables/TDAnimationTable.h"

namespace Fenmark::Game {

void RoleState_Die::Enter(EntityBase* mgr) {
    RoleState::Enter(mgr);
    const RoleData* data = Data();
    if (IRoleBattle* battle = RoleBattle::Get()) battle->RemoveRole(m_Mgr);
    OnDeath();
    // Without a death animation the role still ends (no completion would ever come).
    PlayOnce(data && data->animSet() ? data->animSet()->death() : std::string_view(), [this] { Die2Destroy(); });
}

}  // namespace Fenmark::Game
