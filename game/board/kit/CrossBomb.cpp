/*
 * Joins a row and a column pass into one hit list and shows up to two effects at the same cell.
 * Both passes use the one reach and go through AddTile, so the list has no repeats and the row's
 * objects come first.
 */
#include "game/board/kit/CrossBomb.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/core/Helper.h"
#include "game/board/kit/BoardFx.h"

namespace Tessan::Game::Common {

void CrossBomb::RegisterComponent(Engine::ComponentRegistry& registry) { registry.Add<CrossBomb>().Base<Booster>(); }

TileList CrossBomb::Resolve(GameSceneInfo& scene, int index) {
    TileList hits;
    const Level& level = scene.level;
    const TileDef at = level.PositionOf(index);
    const int reach = Reach();
    for (int c = 0; c < level.width; ++c) {
        if (c >= at.x - reach && c <= at.x + reach) AddTile(hits, scene, c, at.y);
    }
    // This pass meets the bomb's own cell again and AddTile drops it: reach 1 amid ordinary tiles
    // gives 3 + 3 - 1 = 5 objects.
    for (int w = 0; w < level.height; ++w) {
        if (w >= at.y - reach && w <= at.y + reach) AddTile(hits, scene, at.x, w);
    }
    return hits;
}

void CrossBomb::ShowFx(Core::GamePools&, GameSceneInfo& scene, int index) {
    ShowFx(scene, scene.level.PositionOf(index));
}

void CrossBomb::ShowFx(GameSceneInfo& scene, TileDef cell) {
    if (!IsValidTile(scene.level, cell.x, cell.y) || m_StrEffParams.empty()) return;
    Core::BoardFx::PlaySound("blockexplore");
    const Engine::Vector3 position = scene.CellPosition(scene.level.IndexOf(cell.x, cell.y));
    const std::vector<std::string> names = Halvern::Helper::String2ListString(m_StrEffParams, "|");
    // One name without a separator plays one effect; names after the second are ignored.
    if (!names.empty()) Core::BoardFx::PlayPosEffect(names[0], position);
    if (names.size() > 1) Core::BoardFx::PlayPosEffect(names[1], position);
}

}  // namespace Tessan::Game::Common
