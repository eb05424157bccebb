/*
 * Turns the target rate into a period and carries a deadline from frame to frame, where a negative
 * value means no schedule yet.
 */
#include "engine/backend/sdl/FramePacer.h"

#include <algorithm>

namespace Engine {

void FramePacer::SetTargetFrameRate(int framesPerSecond) {
    const int rate = framesPerSecond > 0 ? std::min(framesPerSecond, 1000) : kDefaultFrameRate;
    const double period = 1.0 / rate;
    if (period != m_Period) {
        m_Period = period;
        m_Deadline = -1.0;
    }
}

double FramePacer::EndFrame(double frameStart, double now) {
    if (m_IsPacedByDisplay) {
        m_Deadline = -1.0;
        return 0.0;
    }
    // With a period of 0.02, a first frame begun at 10.00 and ended at 10.005 sleeps 0.015.
    m_Deadline = m_Deadline < 0.0 ? frameStart + m_Period : m_Deadline + m_Period;
    if (now - m_Deadline > m_Period) m_Deadline = now;  // too far behind: begin again from now
    return std::max(0.0, m_Deadline - now);
}

}  // namespace Engine
