#pragma once

namespace Engine {

// Paces the desktop frame loop to a target rate: after each frame it says how long
// to sleep so that frames begin one period apart. It keeps a running deadline
// rather than sleeping a fixed period, so oversleeping and short frames even out;
// a frame late by more than a period starts a new schedule, so a stall (a window
// drag, a breakpoint) is not made up with a burst of frames. Pure arithmetic on the
// times it is given; main thread only.
class FramePacer {
public:
    static constexpr int kDefaultFrameRate = 60;  // the desktop's rate when the game asks for the platform default

    // Frames per second; 0 or less: the default rate.
    void SetTargetFrameRate(int framesPerSecond);
    [[nodiscard]] double GetPeriod() const { return m_Period; }
    // With vertical sync the display paces the frames: no sleep.
    void SetPacedByDisplay(bool isPaced) { m_IsPacedByDisplay = isPaced; }

    // The frame that began at frameStart ended at now (seconds on one monotonic clock):
    // how many seconds to sleep before the next one begins.
    [[nodiscard]] double EndFrame(double frameStart, double now);
    // Forgets the schedule (after a pause in drawing).
    void Restart() { m_Deadline = -1.0; }

private:
    double m_Period = 1.0 / kDefaultFrameRate;
    double m_Deadline = -1.0;  // when the next frame should begin; < 0 before the first
    bool m_IsPacedByDisplay = false;
};

}  // namespace Engine
