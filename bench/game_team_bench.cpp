// The fight-team screen of a player who owns 50 heroes (a hero table of 50 rows built from the
// shipped first hero, elements in turn, every hero granted): the game booted headless over the
// built package to its home screen, then, timed, the screen opened from the panel registry and
// every frame until its five slots and its Wood cards are made, and each other element chosen
// once (so every hero's card is filled). The close is left out. Target: under 10 ms in all.
#include "engine/assets/ComponentRegistry.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/package/ApplicationPackage.h"
#include "engine/package/PackageResourceProvider.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/setup/EngineSetup.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/data/FileMgr.h"
#include "framework/ui/FrameworkComponents.h"
#include "framework/ui/UIMgr.h"
#include "game/boot/GameComponents.h"
#include "game/boot/GameScenes.h"
#include "game/boot/GameplayMgr.h"
#include "game/boot/LogoPanel.h"
#include "game/core/EventID.h"
#include "game/core/GameEnums.h"
#include "game/core/UIID.h"
#include "game/meta/ChooseFriendsPanel.h"
#include "game/meta/ViewChooseFriendGroup.h"
#include "game/meta/ViewFightFriendItemGroup.h"
#include "game/save/FriendsSaveDatas.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"

#include "bench/HeroHomeWorld.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Fenmark::Game;

constexpr int kHeroes = 50;

ChooseFriendsPanel* Panel() {
    Halvern::UIMgr* ui = Halvern::UIMgr::Find();
    return ui ? dynamic_cast<ChooseFriendsPanel*>(ui->FindPanel(UIID::ChooseFriendsPanel)) : nullptr;
}

bool IsBuilt() {
    const ChooseFriendsPanel* panel = Panel();
    return panel && panel->hasOpen() && panel->fightFriendGroup()->items().size() == 5 &&
           panel->chooseFriendGroup()->items().size() == panel->chooseFriendGroup()->sortedIds().size();
}

void BM_TeamScreenWith50Heroes(benchmark::State& state) {
    static Fenmark::Bench::HeroHomeWorld world("game_team_bench", kHeroes);  // one boot for the whole run
    int frames = 0;
    for (auto _ : state) {
        Halvern::UIMgr::Find()->OpenPanel(UIID::ChooseFriendsPanel);
        int built = 0;
        while (!IsBuilt() && built < 200) {
            world.driver.Step();
            ++built;
        }
        if (!IsBuilt()) {
            state.SkipWithError("the team screen was not built");
            break;
        }
        for (Enum_FriendType type : {Enum_FriendType::Light, Enum_FriendType::Water, Enum_FriendType::Dark,
                                     Enum_FriendType::Fire}) {
            Halvern::EventSystem::S().Send(EventID::OnRefreshFriends, {Engine::Value(type)});
            world.driver.Step();
            ++built;
        }
        frames = built;
        state.PauseTiming();
        Halvern::UIMgr::Find()->ClosePanelAsUIID(UIID::ChooseFriendsPanel);
        world.driver.StepFrames(3);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_TeamScreenWith50Heroes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
