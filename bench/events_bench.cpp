#include "framework/core/EventSystem.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

class Counter {
public:
    void OnEvent(int, const Halvern::EventParam& param) { m_Sum += static_cast<int>(param.size()) + 1; }
    int m_Sum = 0;
};

enum class BenchEventID : int { OnClearSuccess = 40 };

}  // namespace

// One send to ten member-function listeners, with and without arguments: the cost a
// frame pays for every board or battle event.
static void BM_SendToTenListeners(benchmark::State& state) {
    Halvern::EventSystem bus;
    std::array<Counter, 10> counters;
    for (Counter& c : counters) bus.Register(BenchEventID::OnClearSuccess, Halvern::OnEvent(&c, &Counter::OnEvent));
    const Halvern::EventParam param{Engine::Value(5), Engine::Value(true)};
    const bool withArgs = state.range(0) != 0;
    for (auto _ : state) {
        bool sent = withArgs ? bus.Send(BenchEventID::OnClearSuccess, param) : bus.Send(BenchEventID::OnClearSuccess);
        benchmark::DoNotOptimize(sent);
    }
    benchmark::DoNotOptimize(counters[9].m_Sum);
}
BENCHMARK(BM_SendToTenListeners)->Arg(0)->Arg(1);

BENCHMARK_MAIN();
