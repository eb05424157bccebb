/*
 * Holds what the booster kinds share: their two texts, the reading of the reach, and the filter
 * for hits. A kind's Resolve picks cells and passes them to AddTile, so the rules on what can be
 * hit live in one place.
 */
#include "game/board/kit/Booster.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/core/Helper.h"
#include "game/board/kit/Block.h"

#include <algorithm>

namespace Tessan::Game::Common {

void Booster::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<Booster>()
        .Base<TileEntity>()
        .Field("boosterType", &Booster::type)  // "type" names the component class in a template
        .Field("m_StrBoosterParams", &Booster::m_StrBoosterParams)
        .Field("m_StrEffParams", &Booster::m_StrEffParams);
}

void Booster::SetBoosterConfig(std::string boosterParams, std::string effParams) {
    m_StrBoosterParams = std::move(boosterParams);
    m_StrEffParams = std::move(effParams);
}

TileList Booster::Resolve(GameSceneInfo&, int) { return {}; }

void Booster::ShowFx(Core::GamePools&, GameSceneInfo&, int) {}

void Booster::AddTile(TileList& list, GameSceneInfo& scene, int x, int y) {
    if (!IsValidTile(scene.level, x, y)) return;
    Engine::GameObject* object = scene.TileAt(scene.level.IndexOf(x, y));
    if (!object) return;
    // Areas may name a cell twice, as the row and column of a cross do at their centre; the search
    // keeps one entry.
    if (std::find(list.begin(), list.end(), object) != list.end()) return;
    if (const Block* block = object->GetComponent<Block>()) {
        if (block->type == BlockType::Empty || block->type == BlockType::Collectable) return;
    }
    list.emplace_back(object);
}

// The text is parsed on each call, so a new SetBoosterConfig counts from the next Resolve.
int Booster::Reach() const { return Halvern::Helper::String2Int(m_StrBoosterParams); }

}  // namespace Tessan::Game::Common
