#include "engine/audio/HeadlessAudioBackend.h"

#include "engine/assets/AudioClip.h"

namespace Engine {

void HeadlessAudioBackend::Play(int voice, const AudioClip& clip, bool isLooping, float volume, float pitch,
                                float startSeconds) {
    (void)pitch;
    (void)startSeconds;
    m_Calls.push_back({CallKind::kPlay, voice, clip.GetPath(), isLooping, volume, clip.HasSoundFile()});
}

void HeadlessAudioBackend::Stop(int voice) { m_Calls.push_back({CallKind::kStop, voice, {}, false, 0.f, false}); }

void HeadlessAudioBackend::Pause(int voice) { m_Calls.push_back({CallKind::kPause, voice, {}, false, 0.f, false}); }

void HeadlessAudioBackend::Resume(int voice) { m_Calls.push_back({CallKind::kResume, voice, {}, false, 0.f, false}); }

void HeadlessAudioBackend::SetVolume(int voice, float volume) {
    m_Calls.push_back({CallKind::kSetVolume, voice, {}, false, volume, false});
}

}  // namespace Engine
