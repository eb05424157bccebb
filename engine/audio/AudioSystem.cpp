/*
 * Lists the enabled sources as raw pointers it does not own and hands each the frame's unscaled
 * time. The first Add installs the frame hook and a reset listener; a world reset clears the list,
 * and the next Add installs the hook again.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Engine {

AudioSystem& AudioSystem::Get() {
    static AudioSystem system;
    return system;
}

AudioSystem::AudioSystem() : m_Backend(std::make_unique<HeadlessAudioBackend>()) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    // Null is replaced here, so m_Backend always points to something and GetBackend can
    // dereference it.
    m_Backend = backend ? std::move(backend) : std::make_unique<HeadlessAudioBackend>();
}

IAudioBackend& AudioSystem::GetBackend() { return *m_Backend; }

HeadlessAudioBackend* AudioSystem::GetRecorder() { return dynamic_cast<HeadlessAudioBackend*>(m_Backend.get()); }

void AudioSystem::Add(AudioSource* source) {
    EnsureInstalled();
    // A source listed twice would advance twice per frame.
    if (std::find(m_Sources.begin(), m_Sources.end(), source) == m_Sources.end()) m_Sources.push_back(source);
}

void AudioSystem::Remove(AudioSource* source) { std::erase(m_Sources, source); }

void AudioSystem::EnsureInstalled() {
    // The listener is added once, while m_IsInstalled goes back to false at each reset.
    if (!m_HasResetListener) {
        m_HasResetListener = true;
        // A reset drops every frame hook; the sources go with the objects.
        World::AddResetListener([] {
            AudioSystem& system = AudioSystem::Get();
            system.m_IsInstalled = false;
            system.m_Sources.clear();
        });
    }
    if (m_IsInstalled) return;
    m_IsInstalled = true;
    World::Get().AddFrameHook(FramePhase::kAfterLateUpdate, [] { AudioSystem::Get().Advance(); });
}

void AudioSystem::Advance() {
    const float dt = Time::GetUnscaledDeltaTime();
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(dt > 0.f) || m_Sources.empty()) return;
    // A source reaching its end may stop others through callbacks; walk a copy.
    const std::vector<AudioSource*> sources = m_Sources;
    for (AudioSource* source : sources) {
        // Skips a source that left the list earlier in this pass, whose pointer in the copy may be
        // stale.
        if (std::find(m_Sources.begin(), m_Sources.end(), source) != m_Sources.end()) source->Advance(dt);
    }
}

}  // namespace Engine
