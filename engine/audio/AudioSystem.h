#pragma once

#include <memory>
#include <vector>

namespace Engine {

class AudioSource;
class HeadlessAudioBackend;
class IAudioBackend;

// The audio sources that are enabled and the backend they play through (the
// headless recorder until a driver installs another). Advances every source once
// per frame after the late updates, by the frame's real time. Re-installs its frame
// hook after world resets. Main thread only.
class AudioSystem {
public:
    static AudioSystem& Get();

    // --- backend
    // Null puts a fresh headless recorder back. Sounds playing on the old backend are not moved over.
    void SetBackend(std::unique_ptr<IAudioBackend> backend);
    [[nodiscard]] IAudioBackend& GetBackend();
    // The recorder when it is the backend, else nullptr.
    [[nodiscard]] HeadlessAudioBackend* GetRecorder();

    // --- voices and sources (the audio sources)
    int NextVoice() { return ++m_LastVoice; }
    void Add(AudioSource* source);
    void Remove(AudioSource* source);
    [[nodiscard]] int GetSourceCount() const { return static_cast<int>(m_Sources.size()); }

private:
    AudioSystem();
    ~AudioSystem();
    void EnsureInstalled();
    void Advance();

    std::unique_ptr<IAudioBackend> m_Backend;
    std::vector<AudioSource*> m_Sources;  // enabled sources; they remove themselves
    int m_LastVoice = 0;
    bool m_IsInstalled = false;
    bool m_HasResetListener = false;
};

}  // namespace Engine
