/*
 * Keeps the playing position and state in the component and mirrors changes to the backend as
 * calls on integer voice numbers. OnEnable puts the source into the audio system's list, which
 * leads to an Advance per frame; that moves the position, drops finished one-shots and ends or
 * wraps the clip, without asking the backend whether a sound is over. Play, SetTime and SetLoop
 * restart through StopVoice and then StartVoice, so the clip holds at most one voice at a time.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/AudioClip.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
constexpr float kEndSlack = 1e-4f;  // frame steps summed in floats land a hair short of a clip's end
}

void AudioSource::RegisterComponent(ComponentRegistry& registry) {
    registry.Add<AudioSource>()
        .Property("clip", &AudioSource::GetClip, &AudioSource::SetClip)
        .Property("loop", &AudioSource::GetLoop, &AudioSource::SetLoop)
        .Property("volume", &AudioSource::GetVolume, &AudioSource::SetVolume)
        .Property("pitch", &AudioSource::GetPitch, &AudioSource::SetPitch)
        .Property("mute", &AudioSource::GetMute, &AudioSource::SetMute)
        .Property("playOnAwake", &AudioSource::GetPlayOnAwake, &AudioSource::SetPlayOnAwake);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves a running playback untouched.
    if (clip == m_Clip) return;
    // Stops while m_Clip still holds the old clip, so its voice ends before the source lets go of
    // it.
    Stop();
    m_Clip = std::move(clip);
}

void AudioSource::SetLoop(bool isLooping) {
    if (isLooping == m_IsLooping) return;
    m_IsLooping = isLooping;
    // The backend's voice was started with the old flag: start it again where it is.
    if (m_IsPlaying && !m_IsPaused) {
        StopVoice();
        StartVoice();
    }
}

void AudioSource::SetVolume(float volume) {
    // NaN is caught first because std::clamp would pass it through.
    m_Volume = std::isnan(volume) ? 0.f : std::clamp(volume, 0.f, 1.f);
    if (m_Voice != 0) AudioSystem::Get().GetBackend().SetVolume(m_Voice, GetEffectiveVolume());
}

void AudioSource::SetPitch(float pitch) { m_Pitch = std::isnan(pitch) ? 1.f : std::fabs(pitch); }

void AudioSource::SetMute(bool isMuted) {
    if (isMuted == m_IsMuted) return;
    m_IsMuted = isMuted;
    IAudioBackend& backend = AudioSystem::Get().GetBackend();
    if (m_Voice != 0) backend.SetVolume(m_Voice, GetEffectiveVolume());
    // Muted one-shots keep their voices and keep running down, so unmuting brings them back
    // partway: volume 0.5 with scale 0.5 returns at 0.25.
    for (const OneShot& shot : m_OneShots) backend.SetVolume(shot.voice, isMuted ? 0.f : m_Volume * shot.volumeScale);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        LOG_W("AudioSource: cannot play a disabled audio source on '{0}'", GetName());
        return;
    }
    if (!m_Clip) return;
    // Must come before StartVoice, which overwrites m_Voice; the old voice's number would be lost
    // and nothing could stop it.
    StopVoice();
    m_IsPlaying = true;
    m_IsPaused = false;
    m_Time = 0.f;
    StartVoice();
}

void AudioSource::Stop() {
    StopVoice();
    m_IsPlaying = false;
    m_IsPaused = false;
    m_Time = 0.f;
}

void AudioSource::Pause() {
    if (!m_IsPlaying || m_IsPaused) return;
    m_IsPaused = true;
    if (m_Voice != 0) AudioSystem::Get().GetBackend().Pause(m_Voice);
}

void AudioSource::UnPause() {
    if (!m_IsPlaying || !m_IsPaused) return;
    m_IsPaused = false;
    if (m_Voice != 0) AudioSystem::Get().GetBackend().Resume(m_Voice);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) return;
    if (!IsActiveAndEnabled()) {
        LOG_W("AudioSource: cannot play a disabled audio source on '{0}'", GetName());
        return;
    }
    volumeScale = std::isnan(volumeScale) ? 0.f : std::max(volumeScale, 0.f);
    const int voice = AudioSystem::Get().NextVoice();
    AudioSystem::Get().GetBackend().Play(voice, *clip, false, m_IsMuted ? 0.f : m_Volume * volumeScale, m_Pitch, 0.f);
    m_OneShots.push_back({voice, clip->GetLength(), volumeScale});
}

void AudioSource::SetTime(float seconds) {
    const float length = m_Clip ? m_Clip->GetLength() : 0.f;
    // Without a clip the length is 0, so the position becomes 0 too.
    m_Time = std::isnan(seconds) ? 0.f : std::clamp(seconds, 0.f, length);
    if (m_IsPlaying && !m_IsPaused) {
        StopVoice();
        StartVoice();
    }
}

void AudioSource::Advance(float realDeltaSeconds) {
    // Real seconds become clip seconds: a 0.02 s frame at pitch 2 moves 0.04 s.
    const float step = realDeltaSeconds * m_Pitch;
    IAudioBackend& backend = AudioSystem::Get().GetBackend();
    // Runs before the early return below, so one-shots go on and end while the clip is paused or
    // stopped.
    for (OneShot& shot : m_OneShots) shot.remaining -= step;
    std::erase_if(m_OneShots, [&backend](const OneShot& shot) {
        if (shot.remaining > kEndSlack) return false;
        backend.Stop(shot.voice);
        return true;
    });

    if (!m_IsPlaying || m_IsPaused || !m_Clip) return;
    const float length = m_Clip->GetLength();
    m_Time += step;
    // With a 2 s clip, a position of 1.99995 already counts as the end.
    if (m_Time + kEndSlack < length) return;
    // A looping clip of zero length falls through to Stop, since fmod by zero gives NaN.
    if (m_IsLooping && length > 0.f) {
        // Keeps the overshoot: 2.03 in a 2 s clip becomes 0.03. The backend gets no call, as its
        // voice was started with the loop flag.
        m_Time = std::fmod(m_Time, length);
        return;
    }
    Stop();  // the end of the clip
}

void AudioSource::StartVoice() {
    if (!m_Clip) return;
    m_Voice = AudioSystem::Get().NextVoice();
    AudioSystem::Get().GetBackend().Play(m_Voice, *m_Clip, m_IsLooping, GetEffectiveVolume(), m_Pitch, m_Time);
}

void AudioSource::StopVoice() {
    if (m_Voice == 0) return;
    AudioSystem::Get().GetBackend().Stop(m_Voice);
    m_Voice = 0;
}

void AudioSource::StopOneShots() {
    IAudioBackend& backend = AudioSystem::Get().GetBackend();
    for (const OneShot& shot : m_OneShots) backend.Stop(shot.voice);
    m_OneShots.clear();
}

void AudioSource::OnEnable() {
    // Joins the list before Play, so the started clip is advanced from then on.
    AudioSystem::Get().Add(this);
    m_IsRegistered = true;
    if (m_PlayOnAwake && m_Clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    StopOneShots();
    AudioSystem::Get().Remove(this);
    m_IsRegistered = false;
}

void AudioSource::OnDestroy() {
    // Takes the raw pointer out of the system's list if OnDisable has not already done so.
    if (m_IsRegistered) AudioSystem::Get().Remove(this);
    m_IsRegistered = false;
}

}  // namespace Engine
