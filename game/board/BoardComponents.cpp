/*
 * Hands the component registry to the board kit first and then adds the board controller itself to
 * it.
 */
#include "game/board/BoardComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/board/SceneGameCtrller.h"
#include "game/board/kit/BoardKitComponents.h"

namespace Fenmark::Game {

void RegisterBoardComponents(Engine::ComponentRegistry& registry) {
    Tessan::Core::RegisterBoardKitComponents(registry);
    registry.Register<SceneGameCtrller>();
}

}  // namespace Fenmark::Game
