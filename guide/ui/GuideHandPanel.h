#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "framework/ui/AbstractPanel.h"

namespace Engine {
class Button;
class Transform;
}  // namespace Engine

namespace Halvern {

// The guide's bouncing hand over one UI node, as a top panel. Opened with (node, offset) it
// follows the node and hides its button; opened without arguments it points at its own
// centre and shows its button, whose click (EngineEventID::OnWorldHandBeClick) is how a
// hand command ends its step. Owned by its scene object; main thread only.
class GuideHandPanel : public AbstractPanel {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    [[nodiscard]] Engine::Transform* target() const { return m_Target.Get(); }
    [[nodiscard]] Engine::Transform* handImage() const { return m_HandImage.Get(); }
    [[nodiscard]] Engine::Button* button() const { return m_Button.Get(); }
    [[nodiscard]] Engine::Vector3 offsetPos() const { return m_OffsetPos; }

protected:
    void OnUIInit() override;
    void OnPanelOpen(const EventParam& args) override;
    void Update() override;

private:
    // Places the hand on the target when the target moved in x or y, and starts its bounce.
    void FollowTarget();
    void OnClickButton();

    Engine::Ref<Engine::Transform> m_HandImage;
    Engine::Vector3 m_OffsetPos{};
    Engine::Vector3 m_MoveToPos{0.f, 15.f, 0.f};  // the bounce, from the placed position
    Engine::Vector3 m_OldPos{};                   // the target's last followed position
    bool m_HasOldPos = false;                     // false until the hand was placed once
    Engine::Ref<Engine::Transform> m_Target;
    Engine::Ref<Engine::Button> m_Button;
};

}  // namespace Halvern
