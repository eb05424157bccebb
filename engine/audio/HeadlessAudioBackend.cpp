/*
 * Turns each backend call into a Call entry in one list, oldest first, and makes no sound.
 */
#include "engine/audio/HeadlessAudioBackend.h"

#include "engine/assets/AudioClip.h"

#include <utility>

namespace Engine {

void HeadlessAudioBackend::Record(Call call) {
    // Drops the older half at once, so a full list of 4096 becomes 2049 with the new entry and
    // erasing stays rare.
    if (m_Calls.size() >= kMaxCalls) m_Calls.erase(m_Calls.begin(), m_Calls.begin() + kMaxCalls / 2);
    m_Calls.push_back(std::move(call));
}

void HeadlessAudioBackend::Play(int voice, const AudioClip& clip, bool isLooping, float volume, float pitch,
                                float startSeconds) {
    (void)pitch;
    (void)startSeconds;
    // Stores the path rather than the clip, so an entry does not depend on the clip's lifetime.
    Record({CallKind::kPlay, voice, clip.GetPath(), isLooping, volume, clip.HasSoundFile()});
}

void HeadlessAudioBackend::Stop(int voice) { Record({CallKind::kStop, voice, {}, false, 0.f, false}); }

void HeadlessAudioBackend::Pause(int voice) { Record({CallKind::kPause, voice, {}, false, 0.f, false}); }

void HeadlessAudioBackend::Resume(int voice) { Record({CallKind::kResume, voice, {}, false, 0.f, false}); }

void HeadlessAudioBackend::SetVolume(int voice, float volume) {
    Record({CallKind::kSetVolume, voice, {}, false, volume, false});
}

}  // namespace Engine
