/*
 * Shows a long list through a few reused cells: only indices in the visible window have a cell
 * bound to them. SetDataCount runs Init when needed, frees every cell and refreshes. While the
 * user scrolls, OnValueChanged refreshes again only when the first visible index changes.
 * RefreshListView frees the cells that left the window, binds free or new ones to the indices that
 * entered it and hands each to m_CellRenderer. GetItemObject and HideItemsFrom work on lstItems, a
 * separate store of objects kept by index.
 */
#include "framework/ui/IUListView.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/tween/UITweens.h"
#include "framework/core/Log.h"
#include "framework/ui/IUListItemView.h"

#include <algorithm>
#include <cmath>

namespace Halvern {

namespace {

constexpr float kSnapSeconds = 0.25f;
constexpr int kUiLayer = 5;

}  // namespace

void IUListView::Init() {
    if (m_Initialized) return;
    // Set before the work starts, so a repeated call cannot add the scroll listener twice.
    m_Initialized = true;
    if (!m_ScrollRect) m_ScrollRect = GetComponent<Engine::ScrollRect>();
    m_CellHandlerList.clear();
    Engine::ScrollRect* scroll = m_ScrollRect.Get();
    if (!scroll) {
        // A missing scroll view is logged but does not stop the set-up: the content is still
        // prepared, and later methods test the reference themselves.
        Log::e("IUListView on '{0}' has no scroll view", GetGameObject()->GetName());
    } else {
        scroll->onValueChanged.AddListener(this, &IUListView::OnValueChanged);
        scroll->SetVertical(layout == Layout::Vertical);
        scroll->SetHorizontal(layout == Layout::Horizontal);
    }
    if (!m_Content) {
        Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>("content", GetTransform());
        go->SetLayer(kUiLayer);
        m_Content = Engine::RectTransform::From(go->GetTransform());
    }
    Engine::RectTransform* content = m_Content.Get();
    // Pivot and anchors sit at the top-left corner, so the content grows right and down from
    // there. OnPointerClick relies on this when it subtracts the anchored position.
    content->SetPivot({0.f, 1.f});
    content->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    content->SetAnchoredPosition3D({0.f, 0.f, 0.f});
    content->SetLocalScale({1.f, 1.f, 1.f});
    if (scroll) scroll->SetContent(content);
    if (Engine::RectTransform* own = Engine::RectTransform::From(GetTransform())) scrollRectSize = own->GetRect().size();
    if (needMask) {
        Engine::Image* image = GetGameObject()->GetComponent<Engine::Image>();
        if (!image) image = GetGameObject()->AddComponent<Engine::Image>();
        // Alpha is 5/255, about 0.02, so the image is barely visible. An image that was already on
        // the object gets this colour too.
        image->SetColor({0.f, 0.f, 0.f, 5.f / 255.f});
        if (!GetGameObject()->GetComponent<Engine::Mask>()) GetGameObject()->AddComponent<Engine::Mask>();
    }
}

void IUListView::SetDataCount(int count) {
    if (!m_Initialized) Init();
    // One step per gap between cells; a list of zero or one item has no gap to step over.
    m_CellPrecent = count > 1 ? 1.f / static_cast<float>(count - 1) : 0.f;
    // Freeing first makes the refresh bind and render every visible index anew, even those shown
    // before. The start index of -1 likewise makes the next scroll event with a valid start
    // refresh.
    FreeAllCells();
    lastStartInex = -1;
    lstCount = std::max(count, 0);
    RefreshListView();
}

// Updates the window without freeing its cells: the renderer is not called for indices that stay
// bound. SetDataCount is the call that renders them all again.
void IUListView::ForceUpdateList() {
    if (!m_Initialized) return;
    RefreshListView();
    lastStartInex = GetStartIndex();
}

void IUListView::FreeAllCells() {
    for (CellHandler& cell : m_CellHandlerList) cell.m_DataIndex = -1;
    // An inverted range contains no index, so the next refresh treats none as still bound.
    m_PreDataIndexMin = INT_MAX;
    m_PreDataIndexMax = INT_MIN;
}

// Prefers an unbound cell whose object still exists and instantiates the template only when there
// is none, so the pool grows to the largest window needed. Returns null without a template. The
// caller finishes with the pointer before asking for another cell, which may grow the list.
CellHandler* IUListView::TakeFreeCell() {
    for (CellHandler& cell : m_CellHandlerList) {
        if (cell.m_DataIndex < 0 && cell.m_HandlerObject) return &cell;
    }
    Engine::GameObject* original = itemTemplate.Get();
    if (!original) {
        Log::e("IUListView on '{0}' has no item template", GetGameObject()->GetName());
        return nullptr;
    }
    Engine::GameObject* go = Engine::Instantiate(*original, m_Content.Get(), false);
    if (!go) return nullptr;
    m_CellHandlerList.emplace_back(go, Engine::RectTransform::From(go->GetTransform()));
    return &m_CellHandlerList.back();
}

Engine::GameObject* IUListView::GetItemObject(Engine::Transform* content, int index) {
    if (index < 0) return nullptr;
    const auto at = static_cast<std::size_t>(index);
    if (at < lstItems.size() && lstItems[at]) {
        Engine::GameObject* go = lstItems[at].Get();
        if (!go->IsActiveSelf()) go->SetActive(true);
        return go;
    }
    Engine::GameObject* original = itemTemplate.Get();
    if (!original) {
        Log::e("IUListView on '{0}' has no item template", GetGameObject()->GetName());
        return nullptr;
    }
    Engine::GameObject* go = Engine::Instantiate(*original, content, false);
    if (!go) return nullptr;
    if (!go->IsActiveSelf()) go->SetActive(true);
    // An entry whose object was destroyed from outside is replaced, not touched.
    if (at < lstItems.size()) {
        lstItems[at] = go;
    } else {
        // Appends at the end whatever the index, so slots match indices only if new ones are asked
        // for in order without gaps: with 3 entries, index 3 lands in slot 3.
        lstItems.emplace_back(go);
    }
    return go;
}

void IUListView::HideNonuseableItems() { HideItemsFrom(lstCount); }

void IUListView::HideItemsFrom(int first) {
    // Clamping before the cast keeps a negative value from wrapping to a huge unsigned one. Hidden
    // objects stay in the list for GetItemObject to activate again.
    for (std::size_t i = static_cast<std::size_t>(std::max(first, 0)); i < lstItems.size(); ++i) {
        Engine::GameObject* go = lstItems[i].Get();
        if (go && go->IsActiveSelf()) go->SetActive(false);
    }
}

void IUListView::RefreshListView() {
    Engine::RectTransform* content = m_Content.Get();
    if (!content) return;
    const Engine::Vector2 size = GetContentSize();
    AdjustViewportSize(size);
    content->SetSizeDelta(size);

    int start = GetStartIndex();
    const int shown = std::min(GetMaxShowItemNum(), lstCount - start);
    start = std::max(start, 0);
    const int end = start + std::max(shown, 0);

    // With 0 to 5 bound and a new window of 3 to 8, this frees the cells of 0, 1 and 2; the loop
    // below skips 3 to 5 and binds 6, 7 and 8 to the freed cells.
    for (CellHandler& cell : m_CellHandlerList) {
        if (cell.m_DataIndex >= 0 && (cell.m_DataIndex < start || cell.m_DataIndex >= end)) cell.m_DataIndex = -1;
    }
    // The second bound matters when the start index was negative: with 5 items, a start of -1 and
    // room for 10, shown is 6 and end is 6, yet only 0 to 4 may be bound.
    for (int index = start; index < end && index < lstCount; ++index) {
        if (index >= m_PreDataIndexMin && index <= m_PreDataIndexMax) continue;  // still bound
        CellHandler* cell = TakeFreeCell();
        if (!cell) break;
        cell->m_DataIndex = index;
        if (Engine::RectTransform* root = cell->m_Root.Get()) {
            // Centre anchors and pivot match GetItemAnchorPos, whose positions count from the
            // content's centre.
            root->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            root->SetPivot({0.5f, 0.5f});
            root->SetAnchoredPosition(GetItemAnchorPos(index));
            root->SetLocalScale({1.f, 1.f, 1.f});
        }
        // Activate before rendering so the renderer sees a live cell.
        cell->UpdateActivityState();
        if (m_CellRenderer) m_CellRenderer(cell->m_Root.Get(), index);
    }
    m_PreDataIndexMin = start;
    m_PreDataIndexMax = end - 1;
    // Runs after binding, so a cell freed and taken again in the same refresh is not switched off
    // in between.
    for (CellHandler& cell : m_CellHandlerList) cell.UpdateActivityState();

    // With 20 data items and at most 6 shown the denominator is 16: start 0 reports 1/16 and start
    // 14 reports 15/16. The floor of 1 avoids a zero or negative divisor for short lists.
    const float denominator = static_cast<float>(std::max(GetDataCount() - GetMaxShowItemNum() + 2, 1));
    OnProgress(std::clamp(static_cast<float>(start + 1) / denominator, 0.f, 1.f));
}

void IUListView::OnValueChanged(Engine::Vector2 position) {
    (void)position;
    if (!m_Initialized) return;
    const int start = GetStartIndex();
    if (start >= 0 && start != lastStartInex) {
        RefreshListView();
        lastStartInex = start;
    }
}

Engine::RectTransform* IUListView::GetCellRootByIndex(int index) const {
    for (const CellHandler& cell : m_CellHandlerList) {
        // Free cells carry -1, so without the check for a negative index a request for -1 would
        // return one of them.
        if (cell.m_DataIndex == index && index >= 0) return cell.m_Root.Get();
    }
    return nullptr;
}

// Near the end fewer items remain than fit: with 10 items, room for 4 and start 8, the result is
// 2.
int IUListView::GetCurrentShowItemNum() { return std::min(GetMaxShowItemNum(), lstCount - GetStartIndex()); }

void IUListView::Jump2Index(int index) {
    Engine::ScrollRect* scroll = m_ScrollRect.Get();
    // An empty list has nowhere to jump: dividing by its count would put NaN in the position.
    if (!scroll || lstCount <= 0) return;
    const float position = static_cast<float>(index) / static_cast<float>(lstCount);
    Engine::Vector2 normalized = scroll->GetNormalizedPosition();
    normalized.y = std::clamp(position, 0.001f, 0.999f);
    scroll->SetNormalizedPosition(normalized);
}

Engine::Vector2 IUListView::normalizedPosition() const {
    const Engine::ScrollRect* scroll = m_ScrollRect.Get();
    return scroll ? scroll->GetNormalizedPosition() : Engine::Vector2{};
}

float IUListView::PositionAlongAxis() const {
    const Engine::Vector2 position = normalizedPosition();
    return layout == Layout::Vertical ? position.y : position.x;
}

void IUListView::Move2Target(float precent) {
    Engine::ScrollRect* scroll = m_ScrollRect.Get();
    if (!scroll) return;
    precent = std::clamp(precent, 0.f, 1.f);
    // Rounds to the nearest item step. With 5 items the step is 0.25, so 0.6 gives 2.4, rounds to
    // 2 and snaps to 0.5.
    const float k = std::nearbyint(precent * static_cast<float>(std::max(lstCount - 1, 0)));  // halves to even
    const float target = m_CellPrecent * k;
    // The old tween goes first, or two would write the same scroll position.
    if (m_AdjustTween) m_AdjustTween.Kill(false);
    m_AdjustTween = layout == Layout::Vertical ? Engine::UITweens::VerticalNormalizedPosition(scroll, target, kSnapSeconds)
                                               : Engine::UITweens::HorizontalNormalizedPosition(scroll, target, kSnapSeconds);
}

void IUListView::OnPointerClick(Engine::PointerEventData& eventData) {
    Engine::ScrollRect* scroll = m_ScrollRect.Get();
    if (!scroll || !m_Content) return;
    const Engine::RectTransform* viewRect = Engine::RectTransform::From(scroll->GetTransform());
    if (!viewRect) return;
    const Engine::Vector3 corner = viewRect->GetWorldCorners()[1];
    Engine::Vector2 topLeft{corner.x, corner.y};
    if (const Engine::Canvas* canvas = GetComponentInParent<Engine::Canvas>()) {
        const Engine::Canvas* root = canvas->GetRootCanvas() ? canvas->GetRootCanvas() : canvas;
        // On an overlay canvas, or without a camera, the world corner is used as a screen position
        // directly.
        if (root->GetWorldCamera() && root->GetRenderMode() != Engine::RenderMode::kScreenSpaceOverlay) {
            topLeft = Engine::RectTransformUtility::WorldToScreenPoint(root->GetWorldCamera(), corner);
        }
    }
    // Now relative to the content's top-left corner, with y negative downwards.
    const Engine::Vector2 p = eventData.position - topLeft - ContentAnchoredPosition();
    // Item positions are taken from the content's centre, so the content's size places
    // them; the view's own size only agrees with it across the scrolling axis.
    const Engine::Vector2 wh = ContentRectSize();
    const int start = GetStartIndex();
    const int count = GetCurrentShowItemNum();
    for (int i = 0; i < count; ++i) {
        const int index = start < 0 ? i : start + i;
        const Engine::Vector2 pos = GetItemAnchorPos(index);
        const Engine::Vector2 size = GetItemSize(index);
        // Shifts the point to the content's centre before comparing. In a 200 by 400 content, (30,
        // -50) becomes (-70, 150), which hits a 100 by 60 item centred at (-50, 160). Edges count
        // as inside, so on a shared edge the lower index wins.
        if (std::fabs(p.x - wh.x / 2.f - pos.x) <= size.x / 2.f && std::fabs(p.y + wh.y / 2.f - pos.y) <= size.y / 2.f) {
            OnClick(index);
            return;
        }
    }
}

void IUListView::OnBeginDrag(Engine::PointerEventData& eventData) {
    (void)eventData;
    // A snap still running would pull against the user's drag.
    if (m_AdjustTween) m_AdjustTween.Kill(false);
    m_AdjustTween = Engine::Tween();
}

void IUListView::OnEndDrag(Engine::PointerEventData& eventData) {
    (void)eventData;
    if (m_IsAutoAdjustPosition) Move2Target(PositionAlongAxis());
}

void IUListView::OnDestroy() {
    if (m_AdjustTween) m_AdjustTween.Kill(false);
    // The listener holds this object's address, and a scroll view that outlives the list would
    // otherwise call into a destroyed object.
    if (Engine::ScrollRect* scroll = m_ScrollRect.Get()) scroll->onValueChanged.RemoveListener(this, &IUListView::OnValueChanged);
}

// Returns null after logging, both for a missing template and for one without the view, so callers
// must check the result.
IUListItemView* IUListView::TemplateItemView() const {
    Engine::GameObject* original = itemTemplate.Get();
    IUListItemView* view = original ? original->GetComponent<IUListItemView>() : nullptr;
    if (!view) Log::e("IUListView on '{0}' has an item template without an item view", GetGameObject()->GetName());
    return view;
}

Engine::Vector2 IUListView::ContentRectSize() const {
    const Engine::RectTransform* content = m_Content.Get();
    return content ? content->GetRect().size() : Engine::Vector2{};
}

Engine::Vector2 IUListView::ContentAnchoredPosition() const {
    const Engine::RectTransform* content = m_Content.Get();
    return content ? content->GetAnchoredPosition() : Engine::Vector2{};
}

void IUListView::RegisterComponent(Engine::ComponentRegistry& registry) {
    // The strings are the keys templates use, and "content" differs from its member's name.
    // Renaming a member is harmless, but changing a string cuts off templates that already use it.
    registry.Add<IUListView>()
        .BaseOnly()
        .Field("itemTemplate", &IUListView::itemTemplate)
        .Field("layout", &IUListView::layout)
        .Field("padding", &IUListView::padding)
        .Field("spacing", &IUListView::spacing)
        .Field("needMask", &IUListView::needMask)
        .Field("m_ScrollRect", &IUListView::m_ScrollRect)
        .Field("content", &IUListView::m_Content)
        .Field("viewPort", &IUListView::viewPort)
        .Field("m_IsAutoAdjustPosition", &IUListView::m_IsAutoAdjustPosition);
}

}  // namespace Halvern
