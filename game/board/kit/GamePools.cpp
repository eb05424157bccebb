/*
 * Maps tile kinds to object pools and takes objects from them. GetTileEntity serves level cells,
 * GetBlockFromType a known colour, and GetParticles the burst for a block; the two that return
 * tiles go through TakeTile, which logs a missing pool or tile. The pool references come from the
 * scene, and Awake copies the six colour pools into blockPools, which lookups by colour number
 * need. ResetAll works from the separate references instead.
 */
#include "game/board/kit/GamePools.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/core/RandomHelper.h"
#include "game/board/kit/Block.h"
#include "game/board/kit/ObjectPool.h"
#include "game/board/kit/TileEntity.h"

namespace Tessan::Core {

using namespace Tessan::Game::Common;

void GamePools::RegisterComponent(Engine::ComponentRegistry& registry) {
    // blockPools has no entry here because Awake builds it from the six block fields. A new pool
    // needs its field, a line here, and a place in AllPools if ResetAll is to reach it.
    registry.Add<GamePools>()
        .Field("block1Pool", &GamePools::block1Pool)
        .Field("block2Pool", &GamePools::block2Pool)
        .Field("block3Pool", &GamePools::block3Pool)
        .Field("block4Pool", &GamePools::block4Pool)
        .Field("block5Pool", &GamePools::block5Pool)
        .Field("block6Pool", &GamePools::block6Pool)
        .Field("emptyTilePool", &GamePools::emptyTilePool)
        .Field("ballPool", &GamePools::ballPool)
        .Field("stonePool", &GamePools::stonePool)
        .Field("collectablePool", &GamePools::collectablePool)
        .Field("horizontalBombPool", &GamePools::horizontalBombPool)
        .Field("verticalBombPool", &GamePools::verticalBombPool)
        .Field("dynamitePool", &GamePools::dynamitePool)
        .Field("colorBombPool", &GamePools::colorBombPool)
        .Field("crossBombPool", &GamePools::crossBombPool)
        .Field("icePool", &GamePools::icePool)
        .Field("block1ParticlesPool", &GamePools::block1ParticlesPool)
        .Field("block2ParticlesPool", &GamePools::block2ParticlesPool)
        .Field("block3ParticlesPool", &GamePools::block3ParticlesPool)
        .Field("block4ParticlesPool", &GamePools::block4ParticlesPool)
        .Field("block5ParticlesPool", &GamePools::block5ParticlesPool)
        .Field("block6ParticlesPool", &GamePools::block6ParticlesPool)
        .Field("ballParticlesPool", &GamePools::ballParticlesPool)
        .Field("stoneParticlesPool", &GamePools::stoneParticlesPool)
        .Field("collectableParticlesPool", &GamePools::collectableParticlesPool)
        .Field("dynamiteParticlesPool", &GamePools::dynamiteParticlesPool)
        .Field("colorBombParticlesPool", &GamePools::colorBombParticlesPool)
        .Field("iceParticlesPool", &GamePools::iceParticlesPool);
}

void GamePools::Awake() {
    // The order is the index: colour number 0 finds block1Pool and 5 finds block6Pool. These are
    // copies, so a block pool reference changed after Awake is not seen by lookups through
    // blockPools.
    blockPools = {block1Pool, block2Pool, block3Pool, block4Pool, block5Pool, block6Pool};
}

// Takes an object and returns its tile component, or null. The text in what serves only the log
// line for a missing pool.
TileEntity* GamePools::TakeTile(ObjectPool* pool, std::string_view what) {
    CHECK_OR_RETURN(pool != nullptr, nullptr, "GamePools: no pool for {0}", what);
    Engine::GameObject* object = pool->GetObject();
    TileEntity* tile = object ? object->GetComponent<TileEntity>() : nullptr;
    // A pool that yields no object returns null without this message, which is for an object whose
    // template lacks a tile component.
    if (object && !tile) LOG_E("GamePools: {0} from {1} carries no tile", object->GetName(), pool->GetName());
    return tile;
}

TileEntity* GamePools::GetTileEntity(const Level& level, const LevelTileEntry& tile) {
    // A level entry holds either a booster or a block. Boosters are dealt with first, so the
    // std::get below finds a BlockTile; a third alternative in the variant would make it throw.
    if (const auto* booster = std::get_if<BoosterTile>(&tile)) {
        return TakeTile(GetBoosterPool(booster->type), Engine::EnumName(booster->type));
    }
    const BlockType type = std::get<BlockTile>(tile).type;
    switch (type) {
        case BlockType::Block1: return TakeTile(block1Pool.Get(), "Block1");
        case BlockType::Block2: return TakeTile(block2Pool.Get(), "Block2");
        case BlockType::Block3: return TakeTile(block3Pool.Get(), "Block3");
        case BlockType::Block4: return TakeTile(block4Pool.Get(), "Block4");
        case BlockType::Block5: return TakeTile(block5Pool.Get(), "Block5");
        case BlockType::Empty: return TakeTile(emptyTilePool.Get(), "Empty");
        case BlockType::Ball: return TakeTile(ballPool.Get(), "Ball");
        case BlockType::Stone: return TakeTile(stonePool.Get(), "Stone");
        case BlockType::Collectable: return TakeTile(collectablePool.Get(), "Collectable");
        // The colour is drawn anew on each call, so two random cells of one level can differ. A
        // colour listed twice in the palette has two chances to be picked.
        case BlockType::RandomBlock: {
            const std::vector<ColorBlockType>& palette = level.availableColors;
            CHECK_OR_RETURN(!palette.empty(), nullptr, "GamePools: a random block needs a colour, but the level has none");
            const int pick = Halvern::RandomHelper::Range(0, static_cast<int>(palette.size()));
            // The colour's number is used directly as an index into blockPools. The cast to an
            // unsigned type turns a negative number into a very large one, so the single bound
            // check after it covers both ends.
            const auto colour = static_cast<std::size_t>(palette[static_cast<std::size_t>(pick)]);
            // This also stops a lookup made before Awake, when blockPools is still empty and even
            // colour 0 is out of range.
            CHECK_OR_RETURN(colour < blockPools.size(), nullptr, "GamePools: no pool for colour {0}", colour);
            return TakeTile(blockPools[colour].Get(), Engine::EnumName(palette[static_cast<std::size_t>(pick)]));
        }
    }
    // Reached only by a value outside the cases above, such as a number cast to BlockType. With no
    // default in the switch, compilers that check enum switches can point out a new type without a
    // case.
    return nullptr;
}

Engine::GameObject* GamePools::GetParticles(const TileEntity* entity) {
    // The cast gives null for a null entity as well as for a tile that is not a Block, so boosters
    // and empty slots both end at the next line.
    const auto* block = dynamic_cast<const Block*>(entity);
    if (!block) return nullptr;
    ObjectPool* pool = nullptr;
    // The burst follows the type the block has at the time of the call, so ask for it before the
    // block is given another type.
    switch (block->type) {
        case BlockType::Block1: pool = block1ParticlesPool.Get(); break;
        case BlockType::Block2: pool = block2ParticlesPool.Get(); break;
        case BlockType::Block3: pool = block3ParticlesPool.Get(); break;
        case BlockType::Block4: pool = block4ParticlesPool.Get(); break;
        case BlockType::Block5: pool = block5ParticlesPool.Get(); break;
        case BlockType::Ball: pool = ballParticlesPool.Get(); break;
        case BlockType::Stone: pool = stoneParticlesPool.Get(); break;
        case BlockType::Collectable: pool = collectableParticlesPool.Get(); break;
        case BlockType::RandomBlock:
        case BlockType::Empty: return nullptr;
    }
    // A missing burst pool is not logged, unlike a missing tile pool: the caller gets null and has
    // no burst to show.
    return pool ? pool->GetObject() : nullptr;
}

TileEntity* GamePools::GetBlockFromType(BlockType type) {
    switch (type) {
        case BlockType::Block1:
        case BlockType::Block2:
        case BlockType::Block3:
        case BlockType::Block4:
        // The type's own number is the index, so Block1 to Block5 must stay numbered 0 to 4 to
        // match the order set in Awake. There is no bound check here: Awake must have run first.
        case BlockType::Block5: return TakeTile(blockPools[static_cast<std::size_t>(type)].Get(), Engine::EnumName(type));
        default: return nullptr;
    }
}

// Returns the pool itself and takes nothing from it; the result is null when the scene left that
// reference unset.
ObjectPool* GamePools::GetBoosterPool(BoosterType type) const {
    switch (type) {
        case BoosterType::HorizontalBomb: return horizontalBombPool.Get();
        case BoosterType::VerticalBomb: return verticalBombPool.Get();
        case BoosterType::Dynamite: return dynamitePool.Get();
        case BoosterType::ColorBomb: return colorBombPool.Get();
        case BoosterType::CrossBomb: return crossBombPool.Get();
    }
    return nullptr;
}

std::vector<ObjectPool*> GamePools::AllPools() const {
    std::vector<ObjectPool*> pools;
    // Pointers to the references are listed, so each is resolved at the time of the call and none
    // is copied. The six block pools are named one by one, which makes the list independent of
    // Awake.
    for (const Engine::Ref<ObjectPool>* ref :
         {&block1Pool, &block2Pool, &block3Pool, &block4Pool, &block5Pool, &block6Pool, &emptyTilePool, &ballPool,
          &stonePool, &collectablePool, &horizontalBombPool, &verticalBombPool, &dynamitePool, &colorBombPool,
          &crossBombPool, &icePool, &block1ParticlesPool, &block2ParticlesPool, &block3ParticlesPool,
          &block4ParticlesPool, &block5ParticlesPool, &block6ParticlesPool, &ballParticlesPool, &stoneParticlesPool,
          &collectableParticlesPool, &dynamiteParticlesPool, &colorBombParticlesPool, &iceParticlesPool}) {
        // Unset references are left out, so ResetAll can call each entry without a null check.
        if (ObjectPool* pool = ref->Get()) pools.push_back(pool);
    }
    return pools;
}

void GamePools::ResetAll() {
    for (ObjectPool* pool : AllPools()) pool->Reset();
}

}  // namespace Tessan::Core
