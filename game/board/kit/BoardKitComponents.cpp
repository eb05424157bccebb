/*
 * Gives the engine the board's sorting layers and then its component types, in one pass over the
 * registry passed in. It keeps no state of its own.
 */
#include "game/board/kit/BoardKitComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/SortingLayer.h"
#include "game/board/kit/AutoKillPooled.h"
#include "game/board/kit/Block.h"
#include "game/board/kit/Blocker.h"
#include "game/board/kit/Bomb.h"
#include "game/board/kit/Booster.h"
#include "game/board/kit/ColorBomb.h"
#include "game/board/kit/CrossBomb.h"
#include "game/board/kit/Dynamite.h"
#include "game/board/kit/GamePools.h"
#include "game/board/kit/ObjectPool.h"
#include "game/board/kit/PooledObject.h"
#include "game/board/kit/TileEntity.h"
#include "game/board/kit/TileParticles.h"

namespace Tessan::Core {

void RegisterBoardKitComponents(Engine::ComponentRegistry& registry) {
    // Covers draw above marks and effects above both; the layers are added in that same order.
    Engine::SortingLayer::Add(BoardSortingLayers::kMarks);
    Engine::SortingLayer::Add(BoardSortingLayers::kCovers);
    Engine::SortingLayer::Add(BoardSortingLayers::kEffects);
    // TileEntity comes before Booster, and Booster before its four kinds, so a type named in a
    // Base call is registered ahead of the types built on it. A new kind of booster belongs below
    // Booster.
    registry.Register<Game::Common::TileEntity>();
    registry.Register<Game::Common::Block>();
    registry.Register<Game::Common::Blocker>();
    registry.Register<Game::Common::Booster>();
    registry.Register<Game::Common::Bomb>();
    registry.Register<Game::Common::CrossBomb>();
    registry.Register<Game::Common::Dynamite>();
    registry.Register<Game::Common::ColorBomb>();
    registry.Register<Game::UI::TileParticles>();
    registry.Register<PooledObject>();
    registry.Register<AutoKillPooled>();
    registry.Register<ObjectPool>();
    registry.Register<GamePools>();
}

}  // namespace Tessan::Core
