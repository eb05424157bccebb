/*
 * Holds one process-wide set of clocks that Advance moves on at the start of a frame and the
 * getters read until the next one. The game step is clamped and scaled on its way into game time,
 * while real time takes the unscaled step, so a scale of 0 stops the first and leaves the second
 * running. The totals are doubles, narrowed in the float getters.
 */
#include "engine/scene/Time.h"

#include <algorithm>

namespace Engine {
namespace {

// Clocks accumulate in double so long sessions keep frame-exact waits; the game reads floats.
struct Clocks {
    double gameTime = 0.0;
    double realTime = 0.0;
    float deltaTime = 0.f;
    float unscaledDeltaTime = 0.f;
    float timeScale = 1.f;
    float maximumDeltaTime = 0.f;
    int frameCount = 0;
    int vSyncCount = 0;
};

Clocks& State() {
    static Clocks clocks;
    return clocks;
}

}  // namespace

float Time::GetTime() { return static_cast<float>(State().gameTime); }
double Time::GetTimeAsDouble() { return State().gameTime; }
float Time::GetDeltaTime() { return State().deltaTime; }
float Time::GetTimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = std::max(scale, 0.f); }

float Time::GetUnscaledTime() { return static_cast<float>(State().realTime); }
double Time::GetUnscaledTimeAsDouble() { return State().realTime; }
float Time::GetUnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::GetRealtimeSinceStartup() { return static_cast<float>(State().realTime); }

int Time::GetFrameCount() { return State().frameCount; }
float Time::GetMaximumDeltaTime() { return State().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) { State().maximumDeltaTime = std::max(seconds, 0.f); }
int Time::GetVSyncCount() { return State().vSyncCount; }
void Time::SetVSyncCount(int count) { State().vSyncCount = std::max(count, 0); }

void Time::Advance(float gameDeltaSeconds, float realDeltaSeconds) {
    Clocks& c = State();
    float gameStep = std::max(gameDeltaSeconds, 0.f);
    // Clamping comes before scaling: with a maximum of 0.1 and a scale of 2, a step of 0.5 becomes
    // 0.1 and then a deltaTime of 0.2.
    if (c.maximumDeltaTime > 0.f) gameStep = std::min(gameStep, c.maximumDeltaTime);
    c.deltaTime = gameStep * c.timeScale;
    c.unscaledDeltaTime = std::max(realDeltaSeconds, 0.f);
    c.gameTime += c.deltaTime;
    c.realTime += c.unscaledDeltaTime;
    ++c.frameCount;
}

// The time scale, the clamp and the vsync count share the struct, so they return to their defaults
// too.
void Time::Reset() { State() = Clocks{}; }

}  // namespace Engine
