#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Easing.h"

namespace Engine {
class ComponentRegistry;
class RectTransform;
}  // namespace Engine

namespace Halvern {

// Places a pop-up (m_Root) at the pointer, opening towards the middle of the screen but
// not past the left or bottom edge of this object's rectangle, and lets it grow in.
// Main thread only.
class PositionAdjuster : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // Called by the owner when the pop-up opens at the touch point.
    void AdjustPosition();

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::RectTransform> m_Root;          // the pop-up to place
    Engine::Vector2 m_Offset;                           // added to the pointer's place, parent space
    float m_AnimTime = 0.2f;                            // grow-in time; 0 or less: none
    Engine::Ease m_AnimEase = Engine::Ease::kOutQuint;
    Engine::Ref<Engine::RectTransform> m_ParentRect;    // own rectangle, taken on waking
    Engine::Vector2 m_CenterVec{0.5f, 0.5f};            // pivot while the pointer is placed
};

}  // namespace Halvern
