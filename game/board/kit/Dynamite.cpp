/*
 * Clears a rectangle centred on the booster. Resolve reads the reach text itself instead of
 * calling Reach, since it may hold two numbers, and falls back to the plain square when the text
 * is empty or has another count. Neither path checks the grid's edges; AddTile does.
 */
#include "game/board/kit/Dynamite.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "framework/core/Helper.h"
#include "game/board/kit/BoardFx.h"

namespace Tessan::Game::Common {

void Dynamite::RegisterComponent(Engine::ComponentRegistry& registry) { registry.Add<Dynamite>().Base<Booster>(); }

TileList Dynamite::Resolve(GameSceneInfo& scene, int index) {
    TileList hits;
    const TileDef at = scene.level.PositionOf(index);
    int rx = 1;
    int ry = 1;
    bool isSquare = m_StrBoosterParams.empty();
    if (!isSquare) {
        const std::vector<int> reach = Halvern::Helper::String2IntArray(m_StrBoosterParams, "|");
        if (reach.size() == 2) {
            // The first number is the half-width and the second the half-height: "2|1" covers 5
            // columns by 3 rows, 15 cells before filtering.
            rx = reach[0];
            ry = reach[1];
        } else {
            // A reach of one number (or three) names no rectangle: the plain square, with a word.
            LOG_W("Dynamite: reach \"{0}\" is not two numbers \"rx|ry\"; it hits the 3 x 3 square", m_StrBoosterParams);
            isSquare = true;
        }
    }
    if (isSquare) {
        for (int dy = -1; dy <= 1; ++dy) {
            // In a corner of the grid, five of the nine cells fall outside and AddTile skips them,
            // leaving four.
            for (int dx = -1; dx <= 1; ++dx) AddTile(hits, scene, at.x + dx, at.y + dy);
        }
        return hits;
    }
    for (int c = at.x - rx; c <= at.x + rx; ++c) {
        for (int w = at.y - ry; w <= at.y + ry; ++w) AddTile(hits, scene, c, w);
    }
    return hits;
}

void Dynamite::ShowFx(Core::GamePools&, GameSceneInfo& scene, int index) {
    if (m_StrEffParams.empty()) return;
    Core::BoardFx::PlaySound("blockexplore");
    Core::BoardFx::PlayPosEffect(m_StrEffParams, scene.CellPosition(index));
}

}  // namespace Tessan::Game::Common
