#pragma once

#include "engine/base/Event.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>

namespace Engine {

class ComponentRegistry;
class ParticleDescriptor;

// What an effect's particle system is made of, as its descriptor file gives it.
struct ParticleSystemDescriptor {
    std::string name;
    float duration = 5.f;       // seconds of emission per cycle
    bool isLooping = true;      // emits cycle after cycle until stopped
    float startDelay = 0.f;     // seconds before the first emission
    float startLifetime = 5.f;  // seconds each particle lives
    float simulationSpeed = 1.f;
    bool playOnAwake = true;    // plays each time its object is enabled
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    float emissionRate = 10.f;  // particles per second while emitting
};

// A stand-in for a particle effect: no particles are simulated, but its clock runs
// as the real effect's would. After Play it waits startDelay, emits for duration
// (again and again while looping) and stays alive until the last particle's
// lifetime has passed; Stop ends the emission (the particles fade out over their
// lifetime) or clears them at once. The clock follows game time (times the
// simulation speed) unless it uses unscaled time. OnStopped runs when a played
// system is no longer alive. Owned by its game object; main thread only.
class ParticleSystem : public Behaviour {
public:
    enum class StopBehavior { kStopEmitting, kStopEmittingAndClear };

    // --- templates ("descriptor": an effect file; "playOnAwake", "startDelay", "simulationSpeed" after it)
    static void RegisterComponent(ComponentRegistry& registry);
    // The clock values of an effect file.
    [[nodiscard]] static ParticleSystemDescriptor FromAsset(const ParticleDescriptor& asset);

    // --- description
    [[nodiscard]] const ParticleSystemDescriptor& GetDescriptor() const { return m_Descriptor; }
    void SetDescriptor(const ParticleSystemDescriptor& descriptor);
    // The effect file it was set from (null when set by hand); setting one takes its values.
    [[nodiscard]] const std::shared_ptr<const ParticleDescriptor>& GetSource() const { return m_Source; }
    void SetSource(std::shared_ptr<const ParticleDescriptor> source);
    [[nodiscard]] bool GetPlayOnAwake() const { return m_Descriptor.playOnAwake; }
    void SetPlayOnAwake(bool isPlaying) { m_Descriptor.playOnAwake = isPlaying; }
    void SetStartDelay(float seconds) { m_Descriptor.startDelay = seconds < 0.f ? 0.f : seconds; }
    [[nodiscard]] float GetDuration() const { return m_Descriptor.duration; }
    [[nodiscard]] bool IsLooping() const { return m_Descriptor.isLooping; }
    void SetLooping(bool isLooping) { m_Descriptor.isLooping = isLooping; }
    [[nodiscard]] float GetStartDelay() const { return m_Descriptor.startDelay; }
    [[nodiscard]] float GetStartLifetime() const { return m_Descriptor.startLifetime; }
    [[nodiscard]] float GetSimulationSpeed() const { return m_Descriptor.simulationSpeed; }
    void SetSimulationSpeed(float speed) { m_Descriptor.simulationSpeed = speed; }
    [[nodiscard]] bool IsEmissionEnabled() const { return m_IsEmissionEnabled; }
    void SetEmissionEnabled(bool isEnabled) { m_IsEmissionEnabled = isEnabled; }

    // --- playback (withChildren also drives the systems below this object)
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::kStopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    [[nodiscard]] bool IsPlaying() const { return m_IsPlaying && !m_IsPaused; }
    [[nodiscard]] bool IsPaused() const { return m_IsPaused; }
    [[nodiscard]] bool IsStopped() const { return !m_IsPlaying; }
    [[nodiscard]] bool IsEmitting() const;
    // Emitting, or particles still alive.
    [[nodiscard]] bool IsAlive() const { return m_IsPlaying; }
    // Seconds into the current cycle (0 before the start delay has passed).
    [[nodiscard]] float GetTime() const;
    // Particles the real effect would show now (emission rate times the live window, capped).
    [[nodiscard]] int GetParticleCount() const;

    // --- completion
    Event<> OnStopped;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    template <class Fn>
    void ForSelfAndChildren(bool withChildren, Fn&& fn);
    void Finish();

    ParticleSystemDescriptor m_Descriptor;
    std::shared_ptr<const ParticleDescriptor> m_Source;
    bool m_IsEmissionEnabled = true;
    bool m_IsPlaying = false;
    bool m_IsPaused = false;
    double m_Clock = 0.0;        // simulated seconds since Play
    double m_EmissionEnd = -1.0; // clock at which emission stopped (-1: still emitting or not yet)
};

}  // namespace Engine
