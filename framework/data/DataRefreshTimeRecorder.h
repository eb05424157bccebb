#pragma once

#include <limits>

namespace Halvern {

// A throttle: tells whether at least a minimum interval of real time has passed since the
// last refresh (a rank list every 300 s, a friend list every 1200 s). Main thread.
class DataRefreshTimeRecorder {
public:
    explicit DataRefreshTimeRecorder(float minRefreshOffset) : m_MinRefreshOffset(minRefreshOffset) {}

    // True for a new or reset recorder, then once the interval has passed since RecordRefreshTime.
    [[nodiscard]] bool needRefresh() const;
    void RecordRefreshTime();
    void Reset() { m_LastRefreshTime = std::numeric_limits<float>::lowest(); }

private:
    float m_MinRefreshOffset = 0.f;                                   // seconds
    float m_LastRefreshTime = std::numeric_limits<float>::lowest();  // real time since start-up; lowest: never
};

}  // namespace Halvern
