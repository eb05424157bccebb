#pragma once

#include "engine/scene/Ref.h"
#include "guide/core/AbstractGuideCommand.h"

#include <memory>

namespace Engine {
class Button;
}

namespace Halvern {

class IUINodeFinder;

// Ends its step when the button on a found node (item 0, a finder) is clicked; the button's
// other click listeners run as usual. A node without a button leaves it idle.
class ButtonCommand : public AbstractGuideCommand {
public:
    ~ButtonCommand() override;
    void SetParam(const GuideArgs& args) override;

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void OnClick();
    void Forget();

    std::shared_ptr<IUINodeFinder> m_Finder;
    Engine::Ref<Engine::Button> m_TargetButton;  // listened to while the step runs
};

}  // namespace Halvern
