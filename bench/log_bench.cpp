#include "engine/base/Log.h"

#include <benchmark/benchmark.h>

// A log line with one subscriber and no echo: the cost every logged frame pays.
static void BM_LogWriteCaptured(benchmark::State& state) {
    Engine::LogSink::SetEcho(false);
    Engine::LogCapture capture;
    int n = 0;
    for (auto _ : state) {
        Engine::LogSink::Write(Engine::LogKind::kInfo, "frame");
        if (++n == 1000) { capture.Clear(); n = 0; }
    }
}
BENCHMARK(BM_LogWriteCaptured);

BENCHMARK_MAIN();
