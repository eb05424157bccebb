/*
 * Prepares the resource manager, the configuration and the random numbers in turn, then finishes
 * within OnBegin.
 */
#include "game/boot/InitEnvironmentNode.h"

#include "framework/core/Log.h"
#include "framework/core/RandomHelper.h"
#include "framework/data/AppConfig.h"
#include "framework/res/ResMgr.h"

namespace Fenmark::Game {

void InitEnvironmentNode::OnBegin() {
    Halvern::Log::i("ExecuteNode:InitEnvironmentNode");
    Halvern::ResMgr::S()->InitResMgr();
    Halvern::AppConfig::InitAppConfig();
    // Seeding from the clock varies the random sequence between launches.
    Halvern::RandomHelper::SeedFromTicks(Halvern::RandomHelper::LocalNowTicks());
    SetIsFinish(true);
}

}  // namespace Fenmark::Game
