#include "engine/backend/headless/HeadlessDriver.h"
#include "framework/core/MainThreadHandler.h"
#include "framework/core/Timer.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A frame with 10,000 pending timers of which one fires: each firing posts the next one
// a full round later, so the heap stays at 10,000 and every post reuses a pooled item.
void BM_TimerFrameWithTenThousandPending(benchmark::State& state) {
    constexpr int kPending = 10000;
    Engine::HeadlessDriver driver;
    Halvern::Timer* timer = Halvern::Timer::S();
    Halvern::Run<int> repost;
    repost = Halvern::Run<int>([timer, &repost](int) { timer->Post2Really(repost, kPending * kFrame); });
    for (int i = 0; i < kPending; ++i) timer->Post2Really(repost, (static_cast<float>(i) + 0.5f) * kFrame);
    for (auto _ : state) driver.Step(kFrame);
    state.counters["pending"] = static_cast<double>(timer->PendingCount());
}
BENCHMARK(BM_TimerFrameWithTenThousandPending);

// 100,000 actions posted from a worker thread while the main thread drains them frame by frame.
void BM_HundredThousandActionsFromAWorker(benchmark::State& state) {
    constexpr int kActions = 100000;
    Engine::HeadlessDriver driver;
    Halvern::MainThreadHandler* handler = Halvern::MainThreadHandler::S();
    for (auto _ : state) {
        int ran = 0;
        std::thread worker([handler, &ran] {
            for (int i = 0; i < kActions; ++i) handler->PostAction([&ran] { ++ran; });
        });
        while (ran < kActions) driver.Step(kFrame);
        worker.join();
    }
    state.SetItemsProcessed(state.iterations() * kActions);
}
BENCHMARK(BM_HundredThousandActionsFromAWorker)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
