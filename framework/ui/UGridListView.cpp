/*
 * Lays out equal-size items in a grid for the list view base class. Init settles the item size and
 * the items per line, and the other overrides derive from these the number of items to show, the
 * first index, the content size and each position. Indices fill a line across before moving on
 * along the scroll axis. A line holds m_NumPerRow items in vertical layout and m_NumPerColumn
 * otherwise.
 */
#include "framework/ui/UGridListView.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/core/Log.h"
#include "framework/ui/IUListItemView.h"

#include <cmath>

namespace Halvern {

namespace {

// trunc(a / b) as an int; 0 where b is not positive (an item of no size).
int TruncDiv(float a, float b) { return b > 0.f ? static_cast<int>(std::trunc(a / b)) : 0; }

}  // namespace

void UGridListView::Init() {
    IUListView::Init();
    // Must come before the divisions below, which use the item size.
    if (IUListItemView* view = TemplateItemView()) m_ItemSize = view->GetItemSize(-1);
    m_NumPerRow = m_MaxRow;
    m_NumPerColumn = m_MaxCol;
    // Each item is counted together with one gap: a view 350 wide with items of 100 and spacing 10
    // gives 350 / 110, cut to 3.
    if (m_NumPerRow <= 0) m_NumPerRow = TruncDiv(scrollRectSize.x, m_ItemSize.x + spacing.x);
    if (m_NumPerColumn <= 0) m_NumPerColumn = TruncDiv(scrollRectSize.y, m_ItemSize.y + spacing.y);
    if (m_NumPerRow <= 0 || m_NumPerColumn <= 0) Log::e("ScrollRect size is too small to contain even one item");
}

int UGridListView::GetMaxShowItemNum() {
    // Two lines more than fit whole, for those partly visible at the edges: height 500, items 120
    // high and 4 per row give 4 * (4 + 2) = 24.
    if (layout == Layout::Vertical) return m_NumPerRow * (TruncDiv(scrollRectSize.y, m_ItemSize.y) + 2);
    return m_NumPerColumn * (TruncDiv(scrollRectSize.x, m_ItemSize.x) + 2);
}

int UGridListView::GetStartIndex() {
    const Engine::Vector2 anchored = ContentAnchoredPosition();
    // The horizontal offset is negated because the content moves towards negative x as the list
    // advances. Vertically, an offset of 250 with a pitch of 110 and 3 per row gives 3 * 2 = 6,
    // the first item of the third row.
    const int start = layout == Layout::Vertical ? m_NumPerRow * TruncDiv(anchored.y, m_ItemSize.y + spacing.y)
                                                 : m_NumPerColumn * TruncDiv(-anchored.x, m_ItemSize.x + spacing.x);
    if (start < 0 || start >= lstCount) return 0;
    return start;
}

Engine::Vector2 UGridListView::GetContentSize() {
    const bool vertical = layout == Layout::Vertical;
    const int per = vertical ? m_NumPerRow : m_NumPerColumn;
    // A grid too small for one item has no lines (logged at initialisation).
    const int lines = per > 0 ? (lstCount + per - 1) / per : 0;
    // Gaps lie only between lines: 7 items at 3 per line make 3 lines and 2 gaps. The test keeps
    // an empty list from getting -1 gaps.
    const float gaps = lines > 0 ? static_cast<float>(lines - 1) : 0.f;
    if (vertical) return {scrollRectSize.x, m_ItemSize.y * static_cast<float>(lines) + spacing.y * gaps};
    return {m_ItemSize.x * static_cast<float>(lines) + spacing.x * gaps, scrollRectSize.y};
}

Engine::Vector2 UGridListView::GetItemAnchorPos(int index) {
    const Engine::Vector2 wh = ContentRectSize();
    const bool vertical = layout == Layout::Vertical;
    const int per = vertical ? m_NumPerRow : m_NumPerColumn;
    if (per <= 0) return {};
    const float along = static_cast<float>(index / per);
    const float across = static_cast<float>(index % per);
    // Positions are measured from the content's centre: in a content 300 wide, three items of 100
    // without spacing or padding get x = -100, 0 and 100. y starts at the top and falls with each
    // row.
    if (vertical) {
        return {(m_ItemSize.x + spacing.x) * across - (wh.x - m_ItemSize.x) / 2.f + padding.x,
                wh.y / 2.f - m_ItemSize.y / 2.f - (m_ItemSize.y + spacing.y) * along + padding.y};
    }
    return {m_ItemSize.x / 2.f - wh.x / 2.f + (m_ItemSize.x + spacing.x) * along + padding.x,
            wh.y / 2.f - m_ItemSize.y / 2.f - (m_ItemSize.y + spacing.y) * across + padding.y};
}

void UGridListView::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<UGridListView>()
        .Base<IUListView>()
        .Field("m_MaxRow", &UGridListView::m_MaxRow)
        .Field("m_MaxCol", &UGridListView::m_MaxCol);
}

}  // namespace Halvern
