/*
 * Handles a monster's death in two steps: first the consequences of the kill are sent out, later
 * the turn is handed back and the model fades.
 */
#include "game/roles/MonsterState_Die.h"

#include "game/core/Enum_TaskType.h"
#include "game/core/EventID.h"
#include "game/core/GameEnums.h"
#include "game/roles/IRoleBattle.h"
#include "game/roles/MonsterBase.h"
#include "game/roles/MonsterData.h"
#include "game/roles/RoleEvents.h"
#include "game/tables/TDMonsterConfigTable.h"

namespace Fenmark::Game {

void MonsterState_Die::OnDeath() {
    auto* monster = dynamic_cast<MonsterBase*>(m_Mgr);
    if (!monster) return;
    // The battle's removal has cleared the focus when it was on this monster.
    const MonsterData* data = monster->monsterData();
    // A zero value counts as no explosion even with the flag set.
    if (data->buffedRTData.isDeathExplode && data->buffedRTData.deathExplodeValue != 0) {
        if (IRoleBattle* battle = RoleBattle::Get()) battle->HandleRoleDeathExpolde(monster);
    }
    if (const TDMonsterConfig* conf = data->conf()) {
        // One kill counts 1 twice, for tasks that name this row's id and for tasks that name its
        // type.
        RoleEvents::Send(EventID::OnTaskTrigger, {Enum_TaskType::CheckHitMonster, 1, Enum_TaskSubType::Specific, conf->iD()});
        RoleEvents::Send(EventID::OnTaskTrigger,
                         {Enum_TaskType::CheckHitSpecificTypeMonster, 1, Enum_TaskSubType::Specific, conf->type()});
    }
}

void MonsterState_Die::Die2Destroy() {
    // Sent before the cast, so the turn ends even when the owner is no MonsterBase.
    SendActed();
    if (auto* monster = dynamic_cast<MonsterBase*>(m_Mgr)) monster->FadeOut();
}

}  // namespace Fenmark::Game
