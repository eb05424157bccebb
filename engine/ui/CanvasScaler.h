#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

// Sets the scale factor of the root canvas on its object, so that panels authored
// for a reference resolution fill screens of other sizes. Main thread only.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { kConstantPixelSize, kScaleWithScreenSize, kConstantPhysicalSize };
    enum class ScreenMatchMode {
        kMatchWidthOrHeight,  // blend (in log space) between fitting the width (0) and the height (1)
        kExpand,              // the whole reference area stays visible
        kShrink,              // the reference area covers the whole screen
    };

    // --- settings
    [[nodiscard]] ScaleMode GetUIScaleMode() const { return m_ScaleMode; }
    void SetUIScaleMode(ScaleMode mode);
    [[nodiscard]] float GetScaleFactor() const { return m_ScaleFactor; }  // constant pixel size
    void SetScaleFactor(float factor);
    [[nodiscard]] Vector2 GetReferenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    [[nodiscard]] ScreenMatchMode GetScreenMatchMode() const { return m_ScreenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    [[nodiscard]] float GetMatchWidthOrHeight() const { return m_MatchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);  // clamped to 0..1
    [[nodiscard]] float GetReferencePixelsPerUnit() const { return m_ReferencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float pixelsPerUnit) { m_ReferencePixelsPerUnit = pixelsPerUnit; }
    [[nodiscard]] float GetFallbackScreenDpi() const { return m_FallbackScreenDpi; }
    void SetFallbackScreenDpi(float dpi) { m_FallbackScreenDpi = dpi; }
    [[nodiscard]] float GetDefaultSpriteDpi() const { return m_DefaultSpriteDpi; }
    void SetDefaultSpriteDpi(float dpi) { m_DefaultSpriteDpi = dpi; }

    // --- scale
    // The canvas scale factor for a screen of that size in pixels.
    [[nodiscard]] float ComputeScaleFactor(float screenWidth, float screenHeight) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();

    ScaleMode m_ScaleMode = ScaleMode::kConstantPixelSize;
    float m_ScaleFactor = 1.f;
    Vector2 m_ReferenceResolution{800.f, 600.f};
    ScreenMatchMode m_ScreenMatchMode = ScreenMatchMode::kMatchWidthOrHeight;
    float m_MatchWidthOrHeight = 0.f;
    float m_ReferencePixelsPerUnit = 100.f;
    float m_FallbackScreenDpi = 96.f;
    float m_DefaultSpriteDpi = 96.f;
};

}  // namespace Engine
