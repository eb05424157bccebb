#include "framework/ui/PositionAdjuster.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/framework/ui/WidgetCanvasFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Halvern::Testing {
namespace {

// A full-screen area carrying the adjuster, and a 300 x 200 pop-up inside it.
class PositionAdjusterTest : public WidgetCanvasFixture {
protected:
    PositionAdjuster* MakeArea(int width, int height) {
        Driver().SetScreenSize(width, height);
        const std::string json = R"({ "name": "Area", "rect": { "size": [)" + std::to_string(width) + ", " +
                                 std::to_string(height) + R"(] },
            "components": [ { "type": "PositionAdjuster", "m_Root": { "ref": "Popup:RectTransform" } } ],
            "children": [ { "name": "Popup", "rect": { "size": [300, 200] } } ] })";
        Engine::GameObject* area = Build(json);
        if (!area) return nullptr;
        m_Popup = Engine::RectTransform::From(area->GetTransform()->Find("Popup"));
        Step();
        return area->GetComponent<PositionAdjuster>();
    }
    void AdjustAt(PositionAdjuster* adjuster, Engine::Vector2 pointer) {
        Input().Press(pointer);
        adjuster->AdjustPosition();
        Input().Release(pointer);
    }

    Engine::RectTransform* m_Popup = nullptr;
};

TEST_F(PositionAdjusterTest, OpensTowardsTheMiddleButNotPastTheLeftOrBottomEdge) {
    struct Case {
        const char* name;
        int width, height;
        Engine::Vector2 pointer;  // fraction of the screen
        Engine::Vector2 pivot;
    };
    const Case cases[] = {
        {"upper right, wide", 1080, 1920, {0.9f, 0.9f}, {1, 1}},
        {"lower left, wide", 1080, 1920, {0.1f, 0.1f}, {0, 0}},
        {"upper right, narrow", 500, 900, {0.9f, 0.9f}, {1, 1}},
        {"lower right, narrow", 500, 900, {0.9f, 0.1f}, {1, 0}},
        // Just right of the middle: opening leftwards would pass the left edge of a
        // 500-wide screen (the pop-up is 300 wide), but not of a 1080-wide one.
        {"right of the middle, wide", 1080, 1920, {0.55f, 0.95f}, {1, 1}},
        {"right of the middle, narrow", 500, 900, {0.55f, 0.95f}, {0, 1}},
        // Just above the middle of a short screen: opening downwards would pass the bottom.
        {"above the middle, short", 1080, 300, {0.2f, 0.55f}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PositionAdjuster* adjuster = MakeArea(c.width, c.height);
        ASSERT_NE(adjuster, nullptr);
        const Engine::Vector2 pointer{c.pointer.x * static_cast<float>(c.width), c.pointer.y * static_cast<float>(c.height)};
        AdjustAt(adjuster, pointer);
        EXPECT_EQ(m_Popup->GetPivot(), c.pivot);
        // The pivot stands on the touch point (the area's centre is the screen's).
        const Engine::Vector3 local = m_Popup->GetLocalPosition();
        EXPECT_NEAR(local.x, pointer.x - static_cast<float>(c.width) / 2.f, 1e-2f);
        EXPECT_NEAR(local.y, pointer.y - static_cast<float>(c.height) / 2.f, 1e-2f);
        Engine::Object::Destroy(adjuster->GetGameObject());
        Step();
    }
}

TEST_F(PositionAdjusterTest, GrowsInFromNothingAndARepeatRestartsTheGrowth) {
    PositionAdjuster* adjuster = MakeArea(1080, 1920);
    ASSERT_NE(adjuster, nullptr);
    AdjustAt(adjuster, {800, 1500});
    Step(0.05f);
    const float halfWay = m_Popup->GetLocalScale().x;
    EXPECT_GT(halfWay, 0.f);
    EXPECT_LT(halfWay, 1.f);
    AdjustAt(adjuster, {200, 300});  // a second touch before the first growth ended
    EXPECT_EQ(m_Popup->GetPivot(), (Engine::Vector2{0, 0}));
    StepFrames(20, 0.05f);
    EXPECT_FLOAT_EQ(m_Popup->GetLocalScale().x, 1.f);
}

}  // namespace
}  // namespace Halvern::Testing
