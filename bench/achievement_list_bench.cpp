// The achievement list of a player with 200 achievement lines (one level each, every other
// one claimable): the game booted headless over the built package to its home screen, the
// list open. Timed: one frame of the list scrolled by the mouse wheel, up and down in turn
// (target: under 1 ms a frame).
#include "bench/HeroHomeWorld.h"
#include "engine/backend/headless/HeadlessInput.h"
#include "engine/base/Value.h"
#include "framework/core/EventSystem.h"
#include "framework/data/TDTable.h"
#include "framework/ui/UIMgr.h"
#include "game/core/Enum_TaskType.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"
#include "game/meta/AchievementPanel.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDAchievementConfigTable.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace Fenmark::Game;

constexpr int kHeroes = 15;
constexpr int kLines = 200;
constexpr const char* kList = "AchievementPanel/Content/List/Viewport/Content";

AchievementPanel* Panel() {
    Halvern::UIMgr* ui = Halvern::UIMgr::Find();
    return ui ? dynamic_cast<AchievementPanel*>(ui->FindPanel(UIID::AchievementPanel)) : nullptr;
}

// Lines 1-200 of one level each; the odd ones count monster kills (goal 1), the even ones
// coins (goal 1000).
std::string AchievementTable() {
    std::string text =
        "Achievements\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n"
        "int\tint\tint\tint\tstring\tstring\tint\tint\tstring\tint\tstring\tstring\tstring\tint\tint\tstring\n"
        "Id\tSubId\tType\tLv\tHandler\tSubType\tParam\tQuestGoal\tReward\tAchivExp\tIcon\tTitle\tDes\tOpen\tOrder\tServerId\n";
    for (int id = 1; id <= kLines; ++id) {
        const bool kills = id % 2 == 1;
        text += std::to_string(id) + "\t" + std::to_string(id) + "\t1\t1\t" + (kills ? "CheckHitMonster" : "CheckGetCoin") +
                "\tNone\t0\t" + (kills ? "1" : "1000") + "\t103=100|104=5\t5\tachiv_fight\tachiv_title_101\t" +
                "achiv_des_101\t1\t" + std::to_string(id) + "\tb" + std::to_string(id) + "\n";
    }
    return text;
}

void BM_AchievementListOf200Scrolled(benchmark::State& state) {
    static Fenmark::Bench::HeroHomeWorld world("achievement_list_bench", kHeroes);  // one boot for the whole run
    const std::string table = AchievementTable();
    const Halvern::TableBytes bytes(table.begin(), table.end());
    if (!TDAchievementConfigTable::Parse(&bytes)) world.Fail("the bench's achievement table does not parse");
    GameData* data = PlayerInfoMgr::data();
    data->achieveDatas = AchievementDatas();
    data->achieveDatas.InitDatas();
    data->achieveDatas.StartAchievs();
    Halvern::EventSystem::S().Send(EventID::OnTaskTrigger, {Engine::Value(Enum_TaskType::CheckHitMonster), Engine::Value(1)});
    Halvern::UIMgr::Find()->OpenPanel(UIID::AchievementPanel);
    for (int i = 0; i < 200 && !(Panel() && Panel()->items().size() == kLines); ++i) world.driver.Step();
    if (!Panel() || Panel()->items().size() != kLines) world.Fail("the list was not built");
    world.driver.StepFrames(30);
    Engine::Vector2 centre;
    if (!Engine::HeadlessInput::TryGetScreenCentre(kList, centre)) world.Fail("the list is not on screen");
    Engine::HeadlessInput input(world.driver);
    int frame = 0;
    for (auto _ : state) {
        // 60 frames down the list, 60 back up.
        input.Scroll(centre, {0.f, (frame / 60) % 2 == 0 ? -3.f : 3.f});
        ++frame;
    }
    state.counters["lines"] = static_cast<double>(Panel()->items().size());
}
BENCHMARK(BM_AchievementListOf200Scrolled)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
