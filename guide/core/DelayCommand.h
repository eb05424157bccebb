#pragma once

#include "framework/core/LifeToken.h"
#include "guide/core/AbstractGuideCommand.h"

namespace Halvern {

// Ends its step after item 0 seconds of game time (0 without a parameter: at the next
// game-time tick), so it waits while the game is paused.
class DelayCommand : public AbstractGuideCommand {
public:
    ~DelayCommand() override;
    void SetParam(const GuideArgs& args) override;
    [[nodiscard]] float delay() const { return m_Delay; }

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void CancelTimer();

    int m_Timer = -1;     // the pending timer's id
    float m_Delay = 0.f;  // seconds of game time
    LifeToken m_Life;
};

}  // namespace Halvern
