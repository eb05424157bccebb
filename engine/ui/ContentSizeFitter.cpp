/*
 * Resizes its own rectangle to the minimum or preferred size that LayoutUtility reports,
 * separately for each axis. Changed settings, enabling and outside size changes do not resize at
 * once but mark the rectangle for a layout rebuild. The fitting happens when SetLayoutHorizontal
 * and SetLayoutVertical are called on it. Awake binds it to the RectTransform as layout controller
 * and listener, and OnDestroy removes both.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/UISystem.h"

namespace Engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (m_HorizontalFit == mode) return;
    m_HorizontalFit = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (m_VerticalFit == mode) return;
    m_VerticalFit = mode;
    SetDirty();
}

void ContentSizeFitter::FitAlongAxis(int axis) {
    RectTransform* rect = RectTransform::From(GetTransform());
    const FitMode mode = axis == 0 ? m_HorizontalFit : m_VerticalFit;
    // An unconstrained axis keeps the size it has, so one axis can be fitted while the other is
    // set by hand.
    if (!rect || mode == FitMode::kUnconstrained) return;
    const float size = mode == FitMode::kMinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                 : LayoutUtility::GetPreferredSize(rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::kHorizontal : RectTransform::Axis::kVertical, size);
}

void ContentSizeFitter::OnRectTransformDimensionsChange() {
    // Fitting changes the rectangle's dimensions itself. Ignoring notifications during a rebuild
    // keeps the fitter from queueing another rebuild in answer to its own work.
    if (!LayoutRebuilder::IsRebuilding()) SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(RectTransform::From(GetTransform()));
}

void ContentSizeFitter::Awake() {
    UISystem::Get().EnsureInstalled();
    if (RectTransform* rect = RectTransform::Require(GetGameObject())) {
        rect->BindLayout(LayoutBinding{this, nullptr, this, LayoutControllerKind::kSelf, nullptr}, true);
        rect->AddListener(this);
    }
}

void ContentSizeFitter::OnEnable() { SetDirty(); }

// Marks directly instead of through SetDirty, whose enabled check could swallow the request while
// the component is being switched off.
void ContentSizeFitter::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(RectTransform::From(GetTransform())); }

void ContentSizeFitter::OnDestroy() {
    if (RectTransform* rect = RectTransform::From(GetTransform())) {
        rect->BindLayout(LayoutBinding{this}, false);
        rect->RemoveListener(this);
    }
}

}  // namespace Engine
