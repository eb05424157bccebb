/*
 * Assembles a hero from its data and components and answers whom it can shoot at. Targets are
 * asked from the running battle at each call, so nothing about the wave is stored here. Rounds and
 * skill requests leave as events carrying the hero's id.
 */
#include "game/roles/FriendBase.h"

#include "framework/core/RandomHelper.h"
#include "game/roles/FriendAttrCompo.h"
#include "game/roles/FriendData.h"
#include "game/roles/FriendFSMCompo.h"
#include "game/roles/FriendRenderCompo.h"
#include "game/roles/FriendSkillSensorCompo.h"
#include "game/roles/IRoleBattle.h"
#include "game/roles/RoleBuffCompo.h"
#include "game/roles/RoleEvents.h"

namespace Fenmark::Game {

FriendBase::FriendBase(const TDFriendConfig* conf, int level, int starLv) {
    // The data is created first because the render, buff and sensor components are handed its
    // pointer.
    FriendData* hero = InitData(std::make_unique<FriendData>(this, conf, level, starLv));
    Halvern::ResLoader* loader = BattleLoader();
    AddComponent(std::make_unique<FriendRenderCompo>(loader, hero));
    AddComponent(std::make_unique<FriendFSMCompo>());
    AddComponent(std::make_unique<FriendAttrCompo>());
    AddComponent(std::make_unique<RoleBuffCompo>(hero));
    AddComponent(std::make_unique<FriendSkillSensorCompo>(hero));
}

FriendData* FriendBase::friendData() const { return static_cast<FriendData*>(m_Data.get()); }

void FriendBase::DoBattleRound(const Halvern::EventParam& args) {
    SendDoBattleRound(args);
}

std::shared_ptr<RoleBase> FriendBase::PickTarget() {
    IRoleBattle* battle = RoleBattle::Get();
    if (!battle) return nullptr;
    const RoleList alive = battle->GetCurProgressAliveMonsters();
    // An empty wave ends the search before the focus is looked at.
    if (alive.empty()) return nullptr;
    if (std::shared_ptr<RoleBase> focus = battle->focusingMonster()) return focus;
    // The list has at least one entry here; with three living monsters the draw is Range(0, 3).
    return alive[static_cast<std::size_t>(Halvern::RandomHelper::Range(0, static_cast<int>(alive.size())))];
}

RoleBase::RoleList FriendBase::PickAllTargets() {
    return AliveMonsters();
}

void FriendBase::TryCastSkill() { RoleEvents::Send(EventID::OnTryCastSkill, {entityID()}); }

}  // namespace Fenmark::Game
