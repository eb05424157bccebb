/*
 * Checks a list view whose items differ in height: the content size, the position of each cell and
 * which items have a cell while scrolling. The fixture builds a 400 x 400 scroll view and an item
 * template whose view reports heights by index. The tests set the data count, move the content by
 * hand, step a frame and read the bound indices from the cells.
 */
#include "framework/ui/USimpleDiffSizeListView.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/EngineComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/ui/IUListItemView.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Halvern {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

// Items 50, 100 and 150 units tall, repeating.
class StepItemView : public IUListItemView {
public:
    // Index 0 gives 50, 1 gives 100, 2 gives 150 and 3 starts again at 50. A negative index, which
    // stands for no particular item, gives 100.
    Vector2 GetItemSize(int index) override { return {400.f, index < 0 ? 100.f : 50.f + 50.f * static_cast<float>(index % 3)}; }
    static void RegisterComponent(Engine::ComponentRegistry& registry) { registry.Add<StepItemView>().Base<IUListItemView>(); }
};

class USimpleDiffSizeListViewTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Get();
        Engine::RegisterEngineComponents(registry);
        registry.Register<IUListItemView>();
        registry.Register<StepItemView>();
        GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        GameObject* item = GameObject::CreateWith<RectTransform>("Item", canvas->GetTransform());
        RectTransform::From(item->GetTransform())->SetSizeDelta({400, 100});
        item->AddComponent<StepItemView>();
        // The template is switched off so that it does not itself show as an item.
        item->SetActive(false);
        GameObject* view = GameObject::CreateWith<RectTransform>("View", canvas->GetTransform());
        RectTransform::From(view->GetTransform())->SetSizeDelta({400, 400});
        view->AddComponent<Engine::Image>();
        // Unrestricted movement leaves the content where a test puts it instead of pulling it back
        // to the bounds.
        view->AddComponent<Engine::ScrollRect>()->SetMovementType(Engine::ScrollRect::MovementType::kUnrestricted);
        m_List = view->AddComponent<USimpleDiffSizeListView>();
        m_List->SetItemTemplate(item);
        m_List->SetAlignment(Alignment::Mid);
        Step();
    }
    std::vector<int> Bound() const {
        std::vector<int> indexes;
        for (const CellHandler& cell : m_List->cellHandlers()) {
            // A negative data index marks a cell that holds no item at the moment.
            if (cell.m_DataIndex >= 0) indexes.push_back(cell.m_DataIndex);
        }
        return indexes;
    }
    USimpleDiffSizeListView* m_List = nullptr;
};

TEST_F(USimpleDiffSizeListViewTest, ItemsStackByTheirOwnSizesAndTheWindowFollowsTheScroll) {
    m_List->SetDataCount(6);
    // Six items make two rounds of 50 + 100 + 150, so 600.
    EXPECT_FLOAT_EQ(m_List->content()->GetSizeDelta().y, 600.f);
    EXPECT_EQ(Bound(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    struct Case {
        int index;
        float y;
        float height;
    };
    // Positions are cell centres measured from the middle of the 600 tall content. Item 0 has its
    // centre 25 below the top, so 300 - 25 = 275; item 1 spans 50 to 150, so 300 - 100 = 200; item
    // 2 spans 150 to 300, so 300 - 225 = 75.
    const Case cases[] = {{0, 275.f, 50.f}, {1, 200.f, 100.f}, {2, 75.f, 150.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_FLOAT_EQ(m_List->GetCellRootByIndex(c.index)->GetAnchoredPosition().y, c.y);
    }
    struct Scroll {
        float y;
        std::vector<int> bound;
    };
    // At 160 the view covers 160 to 560: item 1 ended at 150 and is gone, while item 5 starts at
    // 450 and is in. Going back to 140 must bind item 1 again.
    const Scroll scrolls[] = {
        {160.f, {2, 3, 4, 5}},     // inside the third item
        {140.f, {1, 2, 3, 4, 5}},  // near the end of the second: the view reaches into the sixth (450 to 600)
    };
    for (const Scroll& s : scrolls) {
        SCOPED_TRACE(s.y);
        m_List->content()->SetAnchoredPosition({0, s.y});
        Step();
        std::vector<int> bound = Bound();
        // Sorted because the order of the cells need not follow the order of the items.
        std::sort(bound.begin(), bound.end());
        EXPECT_EQ(bound, s.bound);
    }
}

TEST_F(USimpleDiffSizeListViewTest, AnEmptyListHasNoCellsAndNoSize) {
    m_List->SetDataCount(0);
    EXPECT_TRUE(Bound().empty());
    EXPECT_FLOAT_EQ(m_List->content()->GetSizeDelta().y, 0.f);
}

}  // namespace
}  // namespace Halvern
