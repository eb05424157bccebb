#pragma once

#include "guide/core/PanelUpdateTrigger.h"

#include <memory>

namespace Halvern {

class IUINodeFinder;

// Ready while a finder (item 0, a common parameter) finds its node; reports at once when
// started and after every panel update. Without a finder it is never ready.
class UINodeVisibleTrigger : public PanelUpdateTrigger {
public:
    [[nodiscard]] bool isReady() override;
    void SetParam(const GuideArgs& args) override;
    void Start(const Listener& listener) override;

protected:
    [[nodiscard]] bool IsNodeFound() const;

private:
    std::shared_ptr<IUINodeFinder> m_Finder;
};

// Ready while the finder finds nothing (also without a finder).
class UINodeInvisibleTrigger : public UINodeVisibleTrigger {
public:
    [[nodiscard]] bool isReady() override { return !IsNodeFound(); }
};

}  // namespace Halvern
