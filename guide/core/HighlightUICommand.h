#pragma once

#include "framework/core/LifeToken.h"
#include "guide/core/AbstractGuideCommand.h"
#include "guide/core/GuideLiftedNode.h"
#include "guide/core/GuideTimer.h"

#include <memory>

namespace Halvern {

class IUINodeFinder;

// Lifts a found node (item 0, a finder) above the highlight mask panel: the node gets a
// canvas sorted just above the mask (its own, or one added) and a raycaster, and the mask
// panel opens as a top panel and reports its sorting order back. The lifted order is
// re-asserted every 0.1 s of game time while the command runs, by one timer that a new
// report restarts and the end cancels. At the end the node's canvas and raycaster are as
// they were; with the close flag (item 1) off and a normal end the mask stays open.
class HighlightUICommand : public AbstractGuideCommand {
public:
    static constexpr float kReassertSeconds = 0.1f;

    void SetParam(const GuideArgs& args) override;
    // The mask panel's report of its sorting order.
    void OnMaskSortingOrder(int order);
    [[nodiscard]] Engine::Canvas* canvas() const { return m_Node.canvas(); }
    [[nodiscard]] bool isTimerRunning() const { return m_Timer.isRunning(); }
    [[nodiscard]] int timerID() const { return m_Timer.id(); }

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void PostTimer();
    void OnTimer();

    std::shared_ptr<IUINodeFinder> m_Finder;
    bool m_NeedClose = true;
    GuideLiftedNode m_Node;  // the node's canvas and raycaster while lifted
    int m_PanelOrder = 0;    // the mask panel's last reported order
    GuideTimer m_Timer;      // the one re-assertion timer
    LifeToken m_Life;        // the mask panel calls back through it
};

}  // namespace Halvern
