/*
 * Checks the snapping of a scroll view to evenly spaced pages, asked for directly, by stepping to
 * the next or previous page, or by a swipe. EnableAutoAdjust fixes the page spacing and must come
 * first, because without it there is no page to move to. Every move is given 30 frames to finish
 * before the position is read.
 */
#include "framework/ui/ScrollRectAutoAdjustPosition.h"

#include "engine/backend/headless/HeadlessInput.h"
#include "tests/framework/ui/ScrollPageFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Halvern::Testing {
namespace {

class ScrollRectAutoAdjustPositionTest : public ScrollPageFixture {
protected:
    void SetUp() override {
        ScrollPageFixture::SetUp();
        m_Snap = m_View->AddComponent<ScrollRectAutoAdjustPosition>();
        Step();
    }
    ScrollRectAutoAdjustPosition* m_Snap = nullptr;
};

TEST_F(ScrollRectAutoAdjustPositionTest, SnapsToTheNearestPageWithHalvesToEven) {
    m_Snap->EnableAutoAdjust(5);  // pages at 0, 0.25, 0.5, 0.75, 1
    struct Case {
        float asked;
        float expected;
    };
    // The spacing is 1 / 4 = 0.25, so 0.375 is page 1.5 and goes up to page 2, while 0.625 is page
    // 2.5 and goes down to the same page. 1.4 and -0.2 end on the outer pages.
    const Case cases[] = {{0.3f, 0.25f}, {0.375f, 0.5f}, {0.625f, 0.5f}, {1.4f, 1.f}, {-0.2f, 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        m_Snap->Move2Target(c.asked);
        StepFrames(30);
        EXPECT_NEAR(Position(), c.expected, 1e-3f);
    }
    // The last case left the view at 0, so one page on is 0.25.
    m_Snap->Move2Next();
    StepFrames(30);
    EXPECT_NEAR(Position(), 0.25f, 1e-3f);
}

TEST_F(ScrollRectAutoAdjustPositionTest, FewPagesOrNoCountNeverGiveNaN) {
    m_Scroll->SetVerticalNormalizedPosition(0.4f);
    m_Snap->Move2Next();  // before EnableAutoAdjust: nothing to snap to
    StepFrames(30);
    EXPECT_NEAR(Position(), 0.4f, 1e-3f);
    for (int count : {0, 1}) {
        SCOPED_TRACE(count);
        m_Snap->EnableAutoAdjust(count);  // 1 / (count - 1) would be infinite or negative
        EXPECT_FLOAT_EQ(m_Snap->cellPrecent(), 0.f);
        m_Snap->Move2Pre();
        StepFrames(30);
        EXPECT_TRUE(std::isfinite(Position()));
        EXPECT_TRUE(std::isfinite(m_Content->GetAnchoredPosition().y));
    }
}

TEST_F(ScrollRectAutoAdjustPositionTest, ASwipeLeansTheSnapTowardItsDirection) {
    m_Snap->EnableAutoAdjust(5);
    // Without inertia the release point depends on the drag alone.
    m_Scroll->SetInertia(false);
    m_Scroll->SetVerticalNormalizedPosition(0.5f);
    Step();
    // Dragging the content up by 80 units moves the position down 0.1 (to 0.4); the
    // 100-pixel upward swipe leans the snap by -0.1 more, onto the 0.25 page.
    Engine::HeadlessInput input(Driver());
    const Engine::Vector2 centre{540, 960};
    // Without the lean, 0.4 / 0.25 = 1.6 would round to page 2 at 0.5; with it, 0.3 / 0.25 = 1.2
    // rounds to page 1.
    input.Swipe(centre, centre + Engine::Vector2{0, 100}, 5);
    StepFrames(30);
    EXPECT_NEAR(Position(), 0.25f, 1e-3f);
}

}  // namespace
}  // namespace Halvern::Testing
