#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Engine {
class ComponentRegistry;
class Transform;
template <class S>
class StructFields;
}  // namespace Engine

namespace Halvern {

// A group of items that slide out from and back to a control button; each click toggles it. Main thread only.
class PopupAction : public Engine::Behaviour {
public:
    enum class eState { kNone = 0, kPull = 1, kPop = 2 };

    // One sliding item, set in the template.
    struct PopItem {
        Engine::Vector3 m_StartPos;                  // local position when popped back
        Engine::Vector3 m_EndPos;                    // local position when pulled out
        Engine::Ref<Engine::Transform> m_ContextRoot;  // what moves
        float m_AnimSpeed = 200.f;                   // units per second
        Engine::Ref<Engine::Image> m_DirImage;       // turns with the slide; may be missing

        static void RegisterFields(Engine::StructFields<PopItem>& fields);
    };

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // The flag is kept for callers; both always animate.
    void Pull(bool anim = true);
    void Pop(bool anim = true);

    [[nodiscard]] eState GetCurrentState() const { return m_CurrentState; }
    std::vector<PopItem>& GetPopItems() { return m_PopItemArray; }
    void SetControlButton(Engine::Button* button) { m_ControlButton = button; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();
    static void Slide(const PopItem& item, Engine::Vector3 to, Engine::Vector3 dirAngles);

    std::vector<PopItem> m_PopItemArray;
    Engine::Ref<Engine::Button> m_ControlButton;
    eState m_CurrentState = eState::kNone;
};

}  // namespace Halvern
