// The hero info panel and the reward popup of a booted game (headless, over the built
// package and the shipped tables, at its home screen). Timed: the hero info panel opened for
// a hero from the panel registry until it is open with its model drawn into the render
// camera's texture (target: under 10 ms), and a reward popup of 12 entries opened until its
// rows and cells are made (target: under 3 ms). The closes are left out.
#include "bench/HeroHomeWorld.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "framework/ui/UIMgr.h"
#include "game/core/UIID.h"
#include "game/meta/FriendsInfoPanel.h"
#include "game/meta/FriendsInfoPanel_InfoCtrller.h"
#include "game/meta/GetRewardPanel.h"
#include "game/save/FriendsSaveDatas.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

using namespace Fenmark::Game;

Halvern::AbstractPanel* FindPanel(UIID id) {
    Halvern::UIMgr* ui = Halvern::UIMgr::Find();
    return ui ? ui->FindPanel(id) : nullptr;
}

// The game booted to its home screen over the package, in a data folder of its own, with the
// first shipped hero owned.
class HeroWorld {
    Fenmark::Bench::HeroHomeWorld m_Home{"hero_screens_bench", 0};  // the shipped heroes

public:
    Engine::HeadlessDriver& driver = m_Home.driver;

    HeroWorld() { PlayerInfoMgr::data()->friendsDatas.AddNewFriend(1); }

    // Opens the panel and steps frames until it is up; false when it never came.
    bool OpenUntil(UIID id, const Halvern::EventParam& args, const std::function<bool()>& isReady, int& frames) {
        Halvern::UIMgr::Find()->OpenTopPanel(id, nullptr, args);
        frames = 0;
        while (!isReady() && frames < 60) {
            driver.Step();
            ++frames;
        }
        return isReady();
    }
    void Close(UIID id) {
        Halvern::UIMgr::Find()->ClosePanelAsUIID(id);
        driver.StepFrames(20);  // the hide animation and the destroy
    }

};

HeroWorld& World() {
    static HeroWorld world;  // one boot for the whole run
    return world;
}

void BM_HeroInfoPanelOpened(benchmark::State& state) {
    HeroWorld& world = World();
    const auto isReady = [] {
        auto* panel = dynamic_cast<FriendsInfoPanel*>(FindPanel(UIID::FriendsInfoPanel));
        return panel && panel->hasOpen() && panel->infoCtrller()->model().instance() != nullptr;
    };
    int frames = 0;
    for (auto _ : state) {
        if (!world.OpenUntil(UIID::FriendsInfoPanel, {Engine::Value(1)}, isReady, frames)) {
            state.SkipWithError("the hero info panel did not open");
            break;
        }
        state.PauseTiming();
        world.Close(UIID::FriendsInfoPanel);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_HeroInfoPanelOpened)->Unit(benchmark::kMillisecond);

void BM_RewardPopupOf12Opened(benchmark::State& state) {
    HeroWorld& world = World();
    GetRewardList list;
    for (int i = 0; i < 12; ++i) list.emplace_back(101 + i % 10, 10 * (i + 1), Define::GetRewardDefine::REWARD_PROP);
    const auto isReady = [] {
        auto* panel = dynamic_cast<GetRewardPanel*>(FindPanel(UIID::GetRewardPanel));
        return panel && panel->hasOpen() && panel->rewardRoot()->GetChildCount() == 4;
    };
    int frames = 0;
    for (auto _ : state) {
        if (!world.OpenUntil(UIID::GetRewardPanel, {Engine::Value::Box(list)}, isReady, frames)) {
            state.SkipWithError("the reward popup did not open");
            break;
        }
        state.PauseTiming();
        world.Close(UIID::GetRewardPanel);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_RewardPopupOf12Opened)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
