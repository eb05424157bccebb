#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// One tween step over many running tweens: local moves on their own objects with
// an eased curve, looping back and forth so none finishes while it is measured.
// Target: under 1 ms for 10,000 tweens.
void BM_StepRunningMoves(benchmark::State& state) {
    Engine::LogSink::SetEcho(false);
    Engine::HeadlessDriver driver;
    const int count = static_cast<int>(state.range(0));
    Engine::GameObject* parent = nullptr;
    for (int i = 0; i < count; ++i) {
        if (i % 100 == 0) parent = Engine::GameObject::Create("Group");
        Engine::Transform* t = Engine::GameObject::Create("Item", parent->GetTransform())->GetTransform();
        Engine::TransformTweens::LocalMove(t, {10.f, 5.f, 0.f}, 2.f)
            .SetEase(Engine::Ease::kInOutSine)
            .SetLoops(-1, Engine::LoopType::kYoyo);
    }
    driver.Step();  // first steps read the start values
    Engine::TweenManager& tweens = Engine::TweenManager::Get();
    for (auto _ : state) tweens.Step(1.f / 60.f, 1.f / 60.f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_StepRunningMoves)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same number of value tweens driven through getters and setters.
void BM_StepRunningValues(benchmark::State& state) {
    Engine::LogSink::SetEcho(false);
    Engine::HeadlessDriver driver;
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<size_t>(count));
    for (float& v : values) {
        Engine::Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.f, 2.f).SetLoops(-1);
    }
    driver.Step();
    Engine::TweenManager& tweens = Engine::TweenManager::Get();
    for (auto _ : state) tweens.Step(1.f / 60.f, 1.f / 60.f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_StepRunningValues)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
