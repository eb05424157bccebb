#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>

namespace {

// The cheapest thing a frame can run: an update that does nothing.
class EmptyUpdate : public Engine::Behaviour {
protected:
    void Update() override {}
};

// One frame over many active behaviours with empty updates, spread over 100
// objects per parent so hierarchy walks are not what is measured. Target: under
// 0.5 ms for 10,000 behaviours.
void BM_FrameOverEmptyUpdates(benchmark::State& state) {
    Engine::LogSink::SetEcho(false);
    Engine::HeadlessDriver driver;
    const int count = static_cast<int>(state.range(0));
    Engine::GameObject* parent = nullptr;
    for (int i = 0; i < count; ++i) {
        if (i % 100 == 0) parent = Engine::GameObject::Create("Group");
        Engine::GameObject::Create("Item", parent->GetTransform())->AddComponent<EmptyUpdate>();
    }
    driver.Step();  // starts them all
    for (auto _ : state) driver.Step();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOverEmptyUpdates)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Creating and destroying an object with one behaviour each frame, the pooled-effect pattern.
void BM_CreateAndDestroyPerFrame(benchmark::State& state) {
    Engine::LogSink::SetEcho(false);
    Engine::HeadlessDriver driver;
    for (auto _ : state) {
        Engine::GameObject* go = Engine::GameObject::Create("Effect");
        go->AddComponent<EmptyUpdate>();
        Engine::Object::Destroy(go);
        driver.Step();
    }
}
BENCHMARK(BM_CreateAndDestroyPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
