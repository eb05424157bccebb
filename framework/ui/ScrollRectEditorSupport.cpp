/*
 * Lays out the content of a snapping scroll view so that cell positions fit the arithmetic of
 * ScrollRectController. SetupAll collects the content's children, sets anchors and pivots, then
 * sizes the content and places one child per cell. The steps share listChild, so LoadChildPointer
 * has to run before the other two whenever the children change.
 */
#include "framework/ui/ScrollRectEditorSupport.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/ConstPivot.h"
#include "framework/ui/ScrollRectController.h"
#include "framework/ui/ScrollRectExtend.h"

#include <cmath>

namespace Glimmerhat {

bool ScrollRectEditorSupport::FindParts() {
    if (!_scrollRect) _scrollRect = GetComponent<ScrollRectExtend>();
    if (!_controller) _controller = GetComponent<ScrollRectController>();
    // The controller may be missing, as Reposition has a cell size to fall back on; a scroll view
    // with content is required.
    return _scrollRect && _scrollRect->GetContent();
}

bool ScrollRectEditorSupport::IsHorizontal() const {
    const ScrollRectExtend* scroll = _scrollRect.Get();
    // A view with both axes or neither counts as horizontal, the same choice that ScrollRectExtend
    // makes in Start.
    return scroll && (scroll->GetHorizontal() || !scroll->GetVertical());
}

void ScrollRectEditorSupport::SetupAll() {
    // The list comes first because both later steps walk it, and positions come last because they
    // are measured from the anchors and pivots set before.
    LoadChildPointer();
    SetupAnchorPivot();
    Reposition();
}

void ScrollRectEditorSupport::LoadChildPointer() {
    // Cleared before the check, so a failed look-up leaves an empty list and not stale children.
    listChild.clear();
    if (!FindParts()) return;
    Engine::GameObject* content = _scrollRect->GetContent()->GetGameObject();
    for (int i = 0; i < content->GetChildCount(); ++i) {
        if (Engine::RectTransform* child = Engine::RectTransform::From(content->GetChild(i)->GetTransform())) {
            listChild.emplace_back(child);
        }
    }
}

void ScrollRectEditorSupport::SetupAnchorPivot() {
    if (!FindParts()) return;
    if (Engine::RectTransform* own = Engine::RectTransform::From(GetTransform())) {
        own->SetAnchors(ConstPivot::Center, ConstPivot::Center);
        own->SetPivot(ConstPivot::Center);
    }
    if (Engine::RectTransform* viewport = _scrollRect->GetViewport()) {
        viewport->SetAnchors({0.f, 0.f}, {1.f, 1.f});
        viewport->SetPivot(ConstPivot::TopLeft);
    }
    // With content anchored and pivoted on its leading edge, an anchored position of 0 shows the
    // first cell, which is where CurrentId starts counting.
    const Engine::Vector2 edge = IsHorizontal() ? ConstPivot::Left : ConstPivot::Top;
    Engine::RectTransform* content = _scrollRect->GetContent();
    content->SetAnchors(edge, edge);
    content->SetPivot(edge);
    for (const auto& child : listChild) {
        if (Engine::RectTransform* rect = child.Get()) {
            rect->SetAnchors(edge, edge);
            rect->SetPivot(childPivot);
        }
    }
}

void ScrollRectEditorSupport::Reposition() {
    if (!FindParts()) return;
    Engine::RectTransform* content = _scrollRect->GetContent();
    const Engine::RectTransform* view = _scrollRect->GetViewRect();
    const Engine::Vector2 viewSize = view ? view->GetRect().size() : Engine::Vector2{};
    // The fallback equals the controller's own default cell size.
    const Engine::Vector2 cell = _controller ? _controller->CellSize() : Engine::Vector2{240.f, 320.f};
    content->SetAnchoredPosition({0.f, 0.f});
    if (listChild.empty()) {
        // Without children the content just fills the view.
        content->SetSizeDelta(viewSize);
        return;
    }
    const float n = static_cast<float>(listChild.size());
    const bool horizontal = IsHorizontal();
    const float step = horizontal ? cell.x : cell.y;
    if (step <= 0.f) return;  // cells of no size cannot be laid out
    float a = (horizontal ? viewSize.x : viewSize.y) - step;
    // Keeps only the part of the spare room that is smaller than a cell; it is split evenly before
    // the first cell and after the last.
    if (a > 0.f) a = std::fmod(a, step);
    // A view 300 wide with five cells of 240 leaves a = 60 and gives a content width of 60 + 1200
    // = 1260.
    content->SetSizeDelta(horizontal ? Engine::Vector2{a + step * n, viewSize.y} : Engine::Vector2{viewSize.x, a + step * n});
    for (std::size_t i = 0; i < listChild.size(); ++i) {
        Engine::RectTransform* rect = listChild[i].Get();
        // A child that is gone keeps its slot, so the ones after it do not move up.
        if (!rect) continue;
        // The distance to the middle of the cell: for cells of 240 with a = 60, the first lies at
        // 30 + 120 = 150 and the second at 390. In a vertical view it is negated, as y falls going
        // down from the top edge.
        const float along = (static_cast<float>(i) + 0.5f) * step;
        rect->SetAnchoredPosition(horizontal ? Engine::Vector2{a / 2.f + along, 0.f} : Engine::Vector2{0.f, -a / 2.f - along});
    }
}

void ScrollRectEditorSupport::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ScrollRectEditorSupport>()
        .Field("_scrollRect", &ScrollRectEditorSupport::_scrollRect)
        .Field("_controller", &ScrollRectEditorSupport::_controller)
        .Field("childPivot", &ScrollRectEditorSupport::childPivot);
}

}  // namespace Glimmerhat
