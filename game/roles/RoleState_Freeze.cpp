/*
 * Stops the body animation on enter and polls the buffed frozen flag in Execute, which forces Idle
 * once it is false.
 */
#include "game/roles/RoleState_Freeze.h"

#include "game/roles/RoleData.h"
#include "game/roles/RoleFSMCompo.h"

namespace Fenmark::Game {

namespace {
void SetAnimTimeScale(RoleData* data, float scale) {
    if (Engine::SkeletonAnimation* anim = data ? data->animBody() : nullptr) anim->SetTimeScale(scale);
}
}  // namespace

void RoleState_Freeze::Enter(EntityBase* mgr) {
    RoleState::Enter(mgr);
    SetAnimTimeScale(Data(), 0.f);
}

void RoleState_Freeze::Execute(EntityBase* mgr, float deltaTime) {
    RoleState::Execute(mgr, deltaTime);
    const RoleData* data = Data();
    if (data && !data->buffedRTData.isFreezed) owner()->SetState(RoleStateEnum::Idle, true);
}

// Restoring the speed here covers leaving while still frozen; otherwise the next state's animation
// would stand still.
void RoleState_Freeze::Exit(EntityBase* mgr) {
    RoleState::Exit(mgr);
    SetAnimTimeScale(Data(), 1.f);
}

}  // namespace Fenmark::Game
