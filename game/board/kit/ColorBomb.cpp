/*
 * Clears one randomly drawn colour and plays a pooled burst. Resolve draws from the level's
 * palette, scans cells in index order up to the reach, and adds its own cell last; ShowFx is
 * independent of which colour was drawn.
 */
#include "game/board/kit/ColorBomb.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/RandomHelper.h"
#include "game/board/kit/AutoKillPooled.h"
#include "game/board/kit/Block.h"
#include "game/board/kit/BoardFx.h"
#include "game/board/kit/GamePools.h"
#include "game/board/kit/ObjectPool.h"

#include <algorithm>

namespace Tessan::Game::Common {
namespace {

constexpr float kBurstSeconds = 2.f;

}  // namespace

void ColorBomb::RegisterComponent(Engine::ComponentRegistry& registry) { registry.Add<ColorBomb>().Base<Booster>(); }

TileList ColorBomb::Resolve(GameSceneInfo& scene, int index) {
    TileList hits;
    const Level& level = scene.level;
    if (level.availableColors.empty()) {
        LOG_W("ColorBomb: the level has no palette; it hits only its own cell");
    } else {
        // The upper bound is the palette size, so the draw must stay below it to be a valid index.
        const int pick = Halvern::RandomHelper::Range(0, static_cast<int>(level.availableColors.size()));
        // The cast below relies on the first five colours having the same numbers in both enums.
        const ColorBlockType colour = level.availableColors[static_cast<std::size_t>(pick)];
        // The sixth palette colour clears the first colour's blocks.
        const BlockType target =
            colour == ColorBlockType::ColorBlock6 ? BlockType::Block1 : static_cast<BlockType>(static_cast<int>(colour));
        // Here the reach counts cells, not a distance: on a grid of 81 cells, 20 scans indices 0
        // to 19 and 100 scans all 81.
        const int scanned = std::clamp(Reach(), 0, level.CellCount());
        for (int i = 0; i < scanned; ++i) {
            Engine::GameObject* object = scene.TileAt(i);
            const Block* block = object ? object->GetComponent<Block>() : nullptr;
            if (!block || block->type != target) continue;
            const TileDef cell = level.PositionOf(i);
            AddTile(hits, scene, cell.x, cell.y);
        }
    }
    const TileDef own = level.PositionOf(index);
    // Added outside the scan, so the bomb is hit even with an empty palette or a reach that stops
    // short of it.
    AddTile(hits, scene, own.x, own.y);
    return hits;
}

void ColorBomb::ShowFx(Core::GamePools& pools, GameSceneInfo& scene, int index) {
    Core::ObjectPool* pool = pools.colorBombParticlesPool.Get();
    Engine::GameObject* burst = pool ? pool->GetObject() : nullptr;
    if (burst) {
        // The pool hands out copies again, so one may already carry the component; its time is set
        // on each use.
        auto* autoKill = Halvern::CustomExtensions::AddMissingComponent<Core::AutoKillPooled>(*burst);
        autoKill->time = kBurstSeconds;
        burst->GetTransform()->SetPosition(scene.CellPosition(index));
        // Play comes after the move, so the particles start at the bomb's cell.
        for (Engine::ParticleSystem* particles : burst->GetComponentsInChildren<Engine::ParticleSystem>()) particles->Play();
    }
    Core::BoardFx::PlaySound("blockexplore");
}

}  // namespace Tessan::Game::Common
