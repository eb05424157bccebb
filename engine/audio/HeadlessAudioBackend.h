#pragma once

#include "engine/audio/IAudioBackend.h"

#include <string>
#include <vector>

namespace Engine {

// The audio backend of headless runs: plays nothing and writes down the calls, so
// tests can see what would have been heard. It keeps the latest kMaxCalls, so a long
// headless run does not grow without end. Main thread only.
class HeadlessAudioBackend final : public IAudioBackend {
public:
    static constexpr size_t kMaxCalls = 4096;

    enum class CallKind { kPlay, kStop, kPause, kResume, kSetVolume };
    struct Call {
        CallKind kind;
        int voice = 0;
        std::string clip;  // resource path of the clip (kPlay only)
        bool isLooping = false;
        float volume = 0.f;
        bool hasSound = false;  // the clip has a sound file (kPlay only)
        bool operator==(const Call&) const = default;
    };

    void Play(int voice, const AudioClip& clip, bool isLooping, float volume, float pitch, float startSeconds) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;

    [[nodiscard]] const std::vector<Call>& GetCalls() const { return m_Calls; }
    void ClearCalls() { m_Calls.clear(); }

private:
    void Record(Call call);

    std::vector<Call> m_Calls;
};

}  // namespace Engine
