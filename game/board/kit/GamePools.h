#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/board/kit/BoardEnums.h"
#include "game/board/kit/Level.h"

#include <vector>

namespace Engine {
class ComponentRegistry;
class GameObject;
}  // namespace Engine

namespace Tessan::Game::Common {
class TileEntity;
}

namespace Tessan::Core {

class ObjectPool;

// The board's pool holder: one pool per tile kind and per break burst, and which pool a
// level's cell takes its object from. Owned by its object; main thread only.
class GamePools : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // --- the pools (set in the scene)
    Engine::Ref<ObjectPool> block1Pool, block2Pool, block3Pool, block4Pool, block5Pool, block6Pool;
    Engine::Ref<ObjectPool> emptyTilePool, ballPool, stonePool, collectablePool;
    Engine::Ref<ObjectPool> horizontalBombPool, verticalBombPool, dynamitePool, colorBombPool, crossBombPool;
    Engine::Ref<ObjectPool> icePool;
    Engine::Ref<ObjectPool> block1ParticlesPool, block2ParticlesPool, block3ParticlesPool, block4ParticlesPool,
        block5ParticlesPool, block6ParticlesPool;
    Engine::Ref<ObjectPool> ballParticlesPool, stoneParticlesPool, collectableParticlesPool;
    Engine::Ref<ObjectPool> dynamiteParticlesPool, colorBombParticlesPool, iceParticlesPool;
    // block1Pool to block6Pool: entry N - 1 serves the palette entry of number N - 1
    std::vector<Engine::Ref<ObjectPool>> blockPools;

    // The tile of a new object for a level cell: colours, holes, balls, stones and
    // collectables from their pools, a random block from the pool of a palette colour drawn
    // uniformly, a booster from its kind's pool. Null (logged) when the pool is missing or a
    // random block meets an empty palette.
    Game::Common::TileEntity* GetTileEntity(const Game::Common::Level& level, const Game::Common::LevelTileEntry& tile);
    // A new break burst for a block tile (colours 1 to 5, balls, stones, collectables); null
    // for other tiles.
    Engine::GameObject* GetParticles(const Game::Common::TileEntity* entity);
    // A new block of colour 1 to 5; null for other types.
    Game::Common::TileEntity* GetBlockFromType(Game::Common::BlockType type);
    [[nodiscard]] ObjectPool* GetBoosterPool(Game::Common::BoosterType type) const;
    // Every pool takes back the copies it has out.
    void ResetAll();

protected:
    void Awake() override;

private:
    Game::Common::TileEntity* TakeTile(ObjectPool* pool, std::string_view what);
    [[nodiscard]] std::vector<ObjectPool*> AllPools() const;
};

}  // namespace Tessan::Core
