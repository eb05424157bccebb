/*
 * Checks that a scroll position outside 0 to 1 is brought back to the nearer end within a frame,
 * while one inside is kept.
 */
#include "framework/ui/ScrollRectProtect.h"

#include "tests/framework/ui/ScrollPageFixture.h"

#include <gtest/gtest.h>

namespace Halvern::Testing {
namespace {

class ScrollRectProtectTest : public ScrollPageFixture {};

TEST_F(ScrollRectProtectTest, PullsAnOutOfRangePositionBackAndLeavesOthers) {
    // Unrestricted movement keeps the scroll view from correcting the position itself, so only the
    // guard can pull 1.5 back to 1.
    m_Scroll->SetMovementType(Engine::ScrollRect::MovementType::kUnrestricted);
    m_Scroll->SetInertia(false);
    m_View->AddComponent<ScrollRectProtect>();
    Step();
    struct Case {
        float set;
        float expected;
    };
    const Case cases[] = {{0.3f, 0.3f}, {1.5f, 1.f}, {-0.25f, 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        m_Scroll->SetVerticalNormalizedPosition(c.set);
        Step();
        EXPECT_NEAR(Position(), c.expected, 1e-4f);
    }
}

}  // namespace
}  // namespace Halvern::Testing
