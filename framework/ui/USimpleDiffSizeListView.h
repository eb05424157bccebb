#pragma once

#include "framework/ui/IUListView.h"

namespace Halvern {

class IUListItemView;

// A list of items of per-index size in one row or column: the template's item view gives
// each index's size. No padding. Owned by its scene object; main thread only.
class USimpleDiffSizeListView : public IUListView {
public:
    void SetAlignment(Alignment value) { alignment = value; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void Init() override;
    [[nodiscard]] int GetMaxShowItemNum() override;
    [[nodiscard]] Engine::Vector2 GetContentSize() override;
    [[nodiscard]] Engine::Vector2 GetItemAnchorPos(int index) override;
    [[nodiscard]] int GetStartIndex() override;
    [[nodiscard]] Engine::Vector2 GetItemSize(int index) override;

    Alignment alignment = Alignment::Left;

private:
    // Size plus spacing along the scrolling axis.
    [[nodiscard]] float StepAlong(int index);

    Engine::Ref<IUListItemView> itemView;  // the template's item view
};

}  // namespace Halvern
