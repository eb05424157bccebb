#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/setup/EngineSetup.h"
#include "framework/core/RandomHelper.h"
#include "framework/ui/FrameworkComponents.h"
#include "game/board/InputMgr.h"
#include "game/board/SceneGameCtrller.h"
#include "game/board/kit/Block.h"
#include "game/boot/GameComponents.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using Fenmark::Game::SceneGameCtrller;
using namespace Tessan::Game::Common;

// The shipped board on the headless engine with a 7 x 9 level of random colours.
class BoardBench {
public:
    BoardBench() {
        Engine::LogSink::SetEcho(false);
        Engine::Resources::SetProvider(
            std::make_shared<Engine::FolderResourceProvider>(std::string(FM_SOURCE_DIR) + "/data/Resources"));
        Engine::RegisterAllEngineComponents(Engine::ComponentRegistry::Get());
        Halvern::RegisterFrameworkComponents(Engine::ComponentRegistry::Get());
        Fenmark::Game::RegisterGameComponents(Engine::ComponentRegistry::Get());
        Halvern::RandomHelper::seed = 99;
        Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
        camera->SetTag(Engine::Camera::kMainCameraTag);
        camera->AddComponent<Engine::Camera>()->SetOrthographicSize(9.6f);
        Fenmark::Game::InputMgr::S().Init();
        if (auto tmpl = Engine::Resources::Load<Engine::Template>("Board/Board")) {
            m_Board = Engine::Instantiator::Instantiate(*tmpl)->GetComponent<SceneGameCtrller>();
        }
        Restart();
    }
    ~BoardBench() {
        Fenmark::Game::InputMgr::S().DeInit();
        Engine::Resources::SetProvider(nullptr);
    }
    BoardBench(const BoardBench&) = delete;
    BoardBench& operator=(const BoardBench&) = delete;

    void Restart() {
        Level level;
        level.width = 7;
        level.height = 9;
        level.limit = 1000;
        level.availableColors = {ColorBlockType::ColorBlock1, ColorBlockType::ColorBlock2, ColorBlockType::ColorBlock3,
                                 ColorBlockType::ColorBlock4, ColorBlockType::ColorBlock5};
        level.tiles.assign(63, BlockTile{{}, BlockType::RandomBlock});
        m_Board->StartLevelWith(level);
        m_Driver.Step();
    }
    // The first block, from the given cell on, that has a group.
    Block* GroupStart(int from) const {
        SceneGameCtrller::TileList group;
        for (int i = 0; i < 63; ++i) {
            Engine::GameObject* object = m_Board->sceneInfo()->TileAt((from + i) % 63);
            Block* block = object ? object->GetComponent<Block>() : nullptr;
            group.clear();
            m_Board->GetMatchesBlock(block, group, false);
            if (!group.empty()) return block;
        }
        return nullptr;
    }

    Engine::HeadlessDriver m_Driver;
    SceneGameCtrller* m_Board = nullptr;
};

// One clear as the board does it: the group under the finger, its blocks broken and back in
// their pools, the falls and the refill of their columns, and the booster marks read again.
// Finding a block with a group and running the falls' moves out happen between iterations
// (not timed). Target: under 50 us.
void BM_ClearWithGravityAndRefill(benchmark::State& state) {
    BoardBench bench;
    SceneGameCtrller& board = *bench.m_Board;
    SceneGameCtrller::TileList group;
    int from = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Block* start = bench.GroupStart(from);
        from = (from + 17) % 63;
        if (!start) {
            bench.Restart();
            start = bench.GroupStart(from);
        }
        state.ResumeTiming();
        group.clear();
        board.GetMatchesBlock(start, group, false);
        for (const auto& member : group) {
            Engine::GameObject* object = member.Get();
            board.DestroyTileEntity(object->GetComponent<Block>(), board.sceneInfo()->IndexOf(object));
        }
        board.ApplyGravity();
        board.CheckRelatedBlockCombine();
        state.PauseTiming();
        bench.m_Driver.Step(0.5f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClearWithGravityAndRefill)->Unit(benchmark::kMicrosecond);

// The hint's random group search on a full 7 x 9 board. Target: under 20 us.
void BM_HintSearch(benchmark::State& state) {
    BoardBench bench;
    SceneGameCtrller::TileList found;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.m_Board->FindRandomMatch(found));
    }
}
BENCHMARK(BM_HintSearch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
