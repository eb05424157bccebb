/*
 * Resizes a template's rectangle by the ratio between the layout aspect and the screen aspect.
 * Awake records the starting size, and every later resize works from it, so factors never pile up.
 */
#include "game/ui/UIContentScaler.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Fenmark::Game {

void UIContentScaler::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<UIContentScaler>()
        .Field("scaleSubRoot", &UIContentScaler::scaleSubRoot)
        .Field("lockX", &UIContentScaler::lockX);
}

void UIContentScaler::Awake() {
    m_DefaultRatio = 0.5625f;
    m_Rect = Engine::RectTransform::From(GetGameObject()->GetTransform());
    if (m_Rect) m_OriginSize = m_Rect->GetRect().size();
}

void UIContentScaler::Update() {
    const int height = Engine::Screen::GetHeight();
    // The last height starts at 0, so the first frame with a real height also resizes.
    if (height == m_LastHeight) return;
    m_LastHeight = height;
    ResizeUIContent();
}

void UIContentScaler::ResizeUIContent() {
    Engine::RectTransform* rect = m_Rect.Get();
    const int height = Engine::Screen::GetHeight();
    if (!rect || height <= 0) return;
    const float aspect = static_cast<float>(Engine::Screen::GetWidth()) / static_cast<float>(height);
    if (aspect <= 0.0f) return;
    // A 1080 x 2340 screen has aspect 0.4615, giving factor 1.21875; with lockX a 1080 x 1920
    // rectangle becomes 1080 x 2340.
    const float factor = m_DefaultRatio / aspect;
    const Engine::Vector2 size = lockX ? Engine::Vector2(m_OriginSize.x, m_OriginSize.y * factor) : m_OriginSize * factor;
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::kHorizontal, size.x);
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::kVertical, size.y);
    Engine::Transform* transform = GetGameObject()->GetTransform();
    // With several children or none, only the rectangle changes.
    if (scaleSubRoot && transform->GetChildCount() == 1) {
        transform->GetChild(0)->SetLocalScale(Engine::Vector3(factor, factor, factor));
    }
}

}  // namespace Fenmark::Game
