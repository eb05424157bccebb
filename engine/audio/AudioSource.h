#pragma once

#include "engine/scene/Behaviour.h"

#include <memory>
#include <vector>

namespace Engine {

class AudioClip;
class ComponentRegistry;

// Plays a clip from its object: music or a sound, looping or once, at a volume,
// muted or not. Its playing time follows the frame clock's real time (times the
// pitch), so a clip without a sound file plays silence of its length and a
// headless run hears exactly as long as the desktop. Enabling it starts its clip
// when playOnAwake is set (the default); disabling it stops everything it plays.
// One-shots play beside the clip and end by themselves. Owned by its game
// object; main thread only.
class AudioSource : public Behaviour {
public:
    static void RegisterComponent(ComponentRegistry& registry);

    // --- clip and settings
    [[nodiscard]] const std::shared_ptr<const AudioClip>& GetClip() const { return m_Clip; }
    // A new clip stops the one playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    [[nodiscard]] bool GetLoop() const { return m_IsLooping; }
    void SetLoop(bool isLooping);
    [[nodiscard]] float GetVolume() const { return m_Volume; }
    void SetVolume(float volume);  // clamped to 0..1
    [[nodiscard]] float GetPitch() const { return m_Pitch; }
    void SetPitch(float pitch);  // playing speed; negative counts as its size
    [[nodiscard]] bool GetMute() const { return m_IsMuted; }
    void SetMute(bool isMuted);
    [[nodiscard]] bool GetPlayOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { m_PlayOnAwake = playOnAwake; }

    // --- playback
    // Starts the clip from its beginning (again, when it plays already). A disabled
    // source or one without a clip plays nothing (a disabled one says so).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip once beside the source's own clip, at volume x volumeScale.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.f);
    // The clip is playing and not paused.
    [[nodiscard]] bool IsPlaying() const { return m_IsPlaying && !m_IsPaused; }
    [[nodiscard]] bool IsPaused() const { return m_IsPlaying && m_IsPaused; }
    // Seconds into the clip.
    [[nodiscard]] float GetTime() const { return m_Time; }
    // Moves the playing position (restarts the voice there); clamped to the clip.
    void SetTime(float seconds);
    [[nodiscard]] int GetPlayingOneShotCount() const { return static_cast<int>(m_OneShots.size()); }

    // Advances the playing position (the audio system, once per frame).
    void Advance(float realDeltaSeconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        int voice;
        float remaining;  // seconds
        float volumeScale;
    };

    [[nodiscard]] float GetEffectiveVolume() const { return m_IsMuted ? 0.f : m_Volume; }
    void StartVoice();
    void StopVoice();
    void StopOneShots();

    std::shared_ptr<const AudioClip> m_Clip;
    bool m_IsLooping = false;
    float m_Volume = 1.f;
    float m_Pitch = 1.f;
    bool m_IsMuted = false;
    bool m_PlayOnAwake = true;
    bool m_IsRegistered = false;  // in the audio system's list
    bool m_IsPlaying = false;
    bool m_IsPaused = false;
    float m_Time = 0.f;
    int m_Voice = 0;  // the backend's voice of the clip; 0 when none
    std::vector<OneShot> m_OneShots;
};

}  // namespace Engine
