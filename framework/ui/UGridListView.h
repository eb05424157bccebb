#pragma once

#include "framework/ui/IUListView.h"

namespace Halvern {

// A grid of equal-size items scrolling along one axis; items per row and per column come
// from the template, or from the view's size when not set there.
class UGridListView : public IUListView {
public:
    [[nodiscard]] int numPerRow() const { return m_NumPerRow; }
    [[nodiscard]] int numPerColumn() const { return m_NumPerColumn; }
    void SetMaxRowCol(int maxRow, int maxCol) { m_MaxRow = maxRow; m_MaxCol = maxCol; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void Init() override;
    [[nodiscard]] int GetMaxShowItemNum() override;
    [[nodiscard]] Engine::Vector2 GetContentSize() override;
    [[nodiscard]] Engine::Vector2 GetItemAnchorPos(int index) override;
    [[nodiscard]] int GetStartIndex() override;
    [[nodiscard]] Engine::Vector2 GetItemSize(int index) override { (void)index; return m_ItemSize; }

    int m_MaxRow = 0;  // a positive value fixes the items per row
    int m_MaxCol = 0;  // a positive value fixes the items per column

private:
    int m_NumPerRow = 0;
    int m_NumPerColumn = 0;
    Engine::Vector2 m_ItemSize;
};

}  // namespace Halvern
