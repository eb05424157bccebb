/*
 * Builds the player from its data and three components, then finds its targets by asking the
 * running battle for living monsters.
 */
#include "game/roles/PlayerBase.h"

#include "game/roles/IRoleBattle.h"
#include "game/roles/PlayerAttrCompo.h"
#include "game/roles/PlayerData.h"
#include "game/roles/PlayerRenderCompo.h"
#include "game/roles/RoleBuffCompo.h"
#include "game/roles/RoleEvents.h"

namespace Fenmark::Game {

PlayerBase::PlayerBase(const TDPlayerConfig* conf, int friendsHp) {
    // The data comes first: two components take its pointer, and InitData has filled it from the
    // row by then.
    PlayerData* player = InitData(std::make_unique<PlayerData>(this, conf, friendsHp));
    Halvern::ResLoader* loader = BattleLoader();
    AddComponent(std::make_unique<PlayerRenderCompo>(loader, player));
    AddComponent(std::make_unique<PlayerAttrCompo>());
    AddComponent(std::make_unique<RoleBuffCompo>(player));
    // PlayerData::InitFromConf assigns the values directly instead of through SetHp, so the first
    // hit points are announced here.
    RoleEvents::Send(EventID::OnPlayerHpUpdate, {m_Data->hp(), m_Data->buffedRTData.maxHp});
}

// The cast holds because the constructor puts a PlayerData in m_Data.
PlayerData* PlayerBase::playerData() const { return static_cast<PlayerData*>(m_Data.get()); }

std::shared_ptr<RoleBase> PlayerBase::PickTarget() {
    IRoleBattle* battle = RoleBattle::Get();
    if (!battle) return nullptr;
    const RoleList alive = battle->GetCurProgressAliveMonsters();
    return alive.empty() ? nullptr : alive.front();
}

RoleBase::RoleList PlayerBase::PickAllTargets() {
    return AliveMonsters();
}

}  // namespace Fenmark::Game
