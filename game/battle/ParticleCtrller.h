#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <unordered_map>
#include <vector>

namespace Engine {
class Animation;
class ComponentRegistry;
class ParticleSystem;
class ParticleSystemRenderer;
class Renderer;
class SpriteRenderer;
}  // namespace Engine

namespace Fenmark::Game {

// The lifetime of one pooled effect copy: measured from its particle systems and animations at
// each spawn, counted on the game clock, then a graceful end (emission off, wait for the
// particles, at most 5 s more) back into its pool. Also shifts the copy's sorting orders.
// Owned by the copy's game object; main thread only.
class ParticleCtrller : public Engine::Behaviour {
public:
    static constexpr float kEndless = -1.f;
    // How long a gradual end waits for particles still playing past the lifetime.
    static constexpr float kMaxFadeSeconds = 5.f;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // --- sorting: every particle and sprite renderer at layer + its authored order
    void SetAllLayers(int layer);

    // --- lifetime
    // Endless now (until ended by a call); forever also keeps the next spawn endless.
    void SetMaxTimeUseless(bool forever);
    // The lifetime becomes newTime seconds from the enabling, or with -1 the time lived so far
    // (the effect ends gradually from the next frame).
    void ResetMaxTimeUseful(float newTime);
    // Stops every system at once, then back into the pool (recycle) or destroyed.
    void DestroyEffect(bool recycle);
    // Emission off; back into the pool once the particles are gone (repeated each frame until then).
    void DestroyEffectGradually();

    // --- state
    [[nodiscard]] float time() const { return m_Time; }
    [[nodiscard]] float maxTime() const { return m_maxTime; }
    [[nodiscard]] bool IsEndless() const { return m_maxTime < 0.f; }
    [[nodiscard]] bool IsEnding() const { return m_IsEnding; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Gather();
    void ComputeLifetime();
    void Recycle();

    float m_Time = 0.f;      // seconds since the copy was last enabled
    float m_maxTime = 0.f;   // lifetime in seconds; kEndless: until ended by a call
    std::vector<Engine::Ref<Engine::ParticleSystem>> particle_systems;
    std::vector<Engine::Ref<Engine::ParticleSystemRenderer>> particle_renders;
    std::vector<Engine::Ref<Engine::Animation>> particle_animations;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> particle_sprites;
    std::vector<Engine::Ref<Engine::ParticleSystem>> listLoopPs;  // found looping (each once)
    std::unordered_map<int, int> originSorts;                     // renderer instance id -> authored order
    bool m_ForeverExistTag = false;  // stay endless on the next enabling
    bool m_IsEnding = false;         // a gradual end runs
    float m_EndStartTime = 0.f;      // m_Time when the gradual end began
};

}  // namespace Fenmark::Game
