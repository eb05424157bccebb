/*
 * Opens a pop-up at the pointer in one pass whose order matters. The root is first brought to a
 * known scale and pivot, then placed and shifted by the offset. Its opening side is chosen from
 * the pointer's half of the screen and corrected against the parent bounds, and only then does the
 * grow-in start.
 */
#include "framework/ui/PositionAdjuster.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/ui/WorldUIBinding.h"

#include <algorithm>

namespace Halvern {

void PositionAdjuster::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<PositionAdjuster>()
        .Field("m_Root", &PositionAdjuster::m_Root)
        .Field("m_Offset", &PositionAdjuster::m_Offset)
        .Field("m_AnimTime", &PositionAdjuster::m_AnimTime)
        .Field("m_AnimEase", &PositionAdjuster::m_AnimEase)
        .Field("m_CenterVec", &PositionAdjuster::m_CenterVec);
}

void PositionAdjuster::Awake() { m_ParentRect = Engine::RectTransform::From(GetTransform()); }

void PositionAdjuster::AdjustPosition() {
    Engine::RectTransform* root = m_Root.Get();
    if (!root) return;
    Engine::Tweens::Kill(root);
    // A grow-in killed halfway leaves a partial scale; this restores full size, which also stays
    // when no animation follows.
    root->SetLocalScale({1.f, 1.f, 1.f});
    root->SetPivot(m_CenterVec);

    // The pointer through the UI camera: viewport to pick the opening side, world to stand on.
    const Engine::Vector2 screen = Engine::Input::GetMousePosition();
    const Engine::Camera* camera = WorldUIBinding::FindUICamera();
    Engine::Vector2 viewport;
    if (camera) {
        viewport = camera->ScreenToViewportPoint({screen.x, screen.y, 0.f}).XY();
    } else {
        // At least 1 is used as divisor, so a screen reporting zero size cannot cause a division
        // by zero.
        viewport = {screen.x / static_cast<float>(std::max(Engine::Screen::GetWidth(), 1)),
                    screen.y / static_cast<float>(std::max(Engine::Screen::GetHeight(), 1))};
    }
    const Engine::RectTransform* plane = Engine::RectTransform::From(root->GetParent());
    Engine::Vector3 world;
    if (Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(plane ? plane : root, screen, camera, world)) {
        root->SetPosition(world);
    }

    const Engine::Vector3 placed = root->GetLocalPosition();
    const Engine::Vector3 local{placed.x + m_Offset.x, placed.y + m_Offset.y, 0.f};
    root->SetLocalPosition(local);

    // The pivot is the corner that stays at the pointer: at viewport (0.8, 0.3) it is (1, 0), so
    // the pop-up extends left and up. Exactly 0.5 counts as the lower half.
    Engine::Vector2 pivot{viewport.x > 0.5f ? 1.f : 0.f, viewport.y > 0.5f ? 1.f : 0.f};
    if (const Engine::RectTransform* parentRect = m_ParentRect.Get()) {
        const Engine::Vector2 offsetMin = root->GetOffsetMin();
        const Engine::Rect size = root->GetRect();
        const Engine::Rect bounds = parentRect->GetRect();
        // offsetMin was read with m_CenterVec as pivot. At 0.5 the left edge lies half a width
        // from the pointer, so taking off another half gives the edge that pivot 1 would produce:
        // width 200 and offsetMin -400 give -500, and a bound of -480 turns the pivot to 0.
        if (offsetMin.x - size.width / 2.f < bounds.xMin()) pivot.x = 0.f;
        if (offsetMin.y - size.height / 2.f < bounds.yMin()) pivot.y = 0.f;
    }
    root->SetPivot(pivot);
    // Written again after the pivot change, so the chosen corner lands on the offset pointer
    // position.
    root->SetLocalPosition(local);

    if (m_AnimTime > 0.f) {
        root->SetLocalScale({0.f, 0.f, 0.f});
        Engine::TransformTweens::Scale(root, 1.f, m_AnimTime).SetEase(m_AnimEase);
    }
}

}  // namespace Halvern
