/*
 * Starts a hero's cast by working out where the hero should step to. Enter averages the positions
 * of the targeted monsters and passes the point to ApproachThenShow; OnShowSkill then reports the
 * skill's use to the tasks.
 */
#include "game/roles/FriendState_Cast.h"

#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/Enum_TaskType.h"
#include "game/core/EventID.h"
#include "game/core/GameEnums.h"
#include "game/roles/MonsterBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/RoleFSMCompo.h"

namespace Fenmark::Game {

void FriendState_Cast::Enter(EntityBase* mgr) {
    RoleState::Enter(mgr);
    // The id is kept in a local so that the failure branch tests the one this cast began with.
    const RoleData* data = Data();
    const int skillId = data ? data->cachedSkillId() : 0;
    if (!BeginCast()) {
        owner()->SetState(RoleStateEnum::Idle);
        // The think locked the controls for this cast: a skill without its row gives them back.
        if (skillId > 0) {
            Engine::Log::w("FriendState_Cast: skill {0} has no row; the cast ends", skillId);
            RoleEvents::Send(EventID::OnSkillCasted, {RoleEvents::RoleArg(m_Mgr)});
        }
        return;
    }
    // Tweens still moving the model are stopped so that they don't compete with the approach.
    if (Engine::Transform* model = data->trsModel()) Engine::Tweens::Kill(model, false);
    Engine::Vector3 sum = Engine::Vector3::Zero();
    int count = 0;
    for (const std::shared_ptr<RoleData::TargetGroup>& group : data->roleTargets()) {
        if (!group) continue;
        for (const std::shared_ptr<RoleBase>& role : *group) {
            // Targets that are not monsters don't count, so a skill aimed only at heroes yields no
            // point.
            if (!dynamic_cast<MonsterBase*>(role.get())) continue;
            const Engine::Vector3 pos = role->GetPos();
            sum = Engine::Vector3(sum.x + pos.x, sum.y + pos.y, sum.z + pos.z);
            ++count;
        }
    }
    std::optional<Engine::Vector3> point;
    if (count > 0) {
        // Monsters at x 2 and 4 give 3; one listed in two groups counts twice. A mean of exactly
        // zero on all axes is treated as no point.
        const Engine::Vector3 mean(sum.x / count, sum.y / count, sum.z / count);
        if (mean.x != 0.f || mean.y != 0.f || mean.z != 0.f) point = mean;
    }
    ApproachThenShow(point, kApproachShare);
}

void FriendState_Cast::OnShowSkill() {
    const RoleData* data = Data();
    RoleEvents::Send(EventID::OnTaskTrigger, {Enum_TaskType::CheckUseSkill, 1, Enum_TaskSubType::Specific,
                                              data ? data->cachedSkillId() : 0});
}

}  // namespace Fenmark::Game
