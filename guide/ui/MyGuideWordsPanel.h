#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

namespace Engine {
class GameObject;
class Text;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

// The guide's tip: a words box kept next to a UI node. Opened with the tip command's list
// (close flag, text key, target node finder or "null", offset "x|y|z" or "null", layer);
// "null" keeps what an earlier opening set. Each frame the box follows its target when the
// target moved in x or y: placed on it, shifted by the offset with its local x held within
// -200..200, bobbing 15 units up once a second; each opening lays it out once whatever
// the target's place. Closes itself when its hide animation ends.
// Main thread only.
class MyGuideWordsPanel : public Halvern::AbstractAnimPanel {
public:
    static constexpr float kMaxOffsetX = 200.f;  // the box stays this near the screen's middle

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // The target's world position (zero without a target).
    [[nodiscard]] Engine::Vector3 GetTipPos() const;

    [[nodiscard]] Engine::GameObject* wordsBox() const { return m_ObjGuide.Get(); }
    [[nodiscard]] Engine::Text* tipText() const { return m_TxtTip.Get(); }
    [[nodiscard]] Engine::Transform* target() const { return m_Target.Get(); }
    [[nodiscard]] Engine::Vector3 offsetPos() const { return m_OffsetPos; }

protected:
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnPanelHideComplete() override;
    void Update() override { Layout(); }

private:
    void Layout();

    Engine::Ref<Engine::GameObject> m_ObjGuide;
    Engine::Ref<Engine::Text> m_TxtTip;
    Engine::Ref<Engine::Transform> m_Target;
    Engine::Vector3 m_OffsetPos{};
    Engine::Vector3 m_OldPos{};                   // the target's world position at the last layout
    Engine::Vector3 m_MoveToPos{0.f, 15.f, 0.f};  // the bob, from the placed position
    bool m_HasOldPos = false;                     // false until the box was laid out once
};

}  // namespace Fenmark::Game
