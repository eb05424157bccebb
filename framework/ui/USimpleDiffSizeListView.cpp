/*
 * Lays out items of differing size by adding up their steps from index 0, since no single step
 * fits them all. Init fetches the template's item view, which then supplies the sizes; StepAlong
 * turns a size into a distance along the scrolling axis for the start index, item count, content
 * size and positions. The sums are not cached, so these calls walk the list anew and their cost
 * grows with its length.
 */
#include "framework/ui/USimpleDiffSizeListView.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/IUListItemView.h"

namespace Halvern {

void USimpleDiffSizeListView::Init() {
    IUListView::Init();
    itemView = TemplateItemView();
}

Engine::Vector2 USimpleDiffSizeListView::GetItemSize(int index) {
    IUListItemView* view = itemView.Get();
    // Without an item view the size is zero, so a step is then the spacing alone.
    return view ? view->GetItemSize(index) : Engine::Vector2{};
}

float USimpleDiffSizeListView::StepAlong(int index) {
    const Engine::Vector2 size = GetItemSize(index);
    return layout == Layout::Vertical ? size.y + spacing.y : size.x + spacing.x;
}

int USimpleDiffSizeListView::GetStartIndex() {
    const Engine::Vector2 anchored = ContentAnchoredPosition();
    // Content moves up or left as the list scrolls on, so the horizontal position is negated to
    // make p grow in both layouts.
    const float p = layout == Layout::Vertical ? anchored.y : -anchored.x;
    float acc = layout == Layout::Vertical ? -spacing.y : -spacing.x;
    for (int k = 0; k < lstCount; ++k) {
        acc += StepAlong(k);
        if (acc > p) return k;
    }
    return 0;
}

int USimpleDiffSizeListView::GetMaxShowItemNum() {
    const int start = GetStartIndex();
    // GetStartIndex gives 0 for an empty list, so that is the case caught here.
    if (start >= lstCount) return 1;
    const float view = layout == Layout::Vertical ? scrollRectSize.y : scrollRectSize.x;
    // The item that crosses the view's far edge is counted too, and one more beyond it:
    // the content may sit anywhere inside the start item, pulling further items into view.
    float sum = 0.f;
    int m = 0;
    while (sum < view && start + m < lstCount) {
        sum += StepAlong(start + m);
        ++m;
    }
    // For a view of 100 and steps of 60, the loop stops at 120 with m = 2 and the result is 3. It
    // can exceed the items left in the list.
    return m + 1;
}

Engine::Vector2 USimpleDiffSizeListView::GetContentSize() {
    float sum = 0.f;
    for (int k = 0; k < lstCount; ++k) sum += StepAlong(k);
    return layout == Layout::Vertical ? Engine::Vector2{scrollRectSize.x, sum} : Engine::Vector2{sum, scrollRectSize.y};
}

Engine::Vector2 USimpleDiffSizeListView::GetItemAnchorPos(int index) {
    const Engine::Vector2 wh = ContentRectSize();
    const Engine::Vector2 size = GetItemSize(index);
    float sum = 0.f;
    // The sum includes this item's own step, so one spacing lies before each item, the first
    // included. In a row 170 wide with sizes 100 and 50 and spacing 10, the centres are -25 and
    // 60.
    for (int k = 0; k <= index; ++k) sum += StepAlong(k);
    if (layout == Layout::Horizontal) {
        float y = 0.f;
        if (alignment == Alignment::Top) y = -(wh.y - size.y) / 2.f;
        if (alignment == Alignment::Bottom) y = (wh.y - size.y) / 2.f;
        return {-wh.x / 2.f - size.x / 2.f + sum, y};
    }
    float x = 0.f;
    if (alignment == Alignment::Left) x = -(wh.x - size.x) / 2.f;
    if (alignment == Alignment::Right) x = (wh.x - size.x) / 2.f;
    return {x, wh.y / 2.f + size.y / 2.f - sum};
}

void USimpleDiffSizeListView::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<USimpleDiffSizeListView>().Base<IUListView>().Field("alignment", &USimpleDiffSizeListView::alignment);
}

}  // namespace Halvern
