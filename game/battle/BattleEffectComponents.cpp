/*
 * Makes the battle scene's component types known to the registry in one call, so that templates
 * holding them can be instantiated.
 */
#include "game/battle/BattleEffectComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/BattleProgressCtrller.h"
#include "game/battle/Bullet.h"
#include "game/battle/EffectControl.h"
#include "game/battle/GameCamMgr.h"
#include "game/battle/GamingPanel_SkillBtn.h"
#include "game/battle/GamingPanel_SkillInfo.h"
#include "game/battle/ParticleCtrller.h"

namespace Fenmark::Game {

void RegisterBattleEffectComponents(Engine::ComponentRegistry& registry) {
    registry.Register<GameCamMgr>();
    registry.Register<EffectControl>();
    registry.Register<ParticleCtrller>();
    registry.Register<Bullet>();
    // From here on the types register themselves through a static function, which is where
    // BattleMgr lists the fields a template fills in.
    BattleMgr::RegisterComponent(registry);
    BattleProgressCtrller::RegisterComponent(registry);
    GamingPanel_SkillBtn::RegisterComponent(registry);  // parts of the battle HUD
    GamingPanel_SkillInfo::RegisterComponent(registry);
}

}  // namespace Fenmark::Game
