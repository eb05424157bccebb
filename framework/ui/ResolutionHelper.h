#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "framework/core/TComponentSingleton.h"
#include "framework/core/TComponentSingletonAttribute.h"

namespace Engine {
class CanvasScaler;
class RectTransform;
}  // namespace Engine

namespace Halvern {

// Scales positions and UI elements laid out for the root canvas's reference resolution to
// the canvas's real size: sx = canvas width / reference width, sy = canvas height /
// reference height. Takes the canvas's scaler and rectangle from the UI manager's root when
// it is made. Without them, or with a reference side of zero, the factors stay 1. Main thread.
class ResolutionHelper : public TComponentSingleton<ResolutionHelper> {
public:
    static constexpr std::string_view kAbsolutePath = SingletonPath::kResolutionHelper;  // "[Tools]/ResolutionHelper"
    // Both axes take the smaller factor, so a layout keeps its proportions; any other mode
    // scales each axis by its own factor.
    static constexpr int kUniformMode = 1;

    // --- scaling
    // The position with x times sx and y times sy; z as it was.
    [[nodiscard]] Engine::Vector3 TranslateScale(Engine::Vector3 position, int mode) const;
    // The element's local scale and anchored position, x times sx and y times sy.
    void AdapterResolution(Engine::RectTransform& element, int mode) const;
    // (sx, sy) for the mode.
    [[nodiscard]] Engine::Vector2 GetScaleFactors(int mode) const;

    // --- parts
    [[nodiscard]] Engine::CanvasScaler* canvasScaler() const { return m_CanvasScaler.Get(); }
    [[nodiscard]] Engine::RectTransform* canvasRoot() const { return m_CanvasRoot.Get(); }

protected:
    void OnSingletonInit() override;

private:
    Engine::Ref<Engine::CanvasScaler> m_CanvasScaler;  // holds the reference resolution
    Engine::Ref<Engine::RectTransform> m_CanvasRoot;   // the root canvas's rectangle: the real size
};

}  // namespace Halvern
