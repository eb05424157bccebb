#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

#include <cstddef>
#include <vector>

namespace Engine {

// Space kept free inside a layout group's rectangle, in its own units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    [[nodiscard]] int Horizontal() const { return left + right; }
    [[nodiscard]] int Vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

// Base of the groups that place their active children (those not ignoring layout)
// inside their rectangle: padding, alignment of the children when they do not fill
// it, and the sizes the group itself reports to the layout above it. Rebuilds are
// asked for when children come, go or are switched on or off, when the group's
// rectangle changes size and when a setting changes. Main thread only.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController, public IRectTransformListener {
public:
    // --- settings
    [[nodiscard]] RectOffset GetPadding() const { return m_Padding; }
    void SetPadding(RectOffset padding);
    [[nodiscard]] TextAnchor GetChildAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    // --- layout element (what this group asks of the layout above it)
    void CalculateLayoutInputHorizontal() override;
    [[nodiscard]] float GetMinWidth() const override { return m_TotalMinSize.x; }
    [[nodiscard]] float GetPreferredWidth() const override { return m_TotalPreferredSize.x; }
    [[nodiscard]] float GetFlexibleWidth() const override { return m_TotalFlexibleSize.x; }
    [[nodiscard]] float GetMinHeight() const override { return m_TotalMinSize.y; }
    [[nodiscard]] float GetPreferredHeight() const override { return m_TotalPreferredSize.y; }
    [[nodiscard]] float GetFlexibleHeight() const override { return m_TotalFlexibleSize.y; }
    [[nodiscard]] int GetLayoutPriority() const override { return 0; }

    // --- rebuilds
    void SetDirty();
    // The set of laid-out children differs from the one of the last layout.
    [[nodiscard]] bool HaveChildrenChanged() const;
    void OnRectTransformDimensionsChange() override;

protected:
    LayoutGroup() = default;
    void Awake() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;
    void OnTransformChildrenChanged() final;

    [[nodiscard]] RectTransform* GetRect() const { return RectTransform::From(GetTransform()); }
    // Children being laid out, gathered by CalculateLayoutInputHorizontal; valid during a rebuild.
    [[nodiscard]] const std::vector<RectTransform*>& GetRectChildren() const { return m_RectChildren; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    [[nodiscard]] float GetTotalMinSize(int axis) const { return axis == 0 ? m_TotalMinSize.x : m_TotalMinSize.y; }
    [[nodiscard]] float GetTotalPreferredSize(int axis) const {
        return axis == 0 ? m_TotalPreferredSize.x : m_TotalPreferredSize.y;
    }
    [[nodiscard]] float GetTotalFlexibleSize(int axis) const {
        return axis == 0 ? m_TotalFlexibleSize.x : m_TotalFlexibleSize.y;
    }
    // Where content of that size (padding excluded) starts along the axis, from the left or top edge.
    [[nodiscard]] float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    [[nodiscard]] float GetAlignmentOnAxis(int axis) const;
    // Anchors the child to the top-left corner and places it pos from the left/top
    // edge along the axis, with the given size (or its current one).
    void SetChildAlongAxis(RectTransform* child, int axis, float pos) const;
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor = 1.f) const;

private:
    [[nodiscard]] std::size_t ComputeChildSignature() const;
    void CollectChildren();

    RectOffset m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::kUpperLeft;
    std::vector<RectTransform*> m_RectChildren;  // rebuilt at each layout; not kept past it
    Vector2 m_TotalMinSize;
    Vector2 m_TotalPreferredSize;
    Vector2 m_TotalFlexibleSize;
    std::size_t m_ChildSignature = 0;  // of the children seen by the last layout
};

}  // namespace Engine
