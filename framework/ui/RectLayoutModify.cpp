/*
 * Places and sizes the object's own rectangle from two opposite corners of a four-point outline.
 * Both public overloads lead to one update step, which fetches the rectangle on demand, so points
 * can be set before Awake has run.
 */
#include "framework/ui/RectLayoutModify.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Halvern {

void RectLayoutModify::RegisterComponent(Engine::ComponentRegistry& registry) { registry.Add<RectLayoutModify>(); }

void RectLayoutModify::Awake() { EnsureRect(); }

Engine::RectTransform* RectLayoutModify::EnsureRect() {
    if (!m_Rect) {
        m_Rect = Engine::RectTransform::From(GetGameObject()->GetTransform());
        if (!m_Rect) m_Rect = GetGameObject()->AddComponent<Engine::RectTransform>();
    }
    return m_Rect;
}

void RectLayoutModify::SetLocatingPoints(const std::vector<Engine::Vector3>& corners) {
    SetLocatingPoints(corners, {}, {});
}

void RectLayoutModify::SetLocatingPoints(const std::vector<Engine::Vector3>& corners, Engine::Vector2 sizeOffset,
                                         Engine::Vector2 positionOffset) {
    // This is the only size check; UpdateRectLayout indexes the points without looking again.
    if (corners.size() < 4) return;
    UpdateRectLayout(corners, sizeOffset, positionOffset);
}

void RectLayoutModify::UpdateRectLayout(const std::vector<Engine::Vector3>& corners, Engine::Vector2 sizeOffset,
                                        Engine::Vector2 positionOffset) {
    Engine::RectTransform* rect = EnsureRect();
    if (!rect) return;
    const Engine::Vector3& c0 = corners[0];
    const Engine::Vector3& c2 = corners[2];
    // The midpoint and the side lengths come from corners 0 and 2 alone: (100, 50) and (300, 150)
    // give position (200, 100) and size 200 by 100. A size offset of (20, 10) makes that 220 by
    // 110.
    rect->SetLocalPosition({(c0.x + c2.x) / 2.f + positionOffset.x, (c0.y + c2.y) / 2.f + positionOffset.y, 0.f});
    // The absolute value keeps the measured size positive when the two corners arrive swapped.
    rect->SetSizeDelta({std::fabs(c2.x - c0.x) + sizeOffset.x, std::fabs(c2.y - c0.y) + sizeOffset.y});
}

}  // namespace Halvern
