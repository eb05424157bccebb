/*
 * Puts a fixed pause between waves: DoProgress only schedules a callback, and the event that
 * callback sends lets BattleState_Forward count the next wave and place it.
 */
#include "game/battle/BattleProgressCtrller.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/EventSystem.h"
#include "game/battle/BattleMgr.h"
#include "game/core/EventID.h"

namespace Fenmark::Game {

void BattleProgressCtrller::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<BattleProgressCtrller>();
}

void BattleProgressCtrller::DoProgress(int progress) {
    (void)progress;
    Halvern::CustomExtensions::CallWithDelay(
        *this,
        [] {
            // Raised before the event, so listeners read the new round.
            if (BattleMgr* mgr = BattleMgr::Find()) mgr->SetRound(mgr->round() + 1);
            Halvern::EventSystem::S().Send(EventID::OnBattleProgressed);
        },
        kProgressSeconds);
}

}  // namespace Fenmark::Game
