/*
 * Drives a horizontal pager that comes to rest on whole cells, by calls to the controller and by
 * simulated swipes. Cell i rests at content x = -240 * i. A typical test starts a move, calls
 * Settle() to run frames until the controller is idle, and then compares the content position with
 * the ids collected in m_Reached. The others cover the axes, the derived current cell and the
 * editor layout helper.
 */
#include "framework/ui/ScrollRectController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/EngineComponents.h"
#include "engine/backend/headless/HeadlessInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIEventSystem.h"
#include "framework/ui/ScrollRectEditorSupport.h"
#include "framework/ui/ScrollRectExtend.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace Glimmerhat {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

// A 240-wide page view in the middle of the screen over a content of five 240-unit cells.
class ScrollRectControllerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::RegisterEngineComponents(Engine::ComponentRegistry::Get());
        GameObject* canvasGo = GameObject::CreateWith<RectTransform>("Canvas");
        canvasGo->SetLayer(5);
        canvasGo->AddComponent<Engine::Canvas>();
        canvasGo->AddComponent<Engine::GraphicRaycaster>();
        GameObject::Create("EventSystem")->AddComponent<Engine::UIEventSystem>();
        m_View = GameObject::CreateWith<RectTransform>("View", canvasGo->GetTransform());
        m_View->SetLayer(5);
        RectTransform::From(m_View->GetTransform())->SetSizeDelta({240, 320});
        m_View->AddComponent<Engine::Image>();
        GameObject* content = GameObject::CreateWith<RectTransform>("Content", m_View->GetTransform());
        m_Content = RectTransform::From(content->GetTransform());
        // Anchor and pivot at the left edge make the content's anchored x 0 with cell 0 in view,
        // and 240 less for each further cell.
        m_Content->SetAnchors({0, 0.5f}, {0, 0.5f});
        m_Content->SetPivot({0, 0.5f});
        m_Content->SetSizeDelta({1200, 320});
        m_Scroll = m_View->AddComponent<ScrollRectExtend>();
        m_Scroll->SetContent(m_Content);
        m_Controller = m_View->AddComponent<ScrollRectController>();
        m_Controller->SetCellSize({240, 320});
        m_Controller->OnReachCell.Add(Engine::Delegate<void(int)>::FromLambda(1, [this](int id) { m_Reached.push_back(id); }));
        Step();
    }

    float ContentX() const { return m_Content->GetAnchoredPosition().x; }
    // The limit of 600 makes a controller that never goes idle fail the test instead of running
    // for ever.
    bool Settle() {
        return RunUntil([this] { return m_Controller->state() == ScrollRectController::FocusState::IDLE; }, 600);
    }

    GameObject* m_View = nullptr;
    RectTransform* m_Content = nullptr;
    ScrollRectExtend* m_Scroll = nullptr;
    ScrollRectController* m_Controller = nullptr;
    std::vector<int> m_Reached;
};

TEST_F(ScrollRectControllerTest, BothAxesBecomeHorizontalOnlyAtStart) {
    EXPECT_TRUE(m_Scroll->GetHorizontal());
    EXPECT_FALSE(m_Scroll->GetVertical());
}

TEST_F(ScrollRectControllerTest, ScrollToCellReachesEveryCellInRangeAndIgnoresOthers) {
    // The content has no children here, so the count comes from the width: 1200 / 240 is 5 cells,
    // ids 0 to 4.
    EXPECT_EQ(m_Controller->MaxId(), 4);
    struct Case {
        int target;
        bool accepted;
        float expectedX;
    };
    // The rows build on each other: 5 and -1 are refused, so the content stays where the row
    // before put it, at -960 and -240.
    const Case cases[] = {{4, true, -960.f}, {5, false, -960.f}, {1, true, -240.f}, {-1, false, -240.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        m_Reached.clear();
        m_Controller->ScrollToCell(c.target);
        ASSERT_TRUE(Settle());
        // Extra frames would show a position that drifts or an arrival reported twice.
        StepFrames(5);
        EXPECT_FLOAT_EQ(ContentX(), c.expectedX);
        if (c.accepted) EXPECT_EQ(m_Reached, std::vector<int>{c.target});
        else EXPECT_TRUE(m_Reached.empty());
    }
}

TEST_F(ScrollRectControllerTest, ASlowReleaseSettlesOnTheNearerCell) {
    Engine::HeadlessInput input(Driver());
    const Vector2 centre{540, 960};
    struct Case {
        float dragX;
        int expected;
    };
    // After a drag of 100 units the content is 100 / 240 = 0.42 cells along and goes back to 0;
    // 150 / 240 = 0.63 goes on to 1.
    const Case cases[] = {{-100.f, 0}, {-150.f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dragX);
        m_Content->SetAnchoredPosition({0, 0});
        StepFrames(2);
        m_Reached.clear();
        // Sixty steps keep the speed low, so the release settles by position and not as a fling.
        input.Swipe(centre, centre + Vector2{c.dragX - 20.f, 0}, 60);  // 20 units go before the drag begins
        ASSERT_TRUE(Settle());
        EXPECT_EQ(m_Reached, std::vector<int>{c.expected});
        EXPECT_FLOAT_EQ(ContentX(), -240.f * static_cast<float>(c.expected));
        EXPECT_EQ(m_Controller->CurrentId(), c.expected);
    }
}

TEST_F(ScrollRectControllerTest, ASecondNextWhileMovingReplacesTheFirst) {
    GameObject* back = GameObject::Create("Back");
    GameObject* next = GameObject::Create("Next");
    m_Controller->SetArrows(back, next);
    m_Controller->ScrollNext();
    Step();
    // The next id counts from the cell in view, not from the pending target, which would have
    // given 2.
    m_Controller->ScrollNext();  // still on cell 0 here: asks for cell 1 again
    EXPECT_EQ(m_Controller->forceTargetId(), 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(m_Reached, std::vector<int>{1});
    EXPECT_TRUE(back->IsActiveSelf());
    EXPECT_TRUE(next->IsActiveSelf());
    m_Controller->ScrollToCell(4);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(next->IsActiveSelf());
}

TEST_F(ScrollRectControllerTest, EditorSupportLaysCellsOutToMatchTheController) {
    struct Case {
        int cells;
        float contentWidth;
    };
    // With no cells the content still gets the width of one. With three, the centres lie at 120,
    // 360 and 600, since the pivots are in the middle.
    const Case cases[] = {{0, 240.f}, {3, 720.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells);
        Engine::GameObject* content = m_Content->GetGameObject();
        while (content->GetChildCount() > 0) content->GetChild(0)->SetParent(nullptr);
        for (int i = 0; i < c.cells; ++i) GameObject::CreateWith<RectTransform>("Cell", m_Content);
        // An offset that is no cell position, so that the return to 0 can be seen.
        m_Content->SetAnchoredPosition({-55, 0});
        auto* support = m_View->GetComponent<ScrollRectEditorSupport>();
        if (!support) support = m_View->AddComponent<ScrollRectEditorSupport>();
        support->SetupAll();
        EXPECT_FLOAT_EQ(m_Content->GetSizeDelta().x, c.contentWidth);
        EXPECT_FLOAT_EQ(ContentX(), 0.f);
        for (int i = 0; i < c.cells; ++i) {
            const auto* cell = RectTransform::From(content->GetChild(i)->GetTransform());
            EXPECT_FLOAT_EQ(cell->GetAnchoredPosition().x, 120.f + 240.f * static_cast<float>(i));
            EXPECT_EQ(cell->GetPivot(), (Vector2{0.5f, 0.5f}));
        }
    }
}

TEST_F(ScrollRectControllerTest, AFlingWaitsToSlowDownThenSettlesOnAWholeCell) {
    Engine::HeadlessInput input(Driver());
    const Vector2 centre{540, 960};
    input.Swipe(centre, centre + Vector2{-420, 0}, 4);  // about 100 units a frame
    // The release is too fast to choose a cell, so the controller waits for the content to slow
    // down first.
    EXPECT_EQ(m_Controller->state(), ScrollRectController::FocusState::WAIT_V_SLOW);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(m_Reached.size(), 1u);
    const int cell = m_Reached.front();
    // The drag alone covers about 400 units, more than one cell, and where the fling ends depends
    // on inertia, so a range is checked.
    EXPECT_GE(cell, 1);
    EXPECT_LE(cell, m_Controller->MaxId());
    EXPECT_FLOAT_EQ(ContentX(), -240.f * static_cast<float>(cell));
    StepFrames(10);
    EXPECT_FLOAT_EQ(ContentX(), -240.f * static_cast<float>(cell));  // stays put once settled
}

TEST_F(ScrollRectControllerTest, TheCurrentCellRoundsHalvesToEven) {
    struct Case {
        float x;
        int expected;
    };
    // -360 is 1.5 cells and rounds to 2, while -600 is 2.5 and also rounds to 2. -5000 and 300 lie
    // beyond the content and are held to 4 and 0.
    const Case cases[] = {{-120.f, 0}, {-121.f, 1}, {-360.f, 2}, {-600.f, 2}, {-840.f, 4}, {-5000.f, 4}, {300.f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        m_Content->SetAnchoredPosition({c.x, 0});
        // No frame runs in between: the id is worked out from the content position at the call.
        EXPECT_EQ(m_Controller->CurrentId(), c.expected);
    }
}

}  // namespace
}  // namespace Glimmerhat
