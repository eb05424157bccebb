/*
 * Exercises the recycling list and grid views: layout sizes, cell reuse while scrolling, jumps and
 * snaps, clicks, alignment and the per-index object cache. The fixture provides a canvas, an event
 * system and an inactive item template; MakeList builds a scroll view around a list component and
 * records the indexes its renderer is asked for. Setting the data count sizes the content and
 * binds just enough cells to fill the view. Scrolling then gives cells that left the view a new
 * index. Tests read the cells through Bound, move the content with ScrollContentTo, and use
 * simulated pointer input for drags and taps. The last test repeats the main checks on the shipped
 * widgets.
 */
#include "framework/ui/IUListView.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/backend/headless/HeadlessInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEventSystem.h"
#include "framework/ui/FrameworkUiComponents.h"
#include "framework/ui/UGridListView.h"
#include "framework/ui/UListItemView.h"
#include "framework/ui/USimpleListView.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Halvern {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

// A 400 x 400 scroll view in the middle of the screen with an inactive 400 x 100 item
// template beside it; the list view records the indexes its renderer was asked for.
class IUListViewTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Get();
        // The registry must know the component types before templates that name them are
        // instantiated.
        Engine::RegisterEngineComponents(registry);
        registry.Register<IUListItemView>();
        registry.Register<UListItemView>();
        GameObject* canvasGo = GameObject::CreateWith<RectTransform>("Canvas");
        canvasGo->SetLayer(5);
        canvasGo->AddComponent<Engine::Canvas>();
        canvasGo->AddComponent<Engine::GraphicRaycaster>();
        m_Canvas = canvasGo->GetTransform();
        GameObject::Create("EventSystem")->AddComponent<Engine::UIEventSystem>();

        GameObject* item = MakeRect("Item", m_Canvas, {400, 100});
        item->AddComponent<Engine::Image>();
        item->AddComponent<UListItemView>();
        // The template stays inactive so that it is neither drawn nor hit by taps; the cells made
        // from it are what the tests see.
        item->SetActive(false);
        m_Item = item;
        Step();
    }

    static GameObject* MakeRect(const std::string& name, Engine::Transform* parent, Vector2 size) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
        go->SetLayer(5);
        RectTransform::From(go->GetTransform())->SetSizeDelta(size);
        return go;
    }

    // The view object with its scroll view; the list component is added by each test.
    GameObject* MakeView(Vector2 size = {400, 400}) {
        GameObject* view = MakeRect("View", m_Canvas, size);
        view->AddComponent<Engine::Image>();
        m_Scroll = view->AddComponent<Engine::ScrollRect>();
        // Without inertia the content stays where a test or a drag put it, and with unrestricted
        // movement positions beyond the ends are not pulled back. The scrolling test relies on
        // this when it goes to 5000.
        m_Scroll->SetInertia(false);
        m_Scroll->SetMovementType(Engine::ScrollRect::MovementType::kUnrestricted);
        return view;
    }

    template <class T>
    T* MakeList(Layout layout, Vector2 spacing = {}, Vector2 padding = {}, Vector2 viewSize = {400, 400}) {
        // Each call adds a new view to the same canvas and leaves the earlier ones in place. The
        // setters run before any data count is set, so the first layout already sees them.
        T* list = MakeView(viewSize)->template AddComponent<T>();
        list->SetItemTemplate(m_Item);
        list->SetLayout(layout);
        list->SetSpacing(spacing);
        list->SetPadding(padding);
        list->SetCellRenderer(IUListView::CellRenderer::FromLambda(
            1, [this](Engine::Transform*, int index) { m_Rendered.push_back(index); }));
        return list;
    }

    // Bound indexes of active cells, in creation order.
    static std::vector<int> Bound(const IUListView& list) {
        std::vector<int> indexes;
        for (const CellHandler& cell : list.cellHandlers()) {
            // Cells without an object or with an inactive one are left out, so an emptied list
            // gives an empty result even though it keeps its cells.
            if (cell.m_HandlerObject && cell.m_HandlerObject->IsActiveSelf()) indexes.push_back(cell.m_DataIndex);
        }
        return indexes;
    }

    void ScrollContentTo(IUListView& list, Vector2 anchored) {
        // Larger y values move the content up and bring later indexes into a vertical view. The
        // frame lets the list notice the move and rebind.
        list.content()->SetAnchoredPosition(anchored);
        Step();
    }

    Engine::Transform* m_Canvas = nullptr;
    GameObject* m_Item = nullptr;
    Engine::ScrollRect* m_Scroll = nullptr;
    std::vector<int> m_Rendered;
};

TEST_F(IUListViewTest, ContentSizeFollowsTheLayoutFormulas) {
    struct Case {
        const char* name;
        Layout layout;
        int count;
        Vector2 spacing;
        Vector2 padding;
        Vector2 expected;
    };
    // Length is items plus the gaps between them plus padding at both ends: ten items give 10 x
    // 100 + 9 x 10 + 2 x 5 = 1100. An empty list keeps the padding, 10, and must not subtract a
    // gap for count - 1 = -1. The other axis takes the view's 400.
    const Case cases[] = {
        {"vertical, empty", Layout::Vertical, 0, {0, 10}, {0, 5}, {400, 10}},
        {"vertical, one", Layout::Vertical, 1, {0, 10}, {0, 5}, {400, 110}},
        {"vertical, ten", Layout::Vertical, 10, {0, 10}, {0, 5}, {400, 1000 + 90 + 10}},
        {"horizontal, four", Layout::Horizontal, 4, {20, 0}, {3, 0}, {1600 + 60 + 6, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* list = MakeList<USimpleListView>(c.layout, c.spacing, c.padding);
        list->SetDataCount(c.count);
        EXPECT_FLOAT_EQ(list->content()->GetSizeDelta().x, c.expected.x);
        EXPECT_FLOAT_EQ(list->content()->GetSizeDelta().y, c.expected.y);
    }
}

TEST_F(IUListViewTest, VerticalItemsStackFromTheTopWithSpacing) {
    auto* list = MakeList<USimpleListView>(Layout::Vertical, {0, 10});
    list->SetDataCount(10);
    // ceil(400 / 110) + 1 cells for a 400-unit view.
    EXPECT_EQ(Bound(*list), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(m_Rendered, (std::vector<int>{0, 1, 2, 3, 4}));
    // Positions are measured from the centre of the content, so the top edge is at 1090 / 2 = 545.
    // Item 0 has its centre half an item lower, at 495, and item 1 follows 110 below at 385.
    const float h = 1000 + 90;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const Vector2 pos = list->GetCellRootByIndex(i)->GetAnchoredPosition();
        EXPECT_FLOAT_EQ(pos.x, 0.f);
        EXPECT_FLOAT_EQ(pos.y, h / 2 - 50 - 110.f * static_cast<float>(i));
    }
}

TEST_F(IUListViewTest, ScrollingRebindsOnlyWhenTheFirstVisibleIndexChanges) {
    auto* list = MakeList<USimpleListView>(Layout::Vertical, {0, 10});
    list->SetDataCount(20);
    m_Rendered.clear();
    // Inside this test the struct's name hides the fixture's Step(), so frames are run through
    // ScrollContentTo.
    struct Step {
        const char* name;
        float contentY;
        std::vector<int> bound;     // in creation order
        std::vector<int> rendered;  // renderer calls of that step
    };
    // The first visible index is the offset divided by 110, rounded down. At 109 it is still 0 and
    // nothing is rendered; at 110 it is 1, and the cell that held 0 takes index 5. At 550 the page
    // is 5 to 9, but 5 is already bound, so only four cells are rendered. 5000 / 110 gives 45,
    // beyond the 20 items, and falls back to 0.
    const Step steps[] = {
        {"less than one item", 109.f, {0, 1, 2, 3, 4}, {}},
        {"one item", 110.f, {5, 1, 2, 3, 4}, {5}},
        {"a page", 550.f, {5, 6, 7, 8, 9}, {6, 7, 8, 9}},
        {"past the end counts as the start", 5000.f, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // Cleared for each step, so the list holds only the calls that this scroll caused.
        m_Rendered.clear();
        ScrollContentTo(*list, {0, s.contentY});
        EXPECT_EQ(Bound(*list), s.bound);
        EXPECT_EQ(m_Rendered, s.rendered);
    }
    EXPECT_EQ(list->cellHandlers().size(), 5u);  // cells are reused, never added while scrolling
}

TEST_F(IUListViewTest, EmptyAndSingleItemListsStayFinite) {
    auto* list = MakeList<USimpleListView>(Layout::Vertical);
    list->SetDataCount(3);
    ASSERT_EQ(Bound(*list).size(), 3u);
    // Dropping from three items to none must hide the cells that were bound, not just stop adding
    // new ones.
    list->SetDataCount(0);
    EXPECT_TRUE(Bound(*list).empty());
    EXPECT_FLOAT_EQ(list->cellPrecent(), 0.f);
    list->Jump2Index(0);  // 0 / 0 would be NaN
    list->Move2Next();
    // A bad value could also come from the running snap, so the frames are played before the
    // position is examined.
    StepFrames(30);
    EXPECT_TRUE(std::isfinite(list->normalizedPosition().x));
    EXPECT_TRUE(std::isfinite(list->normalizedPosition().y));
    EXPECT_TRUE(std::isfinite(list->content()->GetAnchoredPosition().y));

    list->SetDataCount(1);
    EXPECT_FLOAT_EQ(list->cellPrecent(), 0.f);  // 1 / (1 - 1) would be infinite
    list->MoveByIndex(0);                       // and infinity x 0 NaN
    list->Move2Pre();
    StepFrames(30);
    EXPECT_TRUE(std::isfinite(list->content()->GetAnchoredPosition().y));
    EXPECT_EQ(Bound(*list), (std::vector<int>{0}));
}

TEST_F(IUListViewTest, Jump2IndexSetsTheVerticalPositionByCount) {
    auto* list = MakeList<USimpleListView>(Layout::Vertical);
    list->SetDataCount(10);
    list->Jump2Index(5);
    // The jump divides by the count: 5 / 10 = 0.5, where dividing by count - 1 would give 0.556.
    // Index 0 does not reach 0 but stops at 0.001.
    EXPECT_NEAR(list->normalizedPosition().y, 0.5f, 1e-4f);
    list->Jump2Index(0);
    EXPECT_NEAR(list->normalizedPosition().y, 0.001f, 1e-4f);
}

TEST_F(IUListViewTest, SnapsToTheNearestCellAfterADrag) {
    auto* list = MakeList<USimpleListView>(Layout::Vertical);
    list->SetAutoAdjustPosition(true);
    list->SetDataCount(9);  // content 900, scroll range 500, step 1/8
    // Unlike Jump2Index, this divides by count - 1: 4 x 1/8 = 0.5.
    list->MoveByIndex(4);
    StepFrames(30);
    EXPECT_NEAR(list->normalizedPosition().y, 0.5f, 1e-3f);

    Engine::HeadlessInput input(Driver());
    const Vector2 centre{540, 960};
    // Dragging the content up 40 units moves the position down by 40 / 500 = 0.08: nearest cell 3.
    input.Swipe(centre, centre + Vector2{0, 60}, 4);
    StepFrames(30);
    const float position = list->normalizedPosition().y;
    // Times 8 the position becomes a cell number, so it must be whole when the list rests on a
    // cell. From 0.5 the drag leads to about 0.42, which is 3.36 cells and snaps to 3, or 0.375.
    // The check below rules out a return to cell 4.
    EXPECT_NEAR(position * 8.f, std::nearbyint(position * 8.f), 1e-3f) << position;
    EXPECT_LT(position, 0.5f);
}

// Records the data indexes the list reports as clicked.
class ClickList : public USimpleListView {
public:
    std::vector<int> clicks;

protected:
    // The list calls this with the data index, not the number of the cell, which is what the
    // scrolled case below distinguishes.
    void OnClick(int index) override { clicks.push_back(index); }
};

TEST_F(IUListViewTest, ClicksReportTheDataIndexUnderThePointer) {
    auto* list = MakeList<ClickList>(Layout::Vertical, {0, 10});
    list->SetDataCount(20);
    Engine::HeadlessInput input(Driver());
    // The view's top edge is at y 1160 on screen; items are 100 tall with 10 between.
    struct Case {
        float contentY;
        float screenY;
        std::vector<int> clicks;
    };
    // Measured down from the top edge at 1160, y 1110 is 50 units in and hits item 0 (0 to 100). y
    // 1000 is 160 in and hits item 1 (110 to 210), and 1053 is 107 in, inside the gap. With 220
    // units scrolled off, item 2 starts at the top edge.
    const Case cases[] = {
        {0.f, 1110.f, {0}},
        {0.f, 1000.f, {1}},
        {0.f, 1053.f, {}},     // in the gap between the first two
        {220.f, 1110.f, {2}},  // two items scrolled off the top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenY);
        ScrollContentTo(*list, {0, c.contentY});
        list->clicks.clear();
        input.TapAt({540, c.screenY});
        EXPECT_EQ(list->clicks, c.clicks);
    }
}

TEST_F(IUListViewTest, GridPlacesItemsInRowsAndLogsAViewTooSmall) {
    auto* grid = MakeList<UGridListView>(Layout::Vertical, {0, 0}, {}, {800, 400});
    grid->SetDataCount(5);
    // 800 units of width hold two items of 400, so five items need three rows.
    EXPECT_EQ(grid->numPerRow(), 2);
    EXPECT_FLOAT_EQ(grid->content()->GetSizeDelta().y, 300.f);  // three rows of 100
    EXPECT_EQ(Bound(*grid), (std::vector<int>{0, 1, 2, 3, 4}));
    const Vector2 p3 = grid->GetCellRootByIndex(3)->GetAnchoredPosition();
    // Index 3 is the second item of the second row. From the centre of the 800 x 300 content its x
    // is half the width less half an item, 200, and its y is 150 - 50 - 100 = 0.
    EXPECT_FLOAT_EQ(p3.x, 400.f - 200.f);
    EXPECT_FLOAT_EQ(p3.y, 150.f - 50.f - 100.f);

    // A 100 x 50 view cannot hold one 400 x 100 item, so no row length can be worked out. The grid
    // must log that, create no active cells and keep a content height of 0.
    auto* tooSmall = MakeList<UGridListView>(Layout::Vertical, {}, {}, {100, 50});
    tooSmall->SetDataCount(4);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "ScrollRect size is too small to contain even one item"));
    EXPECT_TRUE(Bound(*tooSmall).empty());
    EXPECT_FLOAT_EQ(tooSmall->content()->GetSizeDelta().y, 0.f);
}

TEST_F(IUListViewTest, ADragDuringASnapStopsTheSnapWhereItIs) {
    auto* list = MakeList<USimpleListView>(Layout::Vertical);
    list->SetDataCount(9);
    const float before = list->normalizedPosition().y;
    list->MoveByIndex(4);
    // The snap has to be under way but unfinished here, or the drag would have nothing to stop.
    StepFrames(2, 0.05f);  // 0.1 s of the 0.25 s snap
    Engine::HeadlessInput input(Driver());
    const Vector2 centre{540, 960};
    input.Press(centre);
    Step();
    input.Move(centre + Vector2{0, 30});
    Step();
    input.Move(centre + Vector2{0, 31});
    Step();
    const float held = list->normalizedPosition().y;
    // Shows that the snap had really moved the list before the drag took hold.
    EXPECT_NE(held, before);
    StepFrames(10, 0.05f);  // the snap would have reached 0.5 by now
    // Half a second is twice the length of a snap, so one that was still running would have moved
    // the list away from the held position.
    EXPECT_NEAR(list->normalizedPosition().y, held, 1e-4f);
    input.Release(centre + Vector2{0, 31});
    StepFrames(10, 0.05f);
    EXPECT_NEAR(list->normalizedPosition().y, held, 1e-4f);  // no snap without autoAdjustPosition
}

TEST_F(IUListViewTest, AShortListAlignedMidShrinksAndCentresItsViewport) {
    auto* list = MakeList<USimpleListView>(Layout::Vertical);
    GameObject* port = MakeRect("Port", list->GetTransform(), {400, 400});
    list->SetViewPort(RectTransform::From(port->GetTransform()));
    list->SetAlignment(Alignment::Mid);
    list->SetDataCount(2);  // content 400 x 200 in a 400 x 400 view
    EXPECT_EQ(RectTransform::From(port->GetTransform())->GetSizeDelta(), (Vector2{400, 200}));
    // (-200, 100) is the upper left corner of a 400 x 200 rectangle centred on the origin, so the
    // shortened viewport sits in the middle of the view.
    EXPECT_EQ(RectTransform::From(port->GetTransform())->GetAnchoredPosition(), (Vector2{-200, 100}));
    list->SetDataCount(6);  // content 400 x 600: the viewport is left as it was
    EXPECT_EQ(RectTransform::From(port->GetTransform())->GetSizeDelta(), (Vector2{400, 200}));
}

TEST_F(IUListViewTest, ThePerIndexObjectCacheReusesObjectsAndHidesTheUnused) {
    auto* list = MakeList<USimpleListView>(Layout::Vertical);
    list->SetDataCount(20);
    Engine::Transform* content = list->content();
    GameObject* first = list->GetItemObject(content, 0);
    GameObject* second = list->GetItemObject(content, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_EQ(first->GetTransform()->GetParent(), content);
    // The index is the key of the cache: asking twice gives the same object, while a negative
    // index gives null.
    EXPECT_EQ(list->GetItemObject(content, 0), first);
    EXPECT_EQ(list->GetItemObject(content, -1), nullptr);
    std::vector<GameObject*> cached{first, second};
    // Eight objects are cached, more than the five a page can show, so there is something to hide
    // even with 20 items.
    for (int i = 2; i < 8; ++i) cached.push_back(list->GetItemObject(content, i));

    struct Case {
        const char* name;
        int count;
        int activeObjects;  // of the eight cached ones
    };
    const Case cases[] = {
        {"more items than a page: the shown ones stay", 20, 5},  // ceil(400 / 100) + 1
        {"three items", 3, 3},
        {"none", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->SetDataCount(c.count);
        // Changing the count must not drop cache entries: index 7 still returns its old object
        // when the count is 3 or 0.
        for (int i = 0; i < 8; ++i) ASSERT_EQ(list->GetItemObject(content, i), cached[static_cast<std::size_t>(i)]);
        // What stays active is limited by both the page and the count: five of 20 items, three of
        // 3, none of 0.
        list->HideNonuseableItems();
        int active = 0;
        for (GameObject* go : cached) active += go->IsActiveSelf() ? 1 : 0;
        EXPECT_EQ(active, c.activeObjects);
        EXPECT_FALSE(cached.back()->IsActiveSelf());
    }

    // An entry destroyed from outside is replaced by a new copy.
    GameObject::Destroy(first);
    // The frame lets the destruction take effect before the cache is asked again. A new object may
    // receive the old address, so the check is that it is alive, not that the pointer differs.
    Step();
    GameObject* again = list->GetItemObject(content, 0);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsAlive());
}

// The shipped list and grid widgets with their item templates, read from data/.
TEST_F(IUListViewTest, TheShippedListAndGridWidgetsLayOutAndRecycleTheirItems) {
    // The folder is found relative to this source file, so the test needs the source tree with its
    // data beside it.
    const std::string resources =
        (std::filesystem::path(__FILE__).parent_path() / "../../../data/Resources").lexically_normal().string();
    Engine::Resources::SetProvider(std::make_shared<Engine::FolderResourceProvider>(resources));
    // The shipped templates use the framework's own UI components, which must be registered before
    // the first one is instantiated.
    RegisterFrameworkUiComponents(Engine::ComponentRegistry::Get());
    struct Case {
        const char* widget;
        int count;
        float contentHeight;
        int cells;
        int firstAfterOneRow;  // data index bound in place of index 0 after scrolling one row
    };
    // The list is 1000 for items plus 90 for gaps. The grid puts 20 items in 7 rows, 840 + 60 =
    // 900 high, and keeps (3 + 2) x 3 = 15 cells. After one row of scrolling the grid starts at
    // index 3 and needs 3 to 17, so the cell that held 0 takes 15.
    const Case cases[] = {
        {"UI/Widgets/ListView", 10, 100 * 10 + 10 * 9, 5, 5},  // ceil(400 / 110) + 1 cells
        {"UI/Widgets/GridView", 20, 120 * 7 + 10 * 6, 15, 15},  // 3 per row, 3 x (trunc(400 / 120) + 2) cells
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widget);
        auto tmpl = Engine::Resources::Load<Engine::Template>(c.widget);
        ASSERT_NE(tmpl, nullptr);
        GameObject* view = Engine::Instantiator::Instantiate(*tmpl, m_Canvas);
        ASSERT_NE(view, nullptr);
        auto* list = view->GetComponent<IUListView>();
        ASSERT_NE(list, nullptr);
        list->SetCellRenderer(IUListView::CellRenderer::FromLambda(1, [](Engine::Transform* root, int index) {
            if (auto* text = root->GetGameObject()->GetComponentInChildren<Engine::Text>()) text->SetText(std::to_string(index));
        }));
        list->SetDataCount(c.count);
        EXPECT_FLOAT_EQ(list->content()->GetSizeDelta().y, c.contentHeight);
        EXPECT_EQ(static_cast<int>(list->cellHandlers().size()), c.cells);
        // The reference is kept across the scroll to watch this one cell change its index. It
        // stays valid only as long as the list does not add cells, which the count check at the
        // end confirms.
        const CellHandler& first = list->cellHandlers().front();
        EXPECT_EQ(first.m_HandlerObject->GetComponentInChildren<Engine::Text>()->GetText(), "0");
        ScrollContentTo(*list, {0, first.m_Root->GetRect().height + 10.f});  // one row and its spacing
        EXPECT_EQ(first.m_DataIndex, c.firstAfterOneRow);
        EXPECT_EQ(first.m_HandlerObject->GetComponentInChildren<Engine::Text>()->GetText(), std::to_string(c.firstAfterOneRow));
        EXPECT_EQ(static_cast<int>(list->cellHandlers().size()), c.cells);  // reused, not added
        GameObject::Destroy(view);
        Step();
    }
    EXPECT_EQ(Log().Count(Engine::LogKind::kError), 0);
    // The provider is shared by the whole process and would otherwise serve these files to later
    // tests.
    Engine::Resources::SetProvider(nullptr);
}

}  // namespace
}  // namespace Halvern
