// The level map and the level entry panel, headless over the shipped content: the chapter
// strip of a 10-chapter map built (the controller enabled: buttons set up, listeners, the
// focus), a 15-level chapter map opened (instantiated and set up with its buttons, stars and
// path), and the entry panel filled for a chapter level (monsters and rewards made anew).
// Targets: strip and chapter each under 15 ms, the entry panel under 2 ms (Release).

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/LayeredResourceProvider.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/setup/EngineSetup.h"
#include "framework/core/Log.h"
#include "framework/data/FileMgr.h"
#include "framework/data/TableReadThreadWork.h"
#include "framework/ui/FrameworkComponents.h"
#include "game/boot/ChapterMapCtrller.h"
#include "game/boot/GameComponents.h"
#include "game/boot/LevelButtonCtrller.h"
#include "game/boot/SceneLevelMapCtrller.h"
#include "game/meta/EnterLevelPanel.h"
#include "game/tables/TDLevelConfigTable.h"
#include "game/tables/TDModelConfigTable.h"
#include "game/tables/TDMonsterConfigTable.h"
#include "game/tables/TDPropConfigTable.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The shipped resources with the level-map and meta bundle sources over them, the game's
// components and the tables the screens read.
struct MapWorld {
    // Each benchmark builds its own world, and Google Benchmark may call a benchmark function
    // several times while it settles the iteration count, so this set-up can run repeatedly in one
    // process. It stays outside the timed loops.
    MapWorld() {
        Engine::LogSink::SetEcho(false);
        Halvern::Log::SetLevel(Halvern::LogLevel::Error);
        // The layers are listed from the top down, the two bundle folders before the shipped
        // resources. FM_SOURCE_DIR must be a string literal, since it is joined to each path at
        // compile time.
        Engine::Resources::SetProvider(std::make_shared<Engine::LayeredResourceProvider>(
            std::vector<std::shared_ptr<const Engine::ResourceProvider>>{
                std::make_shared<Engine::FolderResourceProvider>(FM_SOURCE_DIR "/data/bundles/ui/levelmap"),
                std::make_shared<Engine::FolderResourceProvider>(FM_SOURCE_DIR "/data/bundles/ui/meta"),
                std::make_shared<Engine::FolderResourceProvider>(FM_SOURCE_DIR "/data/Resources")}));
        Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Get();
        Engine::RegisterAllEngineComponents(registry);
        Halvern::RegisterFrameworkComponents(registry);
        Fenmark::Game::RegisterGameComponents(registry);
        // The search path comes before the table reads, which name a table and give no folder.
        Halvern::FileMgr::S().AddSearchPath(FM_SOURCE_DIR "/data/assets");
        ReadTable<Fenmark::Game::TDLevelConfigTable>();
        ReadTable<Fenmark::Game::TDMonsterConfigTable>();
        ReadTable<Fenmark::Game::TDModelConfigTable>();
        ReadTable<Fenmark::Game::TDPropConfigTable>();
    }
    // The provider is global and would outlive this world, so it is cleared here. The body runs
    // before the members are destroyed, so the driver still exists at this point.
    ~MapWorld() { Engine::Resources::SetProvider(nullptr); }

    // The table type supplies both the parse callback and the name. The result is dropped, so a
    // failed read does not stop the benchmark here.
    template <class Table>
    static void ReadTable() {
        (void)Halvern::TableReadThreadWork::ReadSync(Table::metaData().onParse, Table::kTableName);
    }

    // As a member it is constructed before the constructor body runs, so the driver exists before
    // the provider is set and the components are registered.
    Engine::HeadlessDriver driver;
};

// A strip of `chapters` chapter buttons as the level-map scene lays them out.
std::string StripText(int chapters) {
    // Needs at least one chapter: the text after the buttons starts with a comma, which would open
    // the child list if there were none.
    std::string buttons;
    for (int c = 1; c <= chapters; ++c) {
        const std::string path = "Strip/ChapterBtn" + std::to_string(c);
        if (c > 1) buttons += ",";
        // Buttons sit 480 apart and are 420 wide: chapter 1 is at x 0, chapter 2 at 480, chapter
        // 10 at 4320. References are written as a path below the root, a colon and a component
        // type, so the path must match the names given here. All buttons share one arrow, and only
        // chapter 1 is marked leftmost.
        buttons += R"({"name":"ChapterBtn)" + std::to_string(c) + R"(","layer":5,"rect":{"anchorMin":[0,0.5],"anchorMax":[0,0.5],"pos":[)" +
                   std::to_string((c - 1) * 480) + R"(,0],"size":[420,760]},"components":[{"type":"ChapterButtonCtrller","chapterId":)" +
                   std::to_string(c) + R"(,"isLeftestChap":)" + (c == 1 ? "true" : "false") + R"(,"imgChapter":{"ref":")" + path +
                   R"(/Button:Image"},"areaCtrller":{"ref":")" + path + R"(/Area:ChapterAreaCtrller"},"trsArrow":{"ref":"Strip/Arrow:Transform"}}],)" +
                   R"("children":[{"name":"Area","layer":5,"rect":{"size":[400,600]},"components":[{"type":"ChapterAreaCtrller"}],)" +
                   R"("children":[{"name":"Art","layer":5,"components":[{"type":"Image","sprite":"backgrounds/chapter_1"}]}]},)" +
                   R"({"name":"Button","layer":5,"rect":{"size":[360,120]},"components":[{"type":"Image","sprite":"ui/common_btn1"},{"type":"Button"}],)" +
                   R"("children":[{"name":"Label","layer":5,"components":[{"type":"Text","text":"Chapter"}]}]}]})";
    }
    // The strip is 4800 wide whatever the count, which is ten steps of 480. The controller finds
    // the strip and the map root by reference, so renaming either object means changing its
    // reference too.
    return R"({"name":"Map","layer":5,"components":[{"type":"Canvas"}],"children":[)"
           R"({"name":"Strip","layer":5,"rect":{"size":[4800,800]},"children":[)" + buttons +
           R"(,{"name":"Arrow","layer":5}]},)"
           R"({"name":"MapRoot","layer":5},)"
           R"({"name":"Ctrl","components":[{"type":"SceneLevelMapCtrller","trsMapRoot":{"ref":"MapRoot:Transform"},)"
           R"("trsChapterRoot":{"ref":"Strip:Transform"},"sprYellowStar":"ui/star_on","sprGreyStar":"ui/star_off",)"
           R"("sprLevelBtnCurrent":"ui/level_node_boss","sprLevelBtnPassed":"ui/level_node","sprChapterCurrent":"ui/btn_orange",)"
           R"("sprChapterPassed":"ui/common_btn1","sprChapterLocked":"ui/common_btn7"}]}]})";
}

void BM_TenChapterStripBuilt(benchmark::State& state) {
    // Declared first so that it is destroyed last, after the template and the problem list.
    MapWorld world;
    std::vector<Engine::TemplateProblem> problems;
    const auto tmpl = Engine::Template::Parse("bench/Strip", StripText(10), problems);
    if (!tmpl) {
        state.SkipWithError("strip template");
        return;
    }
    Engine::GameObject* map = Engine::Instantiate(*tmpl);
    // One frame runs before timing, so work left for the first frame is not measured.
    world.driver.Step();
    auto* ctrller = map->GetComponentInChildren<Fenmark::Game::SceneLevelMapCtrller>();
    // No frame is stepped in the loop: a sample holds one teardown plus one rebuild, and only what
    // the two calls do directly.
    for (auto _ : state) {
        ctrller->SetEnabled(false);  // torn down
        ctrller->SetEnabled(true);   // built again from the progress
    }
    state.counters["chapters"] = static_cast<double>(ctrller->chapterBtns().size());
}
BENCHMARK(BM_TenChapterStripBuilt)->Unit(benchmark::kMillisecond);

void BM_FifteenLevelChapterOpened(benchmark::State& state) {
    MapWorld world;
    // Loaded through the provider that the world has just set, so the world must come first.
    const auto chapter = Engine::Resources::Load<Engine::Template>("Chapter1");
    std::vector<Engine::TemplateProblem> problems;
    // Three chapters are enough here, because the strip only supplies the controller that Init
    // takes.
    const auto strip = Engine::Template::Parse("bench/Strip", StripText(3), problems);
    if (!chapter || !strip) {
        state.SkipWithError("chapter template");
        return;
    }
    Engine::GameObject* map = Engine::Instantiate(*strip);
    world.driver.Step();
    auto* ctrller = map->GetComponentInChildren<Fenmark::Game::SceneLevelMapCtrller>();
    for (auto _ : state) {
        Engine::GameObject* go = Engine::Instantiate(*chapter, map->GetTransform());
        go->GetComponent<Fenmark::Game::ChapterMapCtrller>()->Init(ctrller, 1);
        // Counting and removal are left out of the time. The step lets the destroyed chapter go
        // before the next one is made; otherwise old chapters would pile up under the map.
        state.PauseTiming();
        state.counters["levels"] = static_cast<double>(go->GetComponentsInChildren<Fenmark::Game::LevelButtonCtrller>(true).size());
        Engine::Object::Destroy(go);
        world.driver.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FifteenLevelChapterOpened)->Unit(benchmark::kMillisecond);

void BM_EntryPanelFilled(benchmark::State& state) {
    MapWorld world;
    const auto tmpl = Engine::Resources::Load<Engine::Template>("EnterLevelPanel");
    if (!tmpl) {
        state.SkipWithError("panel template");
        return;
    }
    Engine::GameObject* go = Engine::Instantiate(*tmpl);
    world.driver.Step();
    auto* panel = go->GetComponent<Fenmark::Game::EnterLevelPanel>();
    static_cast<Halvern::AbstractPanel*>(panel)->OnPanelOpen(true, Halvern::EventParam{Engine::Value(15)});  // the chapter's boss level: five monsters, five rewards
    // The opening and its first frame are finished before timing, so the loop measures refills of
    // a panel that is already open.
    world.driver.Step();
    for (auto _ : state) {
        panel->UpdateUI();
        state.PauseTiming();
        world.driver.Step();  // the replaced cells go at the end of the frame
        state.ResumeTiming();
    }
    // Rewards and monsters are added together, so five of each would show as 10.
    state.counters["cells"] = static_cast<double>(panel->rewardItems().size() + panel->bossItems().size());
}
// Reported in microseconds, so the 2 ms target reads as 2000.
BENCHMARK(BM_EntryPanelFilled)->Unit(benchmark::kMicrosecond);

}  // namespace

// Supplies the main function, which reads the benchmark flags and runs the benchmarks registered
// above.
BENCHMARK_MAIN();
