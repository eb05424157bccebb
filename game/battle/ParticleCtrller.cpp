/*
 * Times how long an effect lives and then hands its object back to the pool. Awake gathers the
 * child components once; each enabling works out the lifetime again and undoes what the last
 * ending switched off. Update runs the clock and, once the time is up, calls
 * DestroyEffectGradually every frame until the particles are gone or the fade limit is passed, and
 * Recycle finishes. A negative m_maxTime means no timed end.
 */
#include "game/battle/ParticleCtrller.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/effects/EffectPool.h"
#include "engine/render/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace Fenmark::Game {
namespace {
template <class T>
std::vector<Engine::Ref<T>> RefsInChildren(const Engine::GameObject& obj) {
    std::vector<Engine::Ref<T>> refs;
    for (T* component : obj.GetComponentsInChildren<T>(true)) refs.emplace_back(component);
    return refs;
}
}  // namespace

void ParticleCtrller::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ParticleCtrller>().Field("m_ForeverExistTag", &ParticleCtrller::m_ForeverExistTag);
}

void ParticleCtrller::Awake() { Gather(); }

// Must run while the renderers still have their original sorting orders, because SetAllLayers
// builds on the values stored here.
void ParticleCtrller::Gather() {
    const Engine::GameObject& obj = *GetGameObject();
    particle_systems = RefsInChildren<Engine::ParticleSystem>(obj);
    particle_renders = RefsInChildren<Engine::ParticleSystemRenderer>(obj);
    particle_animations = RefsInChildren<Engine::Animation>(obj);
    particle_sprites = RefsInChildren<Engine::SpriteRenderer>(obj);
    originSorts.clear();
    for (const auto& ref : particle_renders) {
        if (const Engine::Renderer* renderer = ref.Get()) originSorts[renderer->GetInstanceId()] = renderer->GetSortingOrder();
    }
    for (const auto& ref : particle_sprites) {
        if (const Engine::Renderer* renderer = ref.Get()) originSorts[renderer->GetInstanceId()] = renderer->GetSortingOrder();
    }
}

void ParticleCtrller::OnEnable() {
    m_Time = 0.f;
    m_IsEnding = false;
    // Has to come before looping is switched on again: it fills listLoopPs, and it sets m_maxTime,
    // which the forever tag below may replace.
    ComputeLifetime();
    for (const auto& ref : listLoopPs) {
        if (Engine::ParticleSystem* ps = ref.Get()) ps->SetLooping(true);
    }
    for (const auto& ref : particle_systems) {
        if (Engine::ParticleSystem* ps = ref.Get()) ps->SetEmissionEnabled(true);
    }
    // The tag is used up by one enabling. Set before the object is enabled, it outlives
    // ComputeLifetime; the enabling after that is timed again.
    if (m_ForeverExistTag) {
        m_ForeverExistTag = false;
        m_maxTime = kEndless;
    }
}

void ParticleCtrller::ComputeLifetime() {
    float lifetime = 0.f;
    for (const auto& ref : particle_animations) {
        if (const Engine::Animation* animation = ref.Get()) lifetime = std::max(lifetime, animation->GetLongestClipLength());
    }
    bool hasSystems = false;
    float maxDelay = 0.f;
    float maxLifetime = 0.f;
    float maxDuration = 0.f;
    for (const auto& ref : particle_systems) {
        Engine::ParticleSystem* ps = ref.Get();
        if (!ps) continue;
        hasSystems = true;
        maxDelay = std::max(maxDelay, ps->GetStartDelay());
        maxLifetime = std::max(maxLifetime, ps->GetStartLifetime());
        maxDuration = std::max(maxDuration, ps->GetDuration());
        // The list remembers which systems loop, since an ending turns looping off and a reused
        // copy would no longer show it. The check keeps a system from being added at every
        // enabling.
        const bool isKnown = std::any_of(listLoopPs.begin(), listLoopPs.end(),
                                         [ps](const Engine::Ref<Engine::ParticleSystem>& loop) { return loop.Get() == ps; });
        if (ps->IsLooping() && !isKnown) listLoopPs.emplace_back(ps);
    }
    // The maxima may come from different systems. Delay 0.5, particle lifetime 1 and duration 2
    // give 2.5 s; a 3 s animation clip raises that to 3. With neither systems nor clips the result
    // is 0, and the first Update ends the effect.
    if (hasSystems) lifetime = std::max(lifetime, maxDelay + std::max(maxLifetime, maxDuration));
    m_maxTime = lifetime;
}

void ParticleCtrller::Update() {
    m_Time += Engine::Time::GetDeltaTime();
    // m_IsEnding keeps the fade going for an endless effect, whose time never runs out by itself.
    if (m_IsEnding || (m_maxTime >= 0.f && m_Time >= m_maxTime)) DestroyEffectGradually();
}

// Stops new particles and lets the living ones play out. It may be called from outside as well;
// only the first call of an ending records the start time.
void ParticleCtrller::DestroyEffectGradually() {
    if (!m_IsEnding) {
        m_IsEnding = true;
        m_EndStartTime = m_Time;
    }
    m_ForeverExistTag = false;
    bool isAnyPlaying = false;
    for (const auto& ref : particle_systems) {
        Engine::ParticleSystem* ps = ref.Get();
        if (!ps) continue;
        if (ps->IsLooping()) ps->SetLooping(false);  // the stand-in never prewarms
        ps->SetEmissionEnabled(false);
        isAnyPlaying = isAnyPlaying || ps->IsPlaying();
    }
    // An endless effect ended by a call fades for at most the same 5 s from when its end began.
    const float fadeFrom = m_maxTime >= 0.f ? m_maxTime : m_EndStartTime;
    // With a lifetime of 2.5 s the fade may last until 7.5 s; an endless effect told to end at 12
    // s has until 17 s.
    if (isAnyPlaying && m_Time <= fadeFrom + kMaxFadeSeconds) return;
    Recycle();
}

void ParticleCtrller::DestroyEffect(bool recycle) {
    m_ForeverExistTag = false;
    // Keeps Update from starting a timed ending on an effect that is already being cleared.
    m_maxTime = kEndless;
    for (const auto& ref : particle_systems) {
        if (Engine::ParticleSystem* ps = ref.Get()) ps->Stop(true, Engine::ParticleSystem::StopBehavior::kStopEmittingAndClear);
    }
    if (recycle) {
        Recycle();
    } else {
        Engine::Object::Destroy(GetGameObject());
    }
}

// A copy already back in the pool matches neither branch, so a repeated call does nothing to it.
void ParticleCtrller::Recycle() {
    m_IsEnding = false;
    Engine::GameObject* obj = GetGameObject();
    if (Engine::EffectPool::IsSpawned(obj)) {
        Engine::EffectPool::Despawn(obj);
    } else if (!Engine::EffectPool::IsDespawned(obj)) {
        // Not a pooled copy (an object played by hand): it has no pool to go back to.
        Engine::Object::Destroy(obj);
    }
}

void ParticleCtrller::SetMaxTimeUseless(bool forever) {
    m_maxTime = kEndless;
    m_ForeverExistTag = forever;
}

// The time counts from enabling, not from now: passing 2 at 3 s ends the effect at the next
// Update. kEndless here means "end now", as the limit becomes the current time.
void ParticleCtrller::ResetMaxTimeUseful(float newTime) { m_maxTime = newTime == kEndless ? m_Time : newTime; }

// Adds to the stored order, not the current one, so calls do not pile up: an original 3 becomes
// 103 for layer 100 and 203 for a later 200.
void ParticleCtrller::SetAllLayers(int layer) {
    auto shift = [&](Engine::Renderer* renderer) {
        if (!renderer) return;
        auto it = originSorts.find(renderer->GetInstanceId());
        renderer->SetSortingOrder(layer + (it != originSorts.end() ? it->second : 0));
    };
    for (const auto& ref : particle_renders) shift(ref.Get());
    for (const auto& ref : particle_sprites) shift(ref.Get());
}

void ParticleCtrller::OnDestroy() {
    particle_systems.clear();
    particle_renders.clear();
    particle_animations.clear();
    particle_sprites.clear();
    listLoopPs.clear();
    originSorts.clear();
}

}  // namespace Fenmark::Game
