/*
 * Computes the factor between canvas units and screen pixels for the chosen scale mode. It does
 * not write the factor itself while enabled: a setter that affects it calls Apply, which has the
 * canvas on the same object run PlaceRoot, and that calls back into ComputeScaleFactor with the
 * current screen size. Disabling hands the canvas a plain factor of 1.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void CanvasScaler::SetUIScaleMode(ScaleMode mode) {
    m_ScaleMode = mode;
    Apply();
}

void CanvasScaler::SetScaleFactor(float factor) {
    // The floor keeps the factor positive, since PlaceRoot divides the screen size by it.
    m_ScaleFactor = std::max(factor, 0.01f);
    Apply();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    m_ReferenceResolution = resolution;
    Apply();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    m_ScreenMatchMode = mode;
    Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    m_MatchWidthOrHeight = std::clamp(match, 0.f, 1.f);
    Apply();
}

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
    switch (m_ScaleMode) {
        case ScaleMode::kConstantPixelSize:
            return m_ScaleFactor;
        case ScaleMode::kConstantPhysicalSize: {
            const float dpi = Screen::GetDpi() > 0.f ? Screen::GetDpi() : m_FallbackScreenDpi;
            // A 192 dpi screen with a 96 dpi default gives 2. The fallback dpi stands in when the
            // screen reports none.
            return m_DefaultSpriteDpi > 0.f ? dpi / m_DefaultSpriteDpi : 1.f;
        }
        case ScaleMode::kScaleWithScreenSize:
            break;
    }
    // A reference side of zero (a broken template) would divide by zero: keep scale 1.
    if (!(m_ReferenceResolution.x > 0.f) || !(m_ReferenceResolution.y > 0.f)) return 1.f;
    const float widthRatio = screenWidth / m_ReferenceResolution.x;
    const float heightRatio = screenHeight / m_ReferenceResolution.y;
    // With an 800x600 reference on a 1600x900 screen the ratios are 2 and 1.5. Expand takes 1.5,
    // giving a canvas about 1067x600 that holds the whole reference, while shrink takes 2, giving
    // 800x450.
    switch (m_ScreenMatchMode) {
        case ScreenMatchMode::kExpand:
            return std::min(widthRatio, heightRatio);
        case ScreenMatchMode::kShrink:
            return std::max(widthRatio, heightRatio);
        case ScreenMatchMode::kMatchWidthOrHeight:
            break;
    }
    // Blending in log space keeps a 2x wider screen and a 2x taller one symmetric.
    const float logWidth = std::log2(widthRatio);
    const float logHeight = std::log2(heightRatio);
    // Ratios 2 and 0.5 at match 0.5 have logs 1 and -1, which blend to 0 and give a factor of 1. A
    // plain average would give 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * m_MatchWidthOrHeight);
}

void CanvasScaler::OnEnable() { Apply(); }

void CanvasScaler::OnDisable() {
    // PlaceRoot recomputes the factor from a scaler that reports itself enabled, so the reset
    // relies on this one already reporting disabled.
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(1.f);
}

void CanvasScaler::Apply() {
    if (!IsActiveAndEnabled()) return;
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->PlaceRoot();
}

}  // namespace Engine
