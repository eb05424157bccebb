/*
 * Checks the two clocks that frames advance: a game clock that is scaled and limited, and a real
 * clock that is neither. Each test changes the settings, runs frames with chosen step lengths and
 * reads back the deltas, totals and frame count.
 */
#include "engine/scene/Time.h"

#include "tests/engine/scene/WorldFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using TimeTest = WorldFixture;

TEST_F(TimeTest, TheGameClockFollowsTheTimeScaleAndTheRealClockDoesNot) {
    struct Case {
        float scale;
        float gameStep;
        float realStep;
        float expectedDelta;
        float expectedUnscaledDelta;
    };
    // With scale 0.5 a game step of 0.1 gives a delta of 0.05, and two frames make 0.1 in total.
    // The row with scale 2 and game step 0 shows that the real clock uses its own step.
    const Case cases[] = {
        {1.f, 0.1f, 0.1f, 0.1f, 0.1f},
        {0.5f, 0.1f, 0.1f, 0.05f, 0.1f},
        {0.f, 0.1f, 0.1f, 0.f, 0.1f},
        {2.f, 0.f, 1.f, 0.f, 1.f},
        {1.f, -1.f, -1.f, 0.f, 0.f},  // steps never go back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        // Totals and the frame count run on from case to case unless they are reset.
        World::Get().Reset();
        Time::SetTimeScale(c.scale);
        Step(c.gameStep, c.realStep);
        Step(c.gameStep, c.realStep);
        EXPECT_FLOAT_EQ(Time::GetDeltaTime(), c.expectedDelta);
        EXPECT_FLOAT_EQ(Time::GetUnscaledDeltaTime(), c.expectedUnscaledDelta);
        EXPECT_FLOAT_EQ(Time::GetTime(), 2 * c.expectedDelta);
        EXPECT_FLOAT_EQ(Time::GetUnscaledTime(), 2 * c.expectedUnscaledDelta);
        EXPECT_FLOAT_EQ(Time::GetRealtimeSinceStartup(), 2 * c.expectedUnscaledDelta);
        EXPECT_EQ(Time::GetFrameCount(), 2);
    }
}

TEST_F(TimeTest, TheMaximumDeltaClampsOnlyTheGameClock) {
    Time::SetMaximumDeltaTime(0.25f);
    Step(2.f);
    EXPECT_FLOAT_EQ(Time::GetDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::GetUnscaledDeltaTime(), 2.f);
    // Zero switches the limit off rather than stopping the clock, so the full 2 seconds pass.
    Time::SetMaximumDeltaTime(0.f);
    Step(2.f);
    EXPECT_FLOAT_EQ(Time::GetDeltaTime(), 2.f);
}

TEST_F(TimeTest, ResetZeroesClocksAndSettings) {
    Time::SetTimeScale(0.f);
    Time::SetVSyncCount(1);
    StepFrames(3);
    World::Get().Reset();
    EXPECT_EQ(Time::GetFrameCount(), 0);
    EXPECT_FLOAT_EQ(Time::GetTime(), 0.f);
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 1.f);
    EXPECT_EQ(Time::GetVSyncCount(), 0);
    Time::SetTimeScale(-3.f);
    // Negative scales are raised to 0, so game time can stop but not run backwards.
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 0.f);
}

}  // namespace
}  // namespace Engine::Testing
