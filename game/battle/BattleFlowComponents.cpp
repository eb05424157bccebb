/*
 * Makes the battle manager and the wave timer known to the registry by calling their own
 * registration functions.
 */
#include "game/battle/BattleFlowComponents.h"

#include "game/battle/BattleMgr.h"
#include "game/battle/BattleProgressCtrller.h"

namespace Fenmark::Game {

void RegisterBattleFlowComponents(Engine::ComponentRegistry& registry) {
    BattleMgr::RegisterComponent(registry);
    BattleProgressCtrller::RegisterComponent(registry);
}

}  // namespace Fenmark::Game
