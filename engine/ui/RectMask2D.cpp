/*
 * Derives a clip rectangle from the object's rectangle and the padding, and registers the mask
 * with the object's rect transform from Awake until OnDestroy.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

Rect RectMask2D::GetClipRect() const {
    const RectTransform* rect = RectTransform::From(GetTransform());
    if (!rect) return {};
    Rect r = rect->GetRect();
    // Padding larger than the rectangle stops at 0: width 100 with left 70 and right 50 gives 0,
    // not -20.
    const float width = std::max(r.width - m_Padding.x - m_Padding.z, 0.f);
    const float height = std::max(r.height - m_Padding.y - m_Padding.w, 0.f);
    return {r.x + m_Padding.x, r.y + m_Padding.y, width, height};
}

void RectMask2D::Awake() {
    if (RectTransform* rect = RectTransform::Require(GetGameObject())) rect->BindRectMask(this, true);
}

void RectMask2D::OnDestroy() {
    if (RectTransform* rect = RectTransform::From(GetTransform())) rect->BindRectMask(this, false);
}

}  // namespace Engine
