/*
 * Asks the skill sensor for targets and, when it has finished, moves the hero on to Cast or back
 * to Idle.
 */
#include "game/roles/FriendState_Think.h"

#include "game/core/EventID.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/RoleFSMCompo.h"

namespace Fenmark::Game {

void FriendState_Think::Enter(EntityBase* mgr) {
    RoleState::Enter(mgr);
    AskSensor();
}

void FriendState_Think::OnThinkEnd() {
    const RoleData* data = Data();
    if (data && data->cachedSkillId() >= 1 && data->IsSkillCastBaseSatisfy()) {
        // The lock is sent before the state change because a failing cast can release it during
        // its Enter.
        RoleEvents::Send(EventID::OnCtrlLockChange, {true});
        owner()->SetState(RoleStateEnum::Cast);
    } else {
        owner()->SetState(RoleStateEnum::Idle);
    }
}

}  // namespace Fenmark::Game
