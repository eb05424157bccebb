#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Format.h"

namespace {

// A label text filled every frame: a name and a count.
void BM_FormatTwoArguments(benchmark::State& state) {
    std::string name = "Hero";
    int count = 0;
    for (auto _ : state) {
        std::string text = Engine::Format("{0} Lv.{1:D2}", name, ++count & 63);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FormatTwoArguments);

void BM_FormatFloatTwoDecimals(benchmark::State& state) {
    float rate = 1.5f;
    for (auto _ : state) {
        std::string text = Engine::Format("damage x{0:N2} ({1})", rate, 3);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FormatFloatTwoDecimals);

struct Listener {
    int sum = 0;
    void OnValue(int v) { sum += v; }
};

// One call of an event with ten member listeners, as a frame event with its subscribers.
void BM_EventInvokeTenListeners(benchmark::State& state) {
    Listener listeners[10];
    Engine::Event<int> event;
    for (Listener& l : listeners) event.Add(&l, &Listener::OnValue);
    for (auto _ : state) {
        event(1);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(listeners[9].sum);
}
BENCHMARK(BM_EventInvokeTenListeners);

}  // namespace

BENCHMARK_MAIN();
