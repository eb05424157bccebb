/*
 * Keeps an image's sprite and drawing settings, and works out the sizes it reports to layout.
 * Setters return early when nothing changes; otherwise sprite, type and pixel density mark the
 * layout dirty because they feed GetPreferredSize, while fill and aspect settings mark only the
 * vertices. Sizes pass from sprite pixels to canvas units through GetPixelsPerUnit, which both
 * SetNativeSize and the preferred size divide by. Choose the fill method before the fill origin,
 * since changing the method resets the origin.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

void Image::SetSprite(const Sprite* sprite) {
    if (!sprite || !sprite->IsValid()) {
        if (!m_Sprite) return;
        m_Sprite.reset();
    } else {
        // Compares by value, so setting an equal sprite again costs no layout pass.
        if (m_Sprite && *m_Sprite == *sprite) return;
        m_Sprite = *sprite;
    }
    SetLayoutDirty();
}

void Image::SetType(Type type) {
    if (m_Type == type) return;
    m_Type = type;
    SetLayoutDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (m_FillMethod == method) return;
    m_FillMethod = method;
    m_FillOrigin = 0;  // origins mean different things per method
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    const int count = m_FillMethod == FillMethod::kHorizontal || m_FillMethod == FillMethod::kVertical ? 2 : 4;
    // The range depends on the current method: an origin of 3 becomes 1 for a horizontal fill but
    // stays 3 for a radial one.
    origin = std::clamp(origin, 0, count - 1);
    if (m_FillOrigin == origin) return;
    m_FillOrigin = origin;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    amount = amount >= 0.f ? std::min(amount, 1.f) : 0.f;  // NaN fails the comparison and lands on 0
    if (m_FillAmount == amount) return;
    m_FillAmount = amount;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool isClockwise) {
    if (m_FillClockwise == isClockwise) return;
    m_FillClockwise = isClockwise;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool isFilled) {
    if (m_FillCenter == isFilled) return;
    m_FillCenter = isFilled;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool isPreserving) {
    if (m_PreserveAspect == isPreserving) return;
    m_PreserveAspect = isPreserving;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // The floor keeps the division in GetPreferredSize away from zero.
    multiplier = std::max(multiplier, 0.01f);
    if (m_PixelsPerUnitMultiplier == multiplier) return;
    m_PixelsPerUnitMultiplier = multiplier;
    SetLayoutDirty();
}

// A sprite at 200 pixels per unit on a canvas with a reference of 100 gives 2, so 64 sprite pixels
// cover 32 units. A missing sprite or canvas, or a sprite density that isn't positive, counts as
// 100.
float Image::GetPixelsPerUnit() const {
    const float spritePixelsPerUnit = m_Sprite && m_Sprite->pixelsPerUnit > 0.f ? m_Sprite->pixelsPerUnit : 100.f;
    const Canvas* canvas = GetCanvas();
    const float reference = canvas ? canvas->GetReferencePixelsPerUnit() : 100.f;
    return reference > 0.f ? spritePixelsPerUnit / reference : 1.f;
}

Rect Image::GetFilledRect() const {
    const RectTransform* rect = GetRectTransform();
    Rect r = rect ? rect->GetRect() : Rect{};
    if (m_Type != Type::kFilled) return r;
    if (m_FillMethod == FillMethod::kHorizontal) {
        const float width = r.width * m_FillAmount;
        // The origin edge stays put, so x must move while r still has its full width: for x 0,
        // width 100 and amount 0.25, the right origin gives x 75 and width 25.
        if (m_FillOrigin == static_cast<int>(OriginHorizontal::kRight)) r.x = r.xMax() - width;
        r.width = width;
    } else if (m_FillMethod == FillMethod::kVertical) {
        const float height = r.height * m_FillAmount;
        if (m_FillOrigin == static_cast<int>(OriginVertical::kTop)) r.y = r.yMax() - height;
        r.height = height;
    }
    return r;
}

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!m_Sprite || !rect) return;
    const float pixelsPerUnit = GetPixelsPerUnit();
    // With both anchors at one point the size delta is the whole size, not an offset from the
    // parent's size.
    rect->SetAnchorMax(rect->GetAnchorMin());
    rect->SetSizeDelta({m_Sprite->size.x / pixelsPerUnit, m_Sprite->size.y / pixelsPerUnit});
    SetLayoutDirty();
}

float Image::GetPreferredSize(int axis) const {
    if (!m_Sprite) return 0.f;
    float pixels = axis == 0 ? m_Sprite->size.x : m_Sprite->size.y;
    float pixelsPerUnit = GetPixelsPerUnit();
    if (m_Type == Type::kSliced || m_Type == Type::kTiled) {
        // A sliced picture needs only its borders; the middle stretches.
        if (m_Sprite->HasBorder()) {
            pixels = axis == 0 ? m_Sprite->border.x + m_Sprite->border.z : m_Sprite->border.y + m_Sprite->border.w;
        }
        // The multiplier counts only for sliced and tiled images: borders of 10 and 10 pixels at 2
        // pixels per unit and a multiplier of 2 ask for 20 / 4 = 5 units.
        pixelsPerUnit *= m_PixelsPerUnitMultiplier;
    }
    return pixels / pixelsPerUnit;
}

float Image::GetPreferredWidth() const { return GetPreferredSize(0); }

float Image::GetPreferredHeight() const { return GetPreferredSize(1); }

}  // namespace Engine
