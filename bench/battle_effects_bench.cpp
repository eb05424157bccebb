#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Resources.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/setup/EngineSetup.h"
#include "framework/res/ResLoader.h"
#include "game/battle/BattleEffectComponents.h"
#include "game/battle/Bullet.h"
#include "game/battle/EffectControl.h"
#include "game/battle/ParticleCtrller.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using Fenmark::Game::EffectControl;

// The battle effects of the tests' fixtures (bursts, looping auras, an arrow with a trail) on
// the headless engine, played and launched through the effect control as a fight does.
class EffectsWorld {
public:
    EffectsWorld() {
        Engine::LogSink::SetEcho(false);
        Engine::Resources::SetProvider(
            std::make_shared<Engine::FolderResourceProvider>(std::string(FM_SOURCE_DIR) + "/tests/game/battle/fixtures"));
        Engine::RegisterAllEngineComponents(Engine::ComponentRegistry::Get());
        Fenmark::Game::RegisterBattleEffectComponents(Engine::ComponentRegistry::Get());
        m_Loader = Halvern::ResLoader::Allocate("Gameplay");
        Effects().InitEffectControl(m_Loader.get());
        for (const char* name : {"Burst", "Aura", "Arrow"}) Effects().PreLoadWithPool(Name(name), 0);
    }
    ~EffectsWorld() {
        Effects().RecycleAll();
        m_Driver.Step();
        Halvern::ResLoader::Recycle2Cache(std::move(m_Loader));
        Engine::Resources::SetProvider(nullptr);
    }
    EffectsWorld(const EffectsWorld&) = delete;
    EffectsWorld& operator=(const EffectsWorld&) = delete;

    static EffectControl& Effects() { return *EffectControl::S(); }
    static std::string Name(const char* effect) { return std::string("Resources/BattleFx/") + effect; }
    Engine::HeadlessDriver& Driver() { return m_Driver; }

    // An endless aura over a role, as buffs and monster smoke keep one.
    void AddAura(float x) {
        if (auto* aura = Effects().PlayPosEffect(Name("Aura"), {x, 0.f, 0.f}, false)) aura->SetMaxTimeUseless(false);
    }
    // An arrow at a fight's speed (its trail 0.1 s long) on a path long enough to stay in the
    // air for the whole run.
    void AddArrow(float x) {
        Effects().PlayBulletEff(Name("Arrow"), 10.f, {x, 0.f, 0.f}, {x + 1.0e6f, 0.f, 0.f}, true, 3.f);
    }

private:
    Engine::HeadlessDriver m_Driver;
    std::unique_ptr<Halvern::ResLoader> m_Loader;
};

// One frame with N effects and N bullets in flight (auras counting their lifetimes, arrows on
// their path tweens facing their way, their trails). Part of the 2% of a 16.7 ms frame a fight
// may take (334 us for everything of the battle).
void BM_BattleEffectsFrame(benchmark::State& state) {
    EffectsWorld world;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        world.AddAura(static_cast<float>(i));
        world.AddArrow(static_cast<float>(i));
    }
    world.Driver().Step();
    for (auto _ : state) world.Driver().Step();
    state.counters["live"] = static_cast<double>(world.Effects().trackedEffectCount() + world.Effects().trackedBulletCount());
}
BENCHMARK(BM_BattleEffectsFrame)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);

// A hit's pattern each frame: a burst played from its pool and a bullet launched, both ending by
// themselves, over a steady population of about a second of hits.
void BM_BattleEffectsChurnFrame(benchmark::State& state) {
    EffectsWorld world;
    float x = 0.f;
    for (int i = 0; i < 90; ++i) {  // fill the pools to the steady state first
        world.Effects().PlayPosEffect(EffectsWorld::Name("Burst"), {x, 0.f, 0.f}, false);
        world.Effects().PlayBulletEff(EffectsWorld::Name("Arrow"), 8.f, {x, 0.f, 0.f}, {x + 4.f, 0.f, 0.f}, true, 1.f);
        world.Driver().Step();
    }
    for (auto _ : state) {
        world.Effects().PlayPosEffect(EffectsWorld::Name("Burst"), {x, 0.f, 0.f}, false);
        world.Effects().PlayBulletEff(EffectsWorld::Name("Arrow"), 8.f, {x, 0.f, 0.f}, {x + 4.f, 0.f, 0.f}, true, 1.f);
        world.Driver().Step();
        x += 0.01f;
    }
}
BENCHMARK(BM_BattleEffectsChurnFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
