/*
 * Checks the tweens that scroll a view along one axis, from wherever it stands to a given
 * normalized position. Both directions go through one table of start and read functions, and a
 * second test covers null views and a view destroyed while scrolling.
 */
#include "framework/ui/TweenExtend.h"

#include "engine/tween/TweenManager.h"
#include "tests/framework/ui/ScrollPageFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace Halvern::Testing {
namespace {

// The page fixture's view made to scroll both ways: a 1200 x 1200 content in the 400 x 400 view.
class TweenExtendTest : public ScrollPageFixture {
protected:
    void SetUp() override {
        ScrollPageFixture::SetUp();
        m_Content->SetAnchors({0, 1}, {0, 1});
        m_Content->SetPivot({0.f, 1.f});
        m_Content->SetSizeDelta({1200, 1200});
        m_Scroll->SetHorizontal(true);
        // Set after the content has its size, because a normalized position is a share of the
        // hidden length: 1200 - 400 = 800 units, so 0.2 stands for 160.
        m_Scroll->SetHorizontalNormalizedPosition(0.2f);
        m_Scroll->SetVerticalNormalizedPosition(0.8f);
    }
};

TEST_F(TweenExtendTest, ScrollsFromThePresentPositionToTheEnd) {
    struct Case {
        const char* name;
        std::function<Engine::Tween(Engine::ScrollRect*)> start;
        std::function<float(const Engine::ScrollRect*)> read;
        float from, to;
    };
    // One row scrolls upwards in value and the other downwards, and neither starts at 0 or 1, so a
    // tween that ignored the present position would miss the midpoint.
    const Case cases[] = {
        {"horizontal", [](Engine::ScrollRect* s) { return TweenExtend::DoScrollHorizontal(s, 1.f, 1.f); },
         [](const Engine::ScrollRect* s) { return s->GetHorizontalNormalizedPosition(); }, 0.2f, 1.f},
        {"vertical", [](Engine::ScrollRect* s) { return TweenExtend::DoScrollVertical(s, 0.f, 1.f); },
         [](const Engine::ScrollRect* s) { return s->GetVerticalNormalizedPosition(); }, 0.8f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts both axes back, since the row before has moved one of them.
        m_Scroll->SetHorizontalNormalizedPosition(0.2f);
        m_Scroll->SetVerticalNormalizedPosition(0.8f);
        Engine::Tween tween = c.start(m_Scroll);
        ASSERT_TRUE(tween.IsActive());
        StepFrames(5, 0.1f);
        // Half of the 1 s has passed, so the horizontal row should read (0.2 + 1) / 2 = 0.6 and
        // the vertical one 0.4.
        EXPECT_NEAR(c.read(m_Scroll), (c.from + c.to) / 2.f, 1e-3f);
        // Six frames rather than five take the time to 1.1 s, so rounding in the sum of the steps
        // cannot leave the tween just short of its end.
        StepFrames(6, 0.1f);
        EXPECT_NEAR(c.read(m_Scroll), c.to, 1e-4f);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenExtendTest, AScrollViewDestroyedMidScrollDropsItsTween) {
    EXPECT_FALSE(TweenExtend::DoScrollHorizontal(nullptr, 1.f, 1.f).IsActive());
    EXPECT_FALSE(TweenExtend::DoScrollVertical(nullptr, 1.f, 1.f).IsActive());
    Engine::Tween tween = TweenExtend::DoScrollVertical(m_Scroll, 0.f, 1.f);
    Step(0.1f);
    Engine::Object::Destroy(m_View);
    StepFrames(3, 0.1f);  // the sanitiser catches any write to the dead view
    EXPECT_FALSE(tween.IsActive());
    // The manager must have let go of the tween too, not just the handle.
    EXPECT_EQ(Engine::TweenManager::Get().GetActiveCount(), 0);
}

}  // namespace
}  // namespace Halvern::Testing
