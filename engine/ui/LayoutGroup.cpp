/*
 * Gathers the children a group lays out, keeps the totals for each axis and turns positions inside
 * the group into RectTransform values. The horizontal input pass must come first, as it refills
 * m_RectChildren and records a signature of the set; HaveChildrenChanged later compares that
 * signature with a fresh one. Changes to settings, children or size only mark the group for
 * LayoutRebuilder, which does the work later.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UISystem.h"

#include <functional>

namespace Engine {
namespace {

// One active ignorer is enough to leave the child out; a disabled one has no say.
bool IsIgnored(const RectTransform* rect) {
    for (const LayoutBinding& b : rect->GetLayoutBindings()) {
        if (b.ignorer && b.owner->IsActiveAndEnabled() && b.ignorer->IgnoreLayout()) return true;
    }
    return false;
}

// Both the child list and the signature go through this walk, so they agree on which children
// count: active, with a RectTransform and not ignored.
template <class Fn>
void ForEachLaidOutChild(const GameObject* go, Fn&& fn) {
    const int count = go->GetChildCount();
    for (int i = 0; i < count; ++i) {
        GameObject* child = go->GetChild(i);
        if (!child->IsActiveInHierarchy()) continue;
        RectTransform* rect = RectTransform::From(child->GetTransform());
        if (rect && !IsIgnored(rect)) fn(rect);
    }
}

}  // namespace

void LayoutGroup::SetPadding(RectOffset padding) {
    if (m_Padding == padding) return;
    m_Padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    if (m_ChildAlignment == alignment) return;
    m_ChildAlignment = alignment;
    SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal() { CollectChildren(); }

void LayoutGroup::CollectChildren() {
    m_RectChildren.clear();
    if (const GameObject* go = GetGameObject()) {
        ForEachLaidOutChild(go, [this](RectTransform* rect) { m_RectChildren.push_back(rect); });
    }
    // Taken together with the list, so HaveChildrenChanged answers relative to the last collection
    // and stays true until the next one.
    m_ChildSignature = ComputeChildSignature();
}

std::size_t LayoutGroup::ComputeChildSignature() const {
    std::size_t signature = 1469598103934665603ULL;
    if (const GameObject* go = GetGameObject()) {
        ForEachLaidOutChild(go, [&signature](const RectTransform* rect) {
            // Multiplying after each xor makes the result depend on order, so swapping two
            // siblings is noticed as well as adding or removing one.
            signature = (signature ^ std::hash<int>{}(rect->GetInstanceId())) * 1099511628211ULL;
        });
    }
    return signature;
}

bool LayoutGroup::HaveChildrenChanged() const { return ComputeChildSignature() != m_ChildSignature; }

void LayoutGroup::SetDirty() {
    if (!IsActiveAndEnabled()) return;
    LayoutRebuilder::MarkLayoutForRebuild(GetRect());
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    // A rebuild resizes rectangles itself; marking the group then would make layout ask for more
    // layout.
    if (LayoutRebuilder::IsRebuilding() || !IsActiveAndEnabled()) return;
    SetDirty();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    (axis == 0 ? m_TotalMinSize.x : m_TotalMinSize.y) = totalMin;
    (axis == 0 ? m_TotalPreferredSize.x : m_TotalPreferredSize.y) = totalPreferred;
    (axis == 0 ? m_TotalFlexibleSize.x : m_TotalFlexibleSize.y) = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(m_ChildAlignment) : VerticalFraction(m_ChildAlignment);
}

// Padding and content are taken off the group's size, and the alignment fraction shares out what
// is left. Width 200, padding 10 on both sides, content 100 and a fraction of 0.5 give 10 + 80 *
// 0.5 = 50. The surplus is negative when the content doesn't fit, which moves the start back
// unless the fraction is 0.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float padding = static_cast<float>(axis == 0 ? m_Padding.Horizontal() : m_Padding.Vertical());
    const float requiredSpace = requiredSpaceWithoutPadding + padding;
    const Rect rect = GetRect() ? GetRect()->GetRect() : Rect{};
    const float available = axis == 0 ? rect.width : rect.height;
    const float surplus = available - requiredSpace;
    return static_cast<float>(axis == 0 ? m_Padding.left : m_Padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) const {
    if (!child) return;
    const Vector2 size = child->GetSizeDelta();
    SetChildAlongAxis(child, axis, pos, axis == 0 ? size.x : size.y);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor) const {
    if (!child) return;
    Vector2 sizeDelta = child->GetSizeDelta();
    Vector2 position = child->GetAnchoredPosition();
    const Vector2 pivot = child->GetPivot();
    if (axis == 0) {
        sizeDelta.x = size;
        // The position is that of the pivot, so the scaled part of the size before it is added:
        // pos 10, size 40, pivot 0.5 and scale 2 give 50.
        position.x = pos + size * pivot.x * scaleFactor;
    } else {
        sizeDelta.y = size;
        // pos runs down from the top edge while y grows upward, hence the signs and the 1 - pivot:
        // pos 10, size 20, pivot 0.5 and scale 1 give -20.
        position.y = -pos - size * (1.f - pivot.y) * scaleFactor;
    }
    // Both anchors go to the top left corner, which the sums above measure from; the other axis
    // keeps its size and position values.
    child->SetLayoutValues({0.f, 1.f}, {0.f, 1.f}, sizeDelta, position);
}

void LayoutGroup::Awake() {
    UISystem::Get().EnsureInstalled();
    if (RectTransform* rect = RectTransform::Require(GetGameObject())) {
        // The last slot, the ignorer, is null: a group never takes itself out of its parent's
        // layout.
        rect->BindLayout(LayoutBinding{this, this, this, LayoutControllerKind::kGroup, nullptr}, true);
        rect->AddListener(this);
    }
    UISystem::Get().AddLayoutGroup(this);
}

void LayoutGroup::OnEnable() { SetDirty(); }

// Bypasses SetDirty, whose active check would swallow the request.
void LayoutGroup::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(GetRect()); }

void LayoutGroup::OnDestroy() {
    if (RectTransform* rect = GetRect()) {
        rect->BindLayout(LayoutBinding{this}, false);
        rect->RemoveListener(this);
    }
    // Outside the rectangle check, matching Awake, which registers the group even when it has no
    // rectangle.
    UISystem::Get().RemoveLayoutGroup(this);
}

void LayoutGroup::OnTransformChildrenChanged() { SetDirty(); }

}  // namespace Engine
