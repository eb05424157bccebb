#pragma once

namespace Engine {

class AudioClip;

// Where the sounds of audio sources go: a recorder in headless runs and tests,
// SDL_mixer on the desktop. The engine keeps the time of every voice itself (by the
// frame clock), so a backend only starts, stops, pauses and re-levels voices; a
// clip without a sound file is silence to every backend. Voices are numbered by the
// engine and never reused. Main thread only.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    // volume is 0..1 (0 while muted); startSeconds is where in the clip to begin.
    virtual void Play(int voice, const AudioClip& clip, bool isLooping, float volume, float pitch,
                      float startSeconds) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
};

}  // namespace Engine
