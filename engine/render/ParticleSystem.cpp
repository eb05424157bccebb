/*
 * Runs a particle effect as a clock instead of simulating particles. Play starts the clock at
 * zero, Update advances it and notes when emission ends, and Finish closes the run once the last
 * lifetime has passed. The time, emission and particle count queries are worked out on demand from
 * the clock, the emission end and the descriptor, so they need no state of their own. A negative
 * emission end means that emission has not ended.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ParticleDescriptor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

template <class Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn&& fn) {
    // Without children the call stays on this system, whatever hangs below its object. With them,
    // a callback that finishes a system raises its OnStopped while the walk is still going on.
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* ps : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(*ps);
}

void ParticleSystem::RegisterComponent(ComponentRegistry& registry) {
    registry.Add<ParticleSystem>()
        .Property("descriptor", &ParticleSystem::GetSource, &ParticleSystem::SetSource)
        .Property("playOnAwake", &ParticleSystem::GetPlayOnAwake, &ParticleSystem::SetPlayOnAwake)
        .Property("startDelay", &ParticleSystem::GetStartDelay, &ParticleSystem::SetStartDelay)
        .Property("simulationSpeed", &ParticleSystem::GetSimulationSpeed, &ParticleSystem::SetSimulationSpeed);
}

// Fields the asset does not supply keep the struct's defaults, which is why SetSource carries the
// scene's own values over afterwards.
ParticleSystemDescriptor ParticleSystem::FromAsset(const ParticleDescriptor& asset) {
    const ParticleDescriptor::Data& data = asset.GetData();
    ParticleSystemDescriptor d;
    d.name = std::string(asset.GetName());
    d.duration = data.duration;
    d.isLooping = data.loop;
    d.startLifetime = data.lifetime;
    d.emissionRate = data.emissionRate;
    d.maxParticles = data.maxParticles;
    return d;
}

void ParticleSystem::SetSource(std::shared_ptr<const ParticleDescriptor> source) {
    // A null source only drops the reference; the descriptor keeps its last values.
    m_Source = std::move(source);
    if (!m_Source) return;
    // What the scene set on top of the file (delay, speed, playing on enable) stays.
    ParticleSystemDescriptor d = FromAsset(*m_Source);
    d.startDelay = m_Descriptor.startDelay;
    d.simulationSpeed = m_Descriptor.simulationSpeed;
    d.playOnAwake = m_Descriptor.playOnAwake;
    d.useUnscaledTime = m_Descriptor.useUnscaledTime;
    SetDescriptor(d);
}

void ParticleSystem::SetDescriptor(const ParticleSystemDescriptor& descriptor) {
    m_Descriptor = descriptor;
    // Negative times would put the emission end before the start, or the end of the fade before
    // the emission end. The simulation speed is kept as given here and limited in Update.
    m_Descriptor.duration = std::max(m_Descriptor.duration, 0.f);
    m_Descriptor.startDelay = std::max(m_Descriptor.startDelay, 0.f);
    m_Descriptor.startLifetime = std::max(m_Descriptor.startLifetime, 0.f);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        // A paused system resumes with its clock kept; one already playing, even if only fading
        // out, is left as it is. Only a stopped one starts again from zero.
        if (ps.m_IsPaused) {
            ps.m_IsPaused = false;
            return;
        }
        if (ps.m_IsPlaying) return;
        ps.m_IsPlaying = true;
        ps.m_Clock = 0.0;
        ps.m_EmissionEnd = -1.0;
    });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& ps) {
        if (!ps.m_IsPlaying) return;
        // Update skips paused systems, so the pause has to be lifted for the fade-out to run.
        ps.m_IsPaused = false;
        // Nothing was emitted yet, or the caller wants the particles gone: the effect ends now.
        if (behavior == StopBehavior::kStopEmittingAndClear || ps.m_Clock < ps.m_Descriptor.startDelay) {
            ps.Finish();
            return;
        }
        // Only the first Stop sets the end; a repeated one would otherwise prolong the fade.
        if (ps.m_EmissionEnd < 0.0) ps.m_EmissionEnd = ps.m_Clock;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        if (ps.m_IsPlaying) ps.m_IsPaused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        // Live particles vanish; an emitting system goes on emitting from now.
        if (ps.m_IsPlaying && ps.m_EmissionEnd >= 0.0) ps.Finish();
    });
}

bool ParticleSystem::IsEmitting() const {
    return m_IsPlaying && !m_IsPaused && m_IsEmissionEnabled && m_EmissionEnd < 0.0 &&
           m_Clock >= m_Descriptor.startDelay;
}

float ParticleSystem::GetTime() const {
    if (!m_IsPlaying) return 0.f;
    double clock = m_EmissionEnd >= 0.0 ? m_EmissionEnd : m_Clock;
    // The start delay does not count. With delay 1, duration 5 and clock 13, 12 seconds have
    // passed: a looping system gives 2, a single run gives 5.
    double t = std::max(0.0, clock - m_Descriptor.startDelay);
    double duration = m_Descriptor.duration;
    t = m_Descriptor.isLooping && duration > 0.0 ? std::fmod(t, duration) : std::min(t, duration);
    return static_cast<float>(t);
}

int ParticleSystem::GetParticleCount() const {
    if (!m_IsPlaying || !m_IsEmissionEnabled) return 0;
    // Live particles are those emitted within the last lifetime. With rate 10, delay 1 and
    // lifetime 5, clock 4 gives a window from 1 to 4 and 30 particles. If emission ended at 6,
    // clock 9 gives a window from 4 to 6 and 20 particles.
    double from = std::max(static_cast<double>(m_Descriptor.startDelay), m_Clock - m_Descriptor.startLifetime);
    double to = m_EmissionEnd >= 0.0 ? std::min(m_Clock, m_EmissionEnd) : m_Clock;
    double window = std::max(0.0, to - from);
    double count = std::floor(window * m_Descriptor.emissionRate);
    return static_cast<int>(std::min(count, static_cast<double>(std::max(m_Descriptor.maxParticles, 0))));
}

void ParticleSystem::Awake() {
    if (!GetComponent<ParticleSystemRenderer>()) GetGameObject()->AddComponent<ParticleSystemRenderer>();
}

void ParticleSystem::OnEnable() {
    if (!m_Descriptor.playOnAwake) return;
    // Both flags are cleared first, or Play would resume the old run or return early. Children are
    // left out because each starts from its own OnEnable.
    m_IsPlaying = false;
    m_IsPaused = false;
    Play(false);
}

void ParticleSystem::Update() {
    if (!m_IsPlaying || m_IsPaused) return;
    float dt = m_Descriptor.useUnscaledTime ? Time::GetUnscaledDeltaTime() : Time::GetDeltaTime();
    // A negative speed holds the clock still instead of running it backwards.
    m_Clock += static_cast<double>(dt) * std::max(m_Descriptor.simulationSpeed, 0.f);
    double emissionEnd = static_cast<double>(m_Descriptor.startDelay) + m_Descriptor.duration;
    // The planned end is stored, not the current clock, so a long frame does not stretch the
    // effect: with delay 1 and duration 5, a frame landing on 6.3 still records 6.
    if (m_EmissionEnd < 0.0 && !m_Descriptor.isLooping && m_Clock >= emissionEnd) m_EmissionEnd = emissionEnd;
    if (m_EmissionEnd >= 0.0 && m_Clock >= m_EmissionEnd + m_Descriptor.startLifetime) Finish();
}

void ParticleSystem::Finish() {
    // The state is reset before the event, so a handler sees a stopped system and can call Play on
    // it again.
    m_IsPlaying = false;
    m_IsPaused = false;
    m_EmissionEnd = -1.0;
    OnStopped();
}

}  // namespace Engine
