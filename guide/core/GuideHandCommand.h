#pragma once

#include "engine/base/Math.h"
#include "framework/core/OnEvent.h"
#include "guide/core/AbstractGuideCommand.h"

#include <memory>

namespace Halvern {

class IUINodeFinder;

// Shows the guide hand on a found node (item 0, a finder) at an offset (item 2, "x|y|z"),
// as a top panel. It ends its step only when the hand panel reports a click of its own
// button (EngineEventID::OnWorldHandBeClick); with the close flag (item 1) off and a normal
// end of the step the hand stays on screen for the next step.
class GuideHandCommand : public AbstractGuideCommand {
public:
    ~GuideHandCommand() override;
    void SetParam(const GuideArgs& args) override;
    [[nodiscard]] bool needClose() const { return m_NeedClose; }
    [[nodiscard]] Engine::Vector3 offset() const { return m_Offset; }

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void OnHandClick(int key, const EventParam& param);
    void StopListening();

    std::shared_ptr<IUINodeFinder> m_Finder;
    bool m_NeedClose = true;
    Engine::Vector3 m_Offset{};
    bool m_IsListening = false;
};

}  // namespace Halvern
