/*
 * Turns a cell index into the objects along one line of the grid, and shows the effect for that
 * cell. Resolve walks the whole row or column and hands the cells within reach to AddTile, which
 * does the filtering. The index form of ShowFx only converts to a cell; the checks are in the cell
 * form.
 */
#include "game/board/kit/Bomb.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/board/kit/BoardFx.h"

namespace Tessan::Game::Common {

void Bomb::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<Bomb>()
        .Base<Booster>()
        .Field("direction", &Bomb::direction)
        .Field("hasMatchingCombo", &Bomb::hasMatchingCombo)
        .Field("hasNonMatchingCombo", &Bomb::hasNonMatchingCombo);
}

TileList Bomb::Resolve(GameSceneInfo& scene, int index) {
    TileList hits;
    const Level& level = scene.level;
    const TileDef at = level.PositionOf(index);
    const int reach = Reach();
    hasMatchingCombo = false;
    hasNonMatchingCombo = false;
    if (direction == Direction::Horizontal) {
        for (int c = 0; c < level.width; ++c) {
            // The loop keeps c on the grid, so the reach is cut at the edges: at.x 1 with reach 2
            // gives columns 0 to 3. Reach 0 leaves the bomb's own cell.
            if (c >= at.x - reach && c <= at.x + reach) AddTile(hits, scene, c, at.y);
        }
    } else if (direction == Direction::Vertical) {
        for (int w = 0; w < level.height; ++w) {
            if (w >= at.y - reach && w <= at.y + reach) AddTile(hits, scene, at.x, w);
        }
    }
    return hits;
}

void Bomb::ShowFx(Core::GamePools&, GameSceneInfo& scene, int index) { ShowFx(scene, scene.level.PositionOf(index)); }

void Bomb::ShowFx(GameSceneInfo& scene, TileDef cell) {
    if (!IsValidTile(scene.level, cell.x, cell.y) || m_StrEffParams.empty()) return;
    Core::BoardFx::PlaySound("blockexplore");
    Core::BoardFx::PlayPosEffect(m_StrEffParams, scene.CellPosition(scene.level.IndexOf(cell.x, cell.y)));
}

}  // namespace Tessan::Game::Common
