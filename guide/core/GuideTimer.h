#pragma once

#include "framework/core/LifeToken.h"

#include <functional>

namespace Halvern {

// One pending timed callback of a guide command (game time, or real time that runs on while
// the game is paused): posting again replaces the pending one, and it is cancelled when the
// command ends or dies (a callback never reaches a dead owner). Main thread only.
class GuideTimer {
public:
    GuideTimer() = default;
    ~GuideTimer() { Cancel(); }
    GuideTimer(const GuideTimer&) = delete;
    GuideTimer& operator=(const GuideTimer&) = delete;

    // Calls onFire once after that many seconds of game time.
    void Post(float seconds, std::function<void()> onFire);
    // Calls onFire once after that many seconds of real time.
    void PostReally(float seconds, std::function<void()> onFire);
    void Cancel();
    [[nodiscard]] bool isRunning() const { return m_Timer > 0; }
    // The pending timer's id, -1 when none.
    [[nodiscard]] int id() const { return m_Timer; }

private:
    void PostOn(bool isReal, float seconds, std::function<void()> onFire);

    int m_Timer = -1;
    LifeToken m_Life;
};

}  // namespace Halvern
