#pragma once

#include "framework/core/LifeToken.h"
#include "guide/core/AbstractGuideCommand.h"
#include "guide/core/GuideLiftedNode.h"
#include "guide/core/GuideTimer.h"
#include "guide/game/GuidePointing.h"

#include <memory>
#include <optional>
#include <vector>

namespace Halvern {
class IUINodeFinder;
}

namespace Fenmark::Game {

// Lifts several UI nodes (every item a node finder, in order) above the highlight mask: each
// draws through a canvas just above the mask panel and takes touches through a raycaster,
// and the mask opens as a top panel once every node is found. A finder that finds nothing
// stops the lifting there and no mask opens. The lifted order is re-asserted every 0.1 s of
// game time by one timer for all nodes, which each report of the mask starts over and the
// end cancels. The end closes the mask and leaves every node as it was.
class HighlightUIsCommand : public Halvern::AbstractGuideCommand, public IGuidePointer {
public:
    static constexpr float kReassertSeconds = 0.1f;

    ~HighlightUIsCommand() override;
    void SetParam(const Halvern::GuideArgs& args) override;
    // The mask panel's report of its sorting order.
    void OnSortingOrderUpdate(int order);
    [[nodiscard]] bool GetPointTarget(GuidePointTarget& target) const override;

    [[nodiscard]] std::size_t finderCount() const { return m_Finders.size(); }
    // The lifted nodes; null outside a run.
    [[nodiscard]] const std::vector<Halvern::GuideLiftedNode>* lifted() const { return m_LstCanvas ? &*m_LstCanvas : nullptr; }
    [[nodiscard]] bool isTimerRunning() const { return m_Timer.isRunning(); }
    [[nodiscard]] int timerID() const { return m_Timer.id(); }

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void LiftAll() const;
    void OnTimeReach();

    std::vector<std::shared_ptr<Halvern::IUINodeFinder>> m_Finders;  // null for an item that is no finder
    bool m_NeedClose = true;
    int m_PanelOrder = 0;
    std::optional<std::vector<Halvern::GuideLiftedNode>> m_LstCanvas;  // from the start until the end
    Halvern::GuideTimer m_Timer;                                      // the one re-assertion chain
    Halvern::LifeToken m_Life;                                        // the mask panel calls back through it
};

}  // namespace Fenmark::Game
