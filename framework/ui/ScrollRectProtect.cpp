/*
 * Checks the scroll position each frame and pulls it back to the nearest limit when either axis
 * has left its range.
 */
#include "framework/ui/ScrollRectProtect.h"

#include "engine/assets/ComponentRegistry.h"

#include <algorithm>

namespace Halvern {

void ScrollRectProtect::Awake() {
    if (!m_Rect) m_Rect = GetComponent<Engine::ScrollRect>();
}

void ScrollRectProtect::Update() {
    Engine::ScrollRect* scroll = m_Rect.Get();
    if (!scroll) return;
    const Engine::Vector2 p = scroll->GetNormalizedPosition();
    const auto outside = [](float v) { return v < 0.f || v > 1.f; };
    // Written only when needed, so a view within range is left alone; (1.2, 0.5) becomes (1, 0.5).
    if (outside(p.x) || outside(p.y)) scroll->SetNormalizedPosition({std::clamp(p.x, 0.f, 1.f), std::clamp(p.y, 0.f, 1.f)});
}

void ScrollRectProtect::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ScrollRectProtect>().Field("m_Rect", &ScrollRectProtect::m_Rect);
}

}  // namespace Halvern
