#pragma once

#include "engine/audio/IAudioBackend.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace Engine {

// Plays the engine's voices through SDL_mixer: every clip with a sound file is
// decoded once into a chunk (by its resource file) and played on a free mixer
// channel; clips without one stay silent, their time kept by the engine. A voice
// that starts part-way plays the rest of its chunk (a looping one starts from the
// beginning). Pitch is not applied: the mixer has no speed control. Open() starts
// the audio device; without one it stays closed and the driver keeps the headless
// recorder. Main thread only.
class SdlMixerBackend final : public IAudioBackend {
public:
    static constexpr int kChannelCount = 32;

    SdlMixerBackend() = default;
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    // Starts SDL's audio and the mixer; false (with a warning) when there is no device.
    bool Open();
    [[nodiscard]] bool IsOpen() const { return m_IsOpen; }
    // Holds or lets go of every channel at once (the window minimised and restored).
    void PauseAll(bool isPaused);

    void Play(int voice, const AudioClip& clip, bool isLooping, float volume, float pitch, float startSeconds) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;

private:
    Mix_Chunk* LoadChunk(const std::string& file);
    // The channel playing the voice, or -1 when it finished or was taken over.
    [[nodiscard]] int FindChannel(int voice) const;
    // The part of a chunk from that many seconds on (borrowing its samples), or nullptr when it is past the end.
    [[nodiscard]] Mix_Chunk* Tail(const Mix_Chunk& chunk, float startSeconds) const;
    void DropTail(int channel);

    bool m_IsOpen = false;
    std::unordered_map<std::string, Mix_Chunk*> m_Chunks;  // owned; nullptr remembers a file that failed
    std::unordered_map<int, int> m_VoiceChannels;           // voice -> channel
    std::vector<int> m_ChannelVoices;                       // channel -> the voice started on it last
    std::vector<Mix_Chunk*> m_ChannelTails;                 // channel -> the part-way chunk it plays, owned
};

}  // namespace Engine
