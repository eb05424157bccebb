#pragma once

#include "engine/base/Log.h"

#include <functional>
#include <memory>

namespace Engine {

// The deterministic frame driver for tests, tools and benchmarks: no window, no
// wall clock; every frame's time step is given by the caller. Creating one resets
// the world to empty; destroying one (or Reset) tears everything down again, with
// OnDisable and OnDestroy, so each test starts clean. Captures the log while it
// lives. While it lives render textures read back what their cameras see, drawn by
// the SoftwareRenderer. One at a time; main thread only.
class HeadlessDriver {
public:
    static constexpr float kDefaultDeltaSeconds = 1.f / 60.f;

    HeadlessDriver();
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    // --- frames
    // One frame advancing both clocks by deltaSeconds (game time also follows the time scale).
    void Step(float deltaSeconds = kDefaultDeltaSeconds);
    // One frame with separate steps: Step(0, 5) lets five seconds of real time pass
    // while the game clock stands still.
    void Step(float gameDeltaSeconds, float realDeltaSeconds);
    void StepFrames(int frames, float deltaSeconds = kDefaultDeltaSeconds);
    // Steps until the condition holds (checked before the first frame and after each
    // one), at most maxFrames frames; returns whether it held.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames, float deltaSeconds = kDefaultDeltaSeconds);
    [[nodiscard]] int GetFrameCount() const;

    // --- application notifications
    void Pause(bool isPaused);
    void Focus(bool hasFocus);
    // Sets the quitting flag and delivers OnApplicationQuit; the world is torn down
    // later, by Reset or the driver's destruction.
    void Quit();

    // --- screen
    // Sets the platform screen size, as a window resize would (size listeners run).
    void SetScreenSize(int width, int height);

    // --- log
    [[nodiscard]] LogCapture& GetLog() { return *m_Log; }

    // --- teardown
    // Destroys everything and starts again from an empty world (clears the captured log too).
    void Reset();

private:
    std::unique_ptr<LogCapture> m_Log;
};

}  // namespace Engine
