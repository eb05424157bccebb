#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "framework/core/ERunner.h"
#include "framework/res/AbstractRes.h"
#include "framework/res/ResFactory.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "framework/res/ResLoader.h"
#include "framework/res/ResMgr.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A folder of small built-in text resources, removed when the benchmark ends.
class BuiltInFolder {
public:
    explicit BuiltInFolder(int count) {
        std::string pattern = (std::filesystem::temp_directory_path() / "fenmark-res-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        m_Root = pattern;
        std::filesystem::create_directories(m_Root + "/Items");
        for (int i = 0; i < count; ++i) {
            std::ofstream(m_Root + "/Items/item_" + std::to_string(i) + ".txt") << "item " << i;
            m_Names.push_back("Resources/Items/item_" + std::to_string(i));
        }
        Engine::Resources::SetProvider(std::make_shared<Engine::FolderResourceProvider>(m_Root));
    }
    ~BuiltInFolder() {
        Engine::Resources::SetProvider(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(m_Root, ec);
    }
    [[nodiscard]] const std::vector<std::string>& Names() const { return m_Names; }

private:
    std::string m_Root;
    std::vector<std::string> m_Names;
};

// One loader takes 1,000 small built-in resources asynchronously (8 loads at once, each
// engine request a frame long), then gives them back and the next frame frees them. The
// engine's cache keeps the files after the first round, so what is left is the resource
// core's bookkeeping and the frames it needs. Target: under 20 us per resource.
void BM_AsyncLoadThousandBuiltIns(benchmark::State& state) {
    Engine::LogSink::SetEcho(false);
    Engine::HeadlessDriver driver;
    const int count = static_cast<int>(state.range(0));
    BuiltInFolder folder(count);
    for (auto _ : state) {
        std::unique_ptr<Halvern::ResLoader> loader = Halvern::ResLoader::Allocate("Bench");
        for (const std::string& name : folder.Names()) loader->Add2Load(name);
        bool done = false;
        loader->LoadAsync(Halvern::Run<>([&done] { done = true; }));
        while (!done) driver.Step();
        if (!loader->IsAllResLoadSuccess()) state.SkipWithError("a resource failed to load");
        Halvern::ResLoader::Recycle2Cache(std::move(loader));
        driver.Step();  // the clean-up
    }
    state.SetItemsProcessed(state.iterations() * count);
    // Seconds per resource (shown with its unit prefix, "u" for microseconds).
    state.counters["per_resource"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AsyncLoadThousandBuiltIns)->Arg(1000)->Unit(benchmark::kMillisecond);

// A kind whose load takes one frame and touches no file: what is measured with it is the
// resource core alone (factory, manager, queue, loader, listeners, clean-up).
class FrameRes final : public Halvern::AbstractRes {
public:
    void LoadAsync() override {
        if (CheckLoadAble()) PostLoadTask();
    }
    Engine::Coroutine StartFrameTask(Halvern::Run<> finishCallback) override {
        co_await Engine::WaitForNextFrame();
        SettleLoad(Asset(), "");
        Halvern::ERunner::Run(finishCallback);
    }

protected:
    void OnReleaseRes() override { SetAsset(nullptr); }

private:
    static const std::shared_ptr<const Engine::Asset>& Asset() {
        static const std::shared_ptr<const Engine::Asset> s_Asset = std::make_shared<const Engine::TextAsset>("Frame", "x");
        return s_Asset;
    }
};

void BM_AsyncLoadThousandBookkeeping(benchmark::State& state) {
    Engine::LogSink::SetEcho(false);
    Engine::HeadlessDriver driver;
    const int count = static_cast<int>(state.range(0));
    Halvern::ResFactory::RegisterResCreate("Frame:", [](const std::string& name) {
        auto res = std::make_unique<FrameRes>();
        res->SetName(name);
        return std::unique_ptr<Halvern::IRes>(std::move(res));
    });
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back("Frame:item_" + std::to_string(i));
    for (auto _ : state) {
        std::unique_ptr<Halvern::ResLoader> loader = Halvern::ResLoader::Allocate("Bench");
        for (const std::string& name : names) loader->Add2Load(name);
        bool done = false;
        loader->LoadAsync(Halvern::Run<>([&done] { done = true; }));
        while (!done) driver.Step();
        Halvern::ResLoader::Recycle2Cache(std::move(loader));
        driver.Step();
    }
    Halvern::ResFactory::UnRegisterResCreate("Frame:");
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["per_resource"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AsyncLoadThousandBookkeeping)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same resources through LoadSync: bookkeeping without frames.
void BM_SyncLoadThousandBuiltIns(benchmark::State& state) {
    Engine::LogSink::SetEcho(false);
    Engine::HeadlessDriver driver;
    const int count = static_cast<int>(state.range(0));
    BuiltInFolder folder(count);
    for (auto _ : state) {
        std::unique_ptr<Halvern::ResLoader> loader = Halvern::ResLoader::Allocate("Bench");
        for (const std::string& name : folder.Names()) loader->Add2Load(name);
        loader->LoadSync();
        Halvern::ResLoader::Recycle2Cache(std::move(loader));
        driver.Step();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SyncLoadThousandBuiltIns)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
