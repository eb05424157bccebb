#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "guide/core/AbstractGuideCommand.h"

#include <memory>
#include <vector>

namespace Engine {
class Transform;
}

namespace Halvern {

class IUINodeFinder;

// Forces the next tap onto one node (item 0, a finder): every panel stays visible but takes
// no input (the UI manager's top hide mask), and each frame a press and then a release that
// land on the node (or below it) are delivered to it, the release ending the step. Should
// the node be destroyed meanwhile, the panels take input again at once.
class ButtonHackCommand : public AbstractGuideCommand {
public:
    ~ButtonHackCommand() override;
    void SetParam(const GuideArgs& args) override;
    // The per-frame check (an application frame hook while the command runs).
    void Update();
    // Whether the pointer is over the node now, through the raycaster of its canvas.
    [[nodiscard]] bool CheckIsTouchInTarget() const;

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void RemoveHook();

    std::shared_ptr<IUINodeFinder> m_Finder;
    Engine::Ref<Engine::Transform> m_TargetButton;  // the found node
    bool m_HasDown = false;
    bool m_IsHooked = false;
    static inline std::vector<Engine::RaycastResult> m_Result;  // reused by every hit test
};

}  // namespace Halvern
