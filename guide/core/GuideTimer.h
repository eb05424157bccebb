#pragma once

#include "framework/core/LifeToken.h"

#include <functional>

namespace Halvern {

// One pending game-time callback of a guide command: posting again replaces the pending one,
// and it is cancelled when the command ends or dies (a callback never reaches a dead owner).
// Main thread only.
class GuideTimer {
public:
    GuideTimer() = default;
    ~GuideTimer() { Cancel(); }
    GuideTimer(const GuideTimer&) = delete;
    GuideTimer& operator=(const GuideTimer&) = delete;

    // Calls onFire once after that many seconds of game time.
    void Post(float seconds, std::function<void()> onFire);
    void Cancel();
    [[nodiscard]] bool isRunning() const { return m_Timer > 0; }
    // The pending timer's id, -1 when none.
    [[nodiscard]] int id() const { return m_Timer; }

private:
    int m_Timer = -1;
    LifeToken m_Life;
};

}  // namespace Halvern
