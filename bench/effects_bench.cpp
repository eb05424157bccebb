#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/effects/CameraShaker.h"
#include "engine/effects/EffectPool.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>

namespace {

// A battle role's model: six bones, ten animations with their motions.
Engine::SkeletonDescriptor RoleModel() {
    using Engine::ModelMotion;
    Engine::SkeletonDescriptor d;
    d.name = "monster";
    d.size = {1.2f, 1.6f};
    d.bounds = Engine::Bounds{{0.f, 0.8f, 0.f}, {1.2f, 1.6f, 0.f}};
    d.bones = {{"root", "", {}}, {"body", "", {0.f, 0.8f, 0.f}}, {"head", "body", {0.f, 0.5f, 0.f}},
               {"attack_point", "", {-0.6f, 0.9f, 0.f}}, {"hit_point", "", {0.f, 0.8f, 0.f}},
               {"overhead", "", {0.f, 1.8f, 0.f}}};
    d.animations = {{"idle", 1.2f, ModelMotion::kBreathe}, {"walk", 0.8f, ModelMotion::kBob},
                    {"hurt", 0.4f, ModelMotion::kFlash},   {"attack_pre", 0.2f, ModelMotion::kWindUp},
                    {"attack", 0.4f, ModelMotion::kLunge}, {"attack_post", 0.25f, ModelMotion::kRecover},
                    {"cast", 0.9f, ModelMotion::kRise},    {"death", 0.8f, ModelMotion::kFade},
                    {"freezed", 1.f, ModelMotion::kNone},  {"dizzy", 1.f, ModelMotion::kSway}};
    d.defaultAnimation = "idle";
    return d;
}

// One frame of a fight's 11 models (5 heroes mirrored, the player's anchor has none, 5
// monsters, a boss) advancing, posing their bones and giving their draw items, as the
// window asks each frame. Target: under 40 us (a slice of the 2% a fight frame may take).
void BM_BattleModelsFrame(benchmark::State& state) {
    Engine::LogSink::SetEcho(false);
    Engine::HeadlessDriver driver;
    std::vector<Engine::SkeletonAnimation*> models;
    const Engine::SkeletonDescriptor model = RoleModel();
    for (int i = 0; i < 11; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("body");
        go->AddComponent<Engine::MeshRenderer>();
        auto* anim = go->AddComponent<Engine::SkeletonAnimation>();
        anim->SetSkeleton(model);
        if (i < 5) anim->SetScaleX(-1.f);
        if (i % 3 == 1) anim->SetAnimation(0, "attack", true);
        models.push_back(anim);
    }
    driver.Step();
    for (auto _ : state) {
        driver.Step();
        for (const Engine::SkeletonAnimation* anim : models) benchmark::DoNotOptimize(anim->GetDrawItem());
    }
}
BENCHMARK(BM_BattleModelsFrame)->Unit(benchmark::kMicrosecond);

class Spark : public Engine::Behaviour {};

// A hit effect spawned from its pool and despawned again, the battle's per-hit pattern.
// Target: under 10 us a cycle.
void BM_SpawnAndDespawnPooledEffect(benchmark::State& state) {
    Engine::LogSink::SetEcho(false);
    Engine::HeadlessDriver driver;
    Engine::GameObject* original = Engine::GameObject::Create("Hit_Red");
    original->AddComponent<Spark>();
    original->SetActive(false);
    Engine::EffectPool::Despawn(Engine::EffectPool::Spawn(original));
    for (auto _ : state) {
        Engine::GameObject* copy = Engine::EffectPool::Spawn(original, {1.f, 2.f, 0.f}, Engine::Quaternion::Identity());
        Engine::EffectPool::Despawn(copy);
    }
}
BENCHMARK(BM_SpawnAndDespawnPooledEffect)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
