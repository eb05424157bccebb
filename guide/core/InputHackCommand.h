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

// What a forcing command lets through to its node.
enum class ForcedInput {
    kTap,      // a press and a release on the node
    kRelease,  // a release on the node, wherever the press began
    kDrag,     // a drag begun anywhere, forwarded to the node
};

// The shared side of the commands that force the player's hand onto one node (item 0, a
// finder): from the start every panel stays visible but takes no input (the UI manager's
// top hide mask), and each frame the subclass forwards the pointer to the node. A node
// not found at the start leaves the command idle; a node destroyed meanwhile gives the
// panels their input back at once. The finish always gives it back. Main thread only.
class InputHackCommand : public AbstractGuideCommand {
public:
    ~InputHackCommand() override;
    void SetParam(const GuideArgs& args) override;
    // The per-frame check (an application frame hook while the command blocks).
    void Update();
    // Whether the pointer is over the node now, through the raycaster of its canvas (asked
    // directly, so it answers while the mask has switched it off).
    [[nodiscard]] bool CheckIsTouchInTarget() const;

    // --- for a player bot
    // The node the command forces input onto, while it blocks; null otherwise.
    [[nodiscard]] Engine::Transform* targetButton() const;
    [[nodiscard]] virtual ForcedInput forcedInput() const = 0;
    // The forcing command started last of those that block now with a live node, or null:
    // the node a bot presses (and, for a drag, moves from) to follow the tutorial.
    [[nodiscard]] static InputHackCommand* Current();

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;
    // Takes every panel's input away (true) or gives it back (false).
    virtual void SetBlocked(bool isBlocked);
    // One frame of forced input onto the live node.
    virtual void OnFrame(Engine::Transform& node) = 0;
    // Ends the step, then delivers a click to node (the step's end may free the UI first).
    void FinishStepAndClick(Engine::Transform& node);

    bool m_HasDown = false;

private:
    void RemoveHook();

    std::shared_ptr<IUINodeFinder> m_Finder;
    Engine::Ref<Engine::Transform> m_TargetButton;  // the found node
    bool m_IsHooked = false;
    static inline std::vector<Engine::RaycastResult> m_Result;  // reused by every hit test
    static inline std::vector<InputHackCommand*> s_Blocking;    // in start order
};

}  // namespace Halvern
