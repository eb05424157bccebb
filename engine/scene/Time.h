#pragma once

namespace Engine {

// The frame clocks. Game time follows the time scale (0 stops it); real time does
// not. Values are sampled once at the start of each frame and hold for the whole
// frame; seconds since the world started (or was last reset). Main thread only.
class Time {
public:
    // --- game clock (scaled)
    [[nodiscard]] static float GetTime();
    [[nodiscard]] static double GetTimeAsDouble();
    [[nodiscard]] static float GetDeltaTime();
    [[nodiscard]] static float GetTimeScale();
    static void SetTimeScale(float scale);  // negative values count as 0

    // --- real clock (unscaled)
    [[nodiscard]] static float GetUnscaledTime();
    [[nodiscard]] static double GetUnscaledTimeAsDouble();
    [[nodiscard]] static float GetUnscaledDeltaTime();
    [[nodiscard]] static float GetRealtimeSinceStartup();

    // --- frames
    [[nodiscard]] static int GetFrameCount();  // 1 during the first frame
    // Largest game-clock step of one frame before scaling; 0 (the default) means no clamp.
    [[nodiscard]] static float GetMaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    // Stored for the desktop driver (0: vsync off). The target frame rate lives in Application.
    [[nodiscard]] static int GetVSyncCount();
    static void SetVSyncCount(int count);

private:
    friend class World;
    static void Advance(float gameDeltaSeconds, float realDeltaSeconds);
    static void Reset();
};

}  // namespace Engine
