#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/CellHandler.h"
#include "framework/ui/ListLayout.h"

#include <climits>
#include <vector>

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// A recycling list over the engine scroll view: the owner sets a data count and a cell
// renderer; the view makes only as many cells as can be visible, places them by its
// layout, rebinds the cells that scrolled out to the indexes that scrolled in, reports
// clicks by data index and can snap to whole cells after a drag. The layouts derive from
// it. Owned by its scene object; cells are scene objects under its content, never
// destroyed by the view. Main thread only.
class IUListView : public Engine::Behaviour,
                   public Engine::IPointerClickHandler,
                   public Engine::IBeginDragHandler,
                   public Engine::IEndDragHandler {
public:
    using CellRenderer = Engine::Delegate<void(Engine::Transform*, int)>;

    // --- settings (templates set them as fields; code that builds a list sets them here)
    void SetItemTemplate(Engine::GameObject* original) { itemTemplate = original; }
    void SetLayout(Layout value) { layout = value; }
    void SetPadding(Engine::Vector2 value) { padding = value; }
    void SetSpacing(Engine::Vector2 value) { spacing = value; }
    void SetNeedMask(bool value) { needMask = value; }
    void SetViewPort(Engine::RectTransform* rect) { viewPort = rect; }

    // --- data
    void SetCellRenderer(CellRenderer renderer) { m_CellRenderer = std::move(renderer); }
    // Initialises on first use, forgets every binding and lays the list out again.
    void SetDataCount(int count);
    // Lays out again keeping the bindings: cells already bound are not rendered again.
    void ForceUpdateList();
    [[nodiscard]] virtual int GetDataCount() const { return lstCount; }
    [[nodiscard]] Engine::RectTransform* GetCellRootByIndex(int index) const;
    [[nodiscard]] int GetCurrentShowItemNum();
    [[nodiscard]] const std::vector<CellHandler>& cellHandlers() const { return m_CellHandlerList; }

    // --- per-index object cache for owners that place objects by index themselves; the
    // recycling refresh does not use it
    // The index-th cached object (activated), or a new copy of the item template under
    // content appended to the cache when index is beyond it; null for a negative index or
    // without a template.
    virtual Engine::GameObject* GetItemObject(Engine::Transform* content, int index);
    // Deactivates the cached objects from the data count on.
    virtual void HideNonuseableItems();

    // --- position and snapping (index k sits at normalized position k x cellPrecent)
    void Jump2Index(int index);
    [[nodiscard]] Engine::Vector2 normalizedPosition() const;
    void Move2Target(float precent);
    void MoveToTarget(float precent) { Move2Target(precent); }
    void MoveByIndex(int index) { Move2Target(m_CellPrecent * static_cast<float>(index)); }
    void Move2Next() { Move2Target(PositionAlongAxis() + m_CellPrecent); }
    void Move2Pre() { Move2Target(PositionAlongAxis() - m_CellPrecent); }
    [[nodiscard]] bool autoAdjustPosition() const { return m_IsAutoAdjustPosition; }
    void SetAutoAdjustPosition(bool on) { m_IsAutoAdjustPosition = on; }
    // Normalized step of one cell; 0 for lists of fewer than two items (nothing to step over).
    [[nodiscard]] float cellPrecent() const { return m_CellPrecent; }
    [[nodiscard]] bool initialized() const { return m_Initialized; }
    [[nodiscard]] Engine::RectTransform* content() const { return m_Content.Get(); }
    [[nodiscard]] Engine::ScrollRect* scrollRect() const { return m_ScrollRect.Get(); }

    // --- pointer
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    virtual void Init();
    virtual void AdjustViewportSize(Engine::Vector2 contentSize) { (void)contentSize; }
    virtual void OnClick(int index) { (void)index; }
    virtual void OnProgress(float progress) { (void)progress; }
    // --- what each layout answers
    [[nodiscard]] virtual int GetMaxShowItemNum() = 0;
    [[nodiscard]] virtual Engine::Vector2 GetContentSize() = 0;
    [[nodiscard]] virtual Engine::Vector2 GetItemAnchorPos(int index) = 0;
    [[nodiscard]] virtual int GetStartIndex() = 0;
    [[nodiscard]] virtual Engine::Vector2 GetItemSize(int index) = 0;

    void OnDestroy() override;

    // The item template's item view, or null (logged) without one.
    [[nodiscard]] class IUListItemView* TemplateItemView() const;
    // The content rectangle's current size.
    [[nodiscard]] Engine::Vector2 ContentRectSize() const;
    [[nodiscard]] Engine::Vector2 ContentAnchoredPosition() const;
    // Deactivates the cached objects from index first on.
    void HideItemsFrom(int first);

    // --- template settings
    Engine::Ref<Engine::GameObject> itemTemplate;
    Layout layout = Layout::Vertical;
    Engine::Vector2 padding;
    Engine::Vector2 spacing;
    bool needMask = false;
    Engine::Ref<Engine::ScrollRect> m_ScrollRect;
    Engine::Ref<Engine::RectTransform> m_Content;   // "content" in templates
    Engine::Ref<Engine::RectTransform> viewPort;    // resized by the simple layout's centring

    Engine::Vector2 scrollRectSize;                 // the view's own size at initialisation
    int lstCount = 0;
    std::vector<Engine::Ref<Engine::GameObject>> lstItems;  // per-index object cache

private:
    void RefreshListView();
    void OnValueChanged(Engine::Vector2 position);
    void FreeAllCells();
    CellHandler* TakeFreeCell();
    [[nodiscard]] float PositionAlongAxis() const;

    bool m_Initialized = false;
    int lastStartInex = -1;                         // start index of the last refresh a scroll caused
    std::vector<CellHandler> m_CellHandlerList;     // every cell ever made, in creation order
    CellRenderer m_CellRenderer;
    int m_PreDataIndexMin = INT_MAX;                // window bound by the last refresh
    int m_PreDataIndexMax = INT_MIN;
    Engine::Tween m_AdjustTween;                    // the running snap
    bool m_IsAutoAdjustPosition = false;
    float m_CellPrecent = 0.f;
};

}  // namespace Halvern
