#pragma once

#include "framework/ui/IUListView.h"

namespace Halvern {

// A list of equal-size items in one row or column, with padding, spacing and an alignment
// across the axis; a short list with alignment Mid shrinks and centres its viewport.
class USimpleListView : public IUListView {
public:
    [[nodiscard]] Engine::Vector2 itemSize() const { return m_ItemSize; }
    void SetAlignment(Alignment value) { alignment = value; }
    // Deactivates the cached objects beyond the ones now shown.
    void HideNonuseableItems() override { HideItemsFrom(GetCurrentShowItemNum()); }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void Init() override;
    void AdjustViewportSize(Engine::Vector2 contentSize) override;
    [[nodiscard]] int GetMaxShowItemNum() override;
    [[nodiscard]] Engine::Vector2 GetContentSize() override;
    [[nodiscard]] Engine::Vector2 GetItemAnchorPos(int index) override;
    [[nodiscard]] int GetStartIndex() override;
    [[nodiscard]] Engine::Vector2 GetItemSize(int index) override { (void)index; return m_ItemSize; }

    Alignment alignment = Alignment::Left;

private:
    Engine::Vector2 m_ItemSize;  // "itemSize": the template's item size
};

}  // namespace Halvern
