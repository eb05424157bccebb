// The board controller's hints after idle seconds, the reshuffle of a board without moves,
// and the guide's questions (where is a group, where is a booster).
#include "game/board/SceneGameCtrller.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/EventSystem.h"
#include "framework/core/RandomHelper.h"
#include "framework/core/Timer.h"
#include "framework/ui/FloatMessage.h"
#include "game/board/kit/Block.h"
#include "game/board/kit/BoardFx.h"
#include "game/board/kit/Booster.h"
#include "game/core/EventID.h"

#include <algorithm>

namespace Fenmark::Game {

using namespace Tessan::Game::Common;

namespace {

// Cells are drawn with repetition, so this bound is what ends the search on a board where no probe
// finds a usable group.
constexpr int kMaxProbes = 99;

}  // namespace

void SceneGameCtrller::Update() {
    // No level, no hint: the board is empty until a level starts.
    if (!m_GameStarted || m_SuggestedMatch) return;
    // The clock stands still while m_SuggestedMatch is set, so idle time is counted only with no
    // group lit.
    m_AccTime += Engine::Time::GetDeltaTime();
    if (m_AccTime < timeBetweenMatchSuggestions) return;
    // Reset before the search, so a failed one is not repeated next frame. The reshuffle it starts
    // waits 2 s and then 0.3 s, well within the next 5 s.
    m_AccTime = 0.f;
    HighlightRandomMatch();
}

bool SceneGameCtrller::FindRandomMatch(TileList& list) {
    list.clear();
    std::vector<int> occupied;
    for (int i = 0; i < m_Level.CellCount(); ++i) {
        if (TileAt(i)) occupied.push_back(i);
    }
    if (occupied.empty()) return false;  // nothing to probe: no group
    const int count = static_cast<int>(occupied.size());
    for (int probe = 0; probe < kMaxProbes; ++probe) {
        const int index = occupied[static_cast<std::size_t>(Halvern::RandomHelper::Range(0, count))];
        Engine::GameObject* object = TileAt(index);
        Block* block = object->GetComponent<Block>();
        if (!IsColorBlock(block)) continue;
        // A lone block leaves list empty, and any_of over an empty list is false, so the probe
        // fails without a separate size check.
        GetMatchesBlock(block, list, false);
        // Only a group the player can start a touch on counts: one member at least is not iced.
        const bool isTouchable =
            std::any_of(list.begin(), list.end(), [this](const auto& member) { return !HasCover(IndexOf(member.Get())); });
        if (isTouchable) return true;
        // The next probe fills the same list, so a fully iced group has to go first. It also keeps
        // the promise of an empty list on failure.
        list.clear();
    }
    return false;
}

void SceneGameCtrller::HighlightRandomMatch() {
    if (m_SuggestedMatch) return;
    if (FindRandomMatch(m_SuggestedMatchBlocks)) {
        SendTrigger(m_SuggestedMatchBlocks, "SuggestedMatch");
        m_SuggestedMatch = true;
        return;
    }
    Halvern::FloatMessage::S().ShowMsg(kNoMatchesText);
    RegenerateLevel();
}

void SceneGameCtrller::RegenerateLevel() { StartCoroutine(RegenerateTask()); }

Engine::Coroutine SceneGameCtrller::RegenerateTask() {
    BusyMark busy(m_Busy);
    co_await Engine::WaitForSeconds(kRegenerateDelay);
    const Engine::Vector3 anchor = m_LevelLocation ? m_LevelLocation->GetPosition() : Engine::Vector3{};
    Tessan::Core::BoardFx::PlayPosEffect("Vortex", anchor);
    ReorderBlockEntities();
}

// A slot's index is its cell, so shuffling the list already reassigns the tiles; the loop then
// brings draw order and position into line. Ice covers live in m_Blockers and stay on their cells.
void SceneGameCtrller::ReorderBlockEntities() {
    if (!m_SceneInfo) return;
    m_TouchLock = true;
    DropLitGroup();
    TileList& grid = m_SceneInfo->tileEntities;
    Halvern::CustomExtensions::ShuffleList(grid);
    for (int i = 0; i < static_cast<int>(grid.size()); ++i) {
        Engine::GameObject* object = grid[static_cast<std::size_t>(i)].Get();
        if (!object) continue;
        // The row may have changed, and the draw order depends on it: with height 9, row 0 gets 14
        // and row 8 gets 6.
        SetSortingOrder(object, SortingOrderOfRow(m_Level.PositionOf(i).y));
        MoveTo(object, m_SceneInfo->CellPosition(i), kReshuffleMoveSeconds, false);
    }
    StartCoroutine(ReorderTask());
}

Engine::Coroutine SceneGameCtrller::ReorderTask() {
    BusyMark busy(m_Busy);
    // The moves take 0.2 s, so after 0.3 s the tiles are in place before the settle pass starts.
    co_await Engine::WaitForSeconds(kReshuffleSettleDelay);
    DoAfterReorder();
}

// Ends what ReorderBlockEntities began. Empty slots were shuffled along with the tiles, so gaps
// can sit anywhere and the grid has to settle again.
void SceneGameCtrller::DoAfterReorder() {
    if (m_Level.limitType == LimitType::Moves) SpendMove();
    ApplyGravityAsync();
    m_TouchLock = false;
}

void SceneGameCtrller::GuideRandomMatch() {
    // A local list keeps the question apart from the hint: m_SuggestedMatchBlocks and
    // m_SuggestedMatch do not change.
    TileList group;
    if (!FindRandomMatch(group)) return;
    Halvern::EventSystem::S().Send(EventID::OnSuggestedMatch,
                                   Halvern::EventParam{group.front()->GetTransform()->GetPosition()});
}

void SceneGameCtrller::GuideBooster() {
    Engine::Ref<SceneGameCtrller> self(this);
    // The id is known only once Post2Really has returned, yet the callback needs it to cancel its
    // own timer, so both share it through the pointer.
    auto timerId = std::make_shared<int>(0);
    *timerId = Halvern::Timer::S()->Post2Really(
        [self, timerId](int) {
            SceneGameCtrller* board = self.Get();
            if (board) {
                for (int i = 0; i < board->m_Level.CellCount(); ++i) {
                    Engine::GameObject* object = board->TileAt(i);
                    if (!object || !object->GetComponent<Booster>()) continue;
                    Halvern::EventSystem::S().Send(EventID::OnSuggestedBooster,
                                                   Halvern::EventParam{object->GetTransform()->GetPosition()});
                    // Only the first booster in cell order is announced; without one, no event is
                    // sent.
                    break;
                }
            }
            // Outside the board check, so the timer is cancelled even when the board is gone by
            // then.
            if (Halvern::Timer* timer = Halvern::Timer::S()) timer->Cancel(*timerId);
        },
        kGuideBoosterDelay);
}

}  // namespace Fenmark::Game
