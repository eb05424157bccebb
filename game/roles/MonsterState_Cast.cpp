/*
 * Starts a monster's skill cast or ends the turn without one. Enter tries the player's skill
 * shield first and BeginCast second; if the shield is spent or the cast cannot begin, CastNothing
 * sends the same OnSkillCasted event, which MonsterBase turns into the end of the turn.
 */
#include "game/roles/MonsterState_Cast.h"

#include "engine/base/Log.h"
#include "game/core/EventID.h"
#include "game/roles/IRoleBattle.h"
#include "game/roles/RoleBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/RoleFSMCompo.h"
#include "game/tables/TDSkillConfigTable.h"

namespace Fenmark::Game {

namespace {
const char* const kSilencedEffect = "SilencedBuff";
}  // namespace

void MonsterState_Cast::Enter(EntityBase* mgr) {
    RoleState::Enter(mgr);
    IRoleBattle* battle = RoleBattle::Get();
    // This call spends the shield as well as testing for it, so it belongs here once per cast.
    if (battle && battle->CostPlayerSkillShield()) {
        if (RoleData* data = Data()) battle->PlayPosEffect(kSilencedEffect, data->GetBodyCenter());
        CastNothing();
        return;
    }
    if (!BeginCast()) {
        CastNothing();
        return;
    }
    // The skill is now being used, so its warning mark is taken down.
    RoleEvents::Send(EventID::OnMonsterBattleWarning, {EntityId(), false});
    std::shared_ptr<RoleBase> player = battle ? battle->GetPlayer() : nullptr;
    ApproachThenShow(player ? std::optional<Engine::Vector3>(player->GetPos()) : std::nullopt, kApproachShare);
}

void MonsterState_Cast::OnCastMoment() {
    if (m_Conf) Engine::Log::e("skill {0} casted", m_Conf->iD());
}

void MonsterState_Cast::CastNothing() {
    owner()->SetState(RoleStateEnum::Idle);
    RoleEvents::Send(EventID::OnSkillCasted, {RoleEvents::RoleArg(m_Mgr)});
}

}  // namespace Fenmark::Game
