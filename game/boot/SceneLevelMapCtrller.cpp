#include "game/boot/SceneLevelMapCtrller.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/boot/SceneLogicMgr.h"
#include "game/core/GameEnums.h"

namespace Fenmark::Game {

void SceneLevelMapCtrller::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<SceneLevelMapCtrller>();
}

void SceneLevelMapCtrller::Awake() {
    if (SceneLogicMgr* flow = SceneLogicMgr::S()) flow->RegisterSceneCtrller(this, SceneEnum::LevelMap);
}

}  // namespace Fenmark::Game
