#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// Sizes its own rectangle to the minimum or preferred size of the layout elements on
// its object (a text, a layout group), along each axis it is asked to. Main thread only.
class ContentSizeFitter final : public Behaviour, public ILayoutController, public IRectTransformListener {
public:
    enum class FitMode { kUnconstrained, kMinSize, kPreferredSize };

    [[nodiscard]] FitMode GetHorizontalFit() const { return m_HorizontalFit; }
    void SetHorizontalFit(FitMode mode);
    [[nodiscard]] FitMode GetVerticalFit() const { return m_VerticalFit; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { FitAlongAxis(0); }
    void SetLayoutVertical() override { FitAlongAxis(1); }
    void OnRectTransformDimensionsChange() override;
    void SetDirty();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FitAlongAxis(int axis);

    FitMode m_HorizontalFit = FitMode::kUnconstrained;
    FitMode m_VerticalFit = FitMode::kUnconstrained;
};

}  // namespace Engine
