/*
 * Tests the goals of a level against its running tallies and puts them into words. The tests ask
 * for "at least", so a tally past its target still counts, and a type without a tally counts as
 * zero.
 */
#include "game/board/kit/Level.h"

#include "engine/base/Format.h"
#include "game/board/kit/GameState.h"

namespace Tessan::Game::Common {
namespace {

template <class M, class K>
int TallyOf(const M& map, K key) {
    auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
}

}  // namespace

// Both records derive from LevelTile, so the result refers to the base part inside the entry and
// is valid only while the entry keeps that record.
const LevelTile& AsLevelTile(const LevelTileEntry& entry) {
    return std::visit([](const auto& tile) -> const LevelTile& { return tile; }, entry);
}

bool ReachScoreGoal::IsComplete(const GameState& state) const { return state.score >= score; }
std::string ReachScoreGoal::ToString() const { return Engine::Format("Reach {0} points", score); }

bool CollectBlockGoal::IsComplete(const GameState& state) const {
    return TallyOf(state.collectedBlocks, blockType) >= amount;
}
std::string CollectBlockGoal::ToString() const { return Engine::Format("Collect {0} {1}", amount, blockType); }

bool CollectBlockerGoal::IsComplete(const GameState& state) const {
    return TallyOf(state.collectedBlockers, blockerType) >= amount;
}
std::string CollectBlockerGoal::ToString() const { return Engine::Format("Break {0} {1}", amount, blockerType); }

// The count to reach comes from the state's monster row; levelMonsterCount feeds only the text.
bool BattleGoal::IsComplete(const GameState& state) const { return state.CheckAllMonsterDefeat(); }
std::string BattleGoal::ToString() const { return Engine::Format("Defeat {0} monsters", levelMonsterCount); }

int Level::NeededCollectables() const {
    int needed = 0;
    for (const GoalEntry& goal : goals) {
        const auto* collect = std::get_if<CollectBlockGoal>(&goal);
        if (collect && collect->blockType == BlockType::Collectable) needed += collect->amount;
    }
    return needed;
}

}  // namespace Tessan::Game::Common
