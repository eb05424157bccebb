/*
 * Lays out items of one size, so the start index, item count and positions come from arithmetic on
 * a single step (item size plus spacing) instead of a walk over the items. Init has to run first,
 * as it reads that size from the template's item view; the later calls use the stored copy and do
 * not ask the view again.
 */
#include "framework/ui/USimpleListView.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/IUListItemView.h"

#include <cmath>

namespace Halvern {

void USimpleListView::Init() {
    IUListView::Init();
    // Without an item view the stored size is left as it was.
    if (IUListItemView* view = TemplateItemView()) m_ItemSize = view->GetItemSize(-1);
}

int USimpleListView::GetMaxShowItemNum() {
    const bool vertical = layout == Layout::Vertical;
    const float step = vertical ? m_ItemSize.y + spacing.y : m_ItemSize.x + spacing.x;
    const float view = vertical ? scrollRectSize.y : scrollRectSize.x;
    if (step <= 0.f) return 0;  // an item of no size: nothing can be laid out
    // A view of 500 with a step of 110 needs 5 items, rounded up; the one added covers a first
    // item that is partly scrolled out.
    return static_cast<int>(std::ceil(view / step)) + 1;
}

int USimpleListView::GetStartIndex() {
    const bool vertical = layout == Layout::Vertical;
    const Engine::Vector2 anchored = ContentAnchoredPosition();
    // Negated for a row, where scrolling on moves the content left, so p grows in both layouts.
    const float p = vertical ? anchored.y : -anchored.x;
    const float step = vertical ? m_ItemSize.y + spacing.y : m_ItemSize.x + spacing.x;
    if (step <= 0.f) return 0;
    // An offset of 250 with a step of 110 gives 2. The range is tested while still a float, before
    // the cast to int.
    const float start = std::trunc(p / step);
    // Dragged past either end: the window starts at the first item.
    if (start < 0.f || start >= static_cast<float>(lstCount)) return 0;
    return static_cast<int>(start);
}

Engine::Vector2 USimpleListView::GetContentSize() {
    const float n = static_cast<float>(lstCount);
    // Gaps lie between items, hence one fewer than the items; an empty list gets 0, not -1. Three
    // items of 100 with spacing 10 and no padding take 320.
    const float gaps = lstCount > 0 ? n - 1.f : 0.f;
    if (layout == Layout::Vertical) {
        return {scrollRectSize.x, m_ItemSize.y * n + spacing.y * gaps + 2.f * padding.y};
    }
    return {m_ItemSize.x * n + spacing.x * gaps + 2.f * padding.x, scrollRectSize.y};
}

Engine::Vector2 USimpleListView::GetItemAnchorPos(int index) {
    const Engine::Vector2 wh = ContentRectSize();
    const float i = static_cast<float>(index);
    if (layout == Layout::Vertical) {
        float a = 0.f;
        if (alignment == Alignment::Left) a = -(wh.x - m_ItemSize.x) / 2.f;
        if (alignment == Alignment::Right) a = (wh.x - m_ItemSize.x) / 2.f;
        // Positions are item centres measured from the content's middle, with y upwards. For that
        // same column of 320 they are 110, 0 and -110.
        return {a + padding.x, wh.y / 2.f - m_ItemSize.y / 2.f - (m_ItemSize.y + spacing.y) * i + padding.y};
    }
    float b = 0.f;
    if (alignment == Alignment::Top) b = -(wh.y - m_ItemSize.y) / 2.f;
    if (alignment == Alignment::Bottom) b = (wh.y - m_ItemSize.y) / 2.f;
    return {m_ItemSize.x / 2.f - wh.x / 2.f + (m_ItemSize.x + spacing.x) * i + padding.x, b + padding.y};
}

void USimpleListView::AdjustViewportSize(Engine::Vector2 contentSize) {
    if (alignment != Alignment::Mid) return;
    // GetContentSize matches the scroll rect across the axis, so for its result the scrolling axis
    // decides whether there is room to spare.
    if (contentSize.x >= scrollRectSize.x && contentSize.y >= scrollRectSize.y) return;
    Engine::RectTransform* port = viewPort.Get();
    if (!port) return;
    port->SetSizeDelta(contentSize);
    // Half the size left and up centres a viewport whose pivot is its top-left corner and whose
    // anchor is its parent's centre.
    port->SetAnchoredPosition({-contentSize.x / 2.f, contentSize.y / 2.f});
}

void USimpleListView::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<USimpleListView>().Base<IUListView>().Field("alignment", &USimpleListView::alignment);
}

}  // namespace Halvern
