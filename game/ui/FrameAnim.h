#pragma once

#include <functional>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Sprite.h"

namespace Fenmark::Game {

// Frame-by-frame sprite animation shared by the sprite-renderer and UI-image forms: frames
// at a rate, forward or backward, once or looping. The leftover time past a frame interval
// is dropped, as the artists' timings expect. Main thread only.
class FrameAnim : public Engine::Behaviour {
public:
    // Starts playing in that direction from the current frame.
    void Play(bool reverse);
    // Shows the first frame and stops.
    void ResetAndStop();

    [[nodiscard]] bool isPlaying() const { return mStartPlay; }
    [[nodiscard]] int frameIndex() const { return mFrameIndex; }

    // Called when a play without looping ends: true past the first frame of a reversed
    // play, false past the last of a forward one.
    std::function<void(bool)> cbOnSinglePlayFinished;

protected:
    // The shared fields, on the registration of a form T.
    template <class T>
    static void RegisterFields(Engine::ComponentRegistry& registry) {
        registry.Add<T>()
            .Field("mSprites", &T::mSprites)
            .Field("mFrameRate", &T::mFrameRate)
            .Field("mAutoPlay", &T::mAutoPlay)
            .Field("mLoop", &T::mLoop)
            .Field("mReverse", &T::mReverse);
    }

    void Start() override;
    void Update() override;
    virtual void ShowFrame(const Engine::Sprite& sprite) = 0;

    std::vector<Engine::Sprite> mSprites;
    float mFrameRate = 30.0f;
    bool mAutoPlay = true;
    bool mLoop = false;
    bool mReverse = false;
    bool mStartPlay = false;
    int mFrameIndex = 0;
    float mTimer = 0.0f;

private:
    void Finish(bool reversed);
};

}  // namespace Fenmark::Game
