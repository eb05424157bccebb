/*
 * A simulated clock drives the pacer, so the sleeps it asks for are checked without waiting. Work,
 * returned sleep and oversleep advance the clock, which lets a timing error in one frame reach the
 * next.
 */
#include "engine/backend/sdl/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine {
namespace {

// Frames as (how long the frame's own work took, how much longer than asked the sleep ran).
struct Frame {
    double work;
    double oversleep;
    double expectedSleep;
};

struct Case {
    const char* what;
    int targetFrameRate;
    std::vector<Frame> frames;
};

const Case kCases[] = {
    {"short frames sleep the rest of the period", 50, {{0.005, 0.0, 0.015}, {0.005, 0.0, 0.015}, {0.010, 0.0, 0.010}}},
    {"an oversleep is taken off the next sleep", 50, {{0.005, 0.003, 0.015}, {0.005, 0.0, 0.012}}},
    {"a frame a little late is made up by the next", 50, {{0.025, 0.0, 0.0}, {0.005, 0.0, 0.010}}},
    {"a long stall starts a new schedule", 50, {{0.200, 0.0, 0.0}, {0.005, 0.0, 0.015}}},
    {"the platform default is 60 frames a second", -1, {{0.0, 0.0, 1.0 / 60.0}}},
};

TEST(FramePacer, SleepsTheRemainderOfEachFrame) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The pacer carries its schedule between frames, so each case needs a new one.
        FramePacer pacer;
        pacer.SetTargetFrameRate(c.targetFrameRate);
        double clock = 100.0;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            SCOPED_TRACE(i);
            const double start = clock;
            clock += c.frames[i].work;
            const double sleep = pacer.EndFrame(start, clock);
            EXPECT_NEAR(sleep, c.frames[i].expectedSleep, 1e-9);
            // With a 0.020 period, 0.005 of work plus a 0.015 sleep that overruns by 0.003 ends at
            // 0.023. The next frame's work ends at 0.028 and its deadline is 0.040, which leaves
            // 0.012.
            clock += sleep + c.frames[i].oversleep;
        }
    }
}

TEST(FramePacer, VerticalSyncPacesTheFramesItself) {
    FramePacer pacer;
    pacer.SetTargetFrameRate(30);
    pacer.SetPacedByDisplay(true);
    EXPECT_EQ(pacer.EndFrame(0.0, 0.001), 0.0);
    pacer.SetPacedByDisplay(false);
    EXPECT_NEAR(pacer.EndFrame(1.0, 1.001), 1.0 / 30.0 - 0.001, 1e-9);
}

}  // namespace
}  // namespace Engine
