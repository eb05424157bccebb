#pragma once

#include "guide/core/AbstractGuideCommand.h"
#include "guide/core/GuideTimer.h"

namespace Halvern {

// Ends its step after item 0 seconds of game time (0 without a parameter: at the next
// game-time tick), so it waits while the game is paused. A number that does not read is
// logged and waits 0 seconds.
class DelayCommand : public AbstractGuideCommand {
public:
    DelayCommand() = default;
    void SetParam(const GuideArgs& args) override;
    [[nodiscard]] float delay() const { return m_Delay; }

protected:
    // A delay on real time, which runs on while the game is paused.
    explicit DelayCommand(bool isRealTime) : m_IsRealTime(isRealTime) {}
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    GuideTimer m_Timer;   // pending while the step waits
    float m_Delay = 0.f;  // seconds
    bool m_IsRealTime = false;
};

}  // namespace Halvern
