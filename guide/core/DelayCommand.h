#pragma once

#include "guide/core/AbstractGuideCommand.h"
#include "guide/core/GuideTimer.h"

namespace Halvern {

// Ends its step after item 0 seconds of game time (0 without a parameter: at the next
// game-time tick), so it waits while the game is paused.
class DelayCommand : public AbstractGuideCommand {
public:
    void SetParam(const GuideArgs& args) override;
    [[nodiscard]] float delay() const { return m_Delay; }

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    GuideTimer m_Timer;   // pending while the step waits
    float m_Delay = 0.f;  // seconds of game time
};

}  // namespace Halvern
