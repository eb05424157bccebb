/*
 * Checks that an object takes the size of a target rectangle, plus an offset, on every frame. The
 * target is changed and one frame run before each reading: 100 x 30 with (20, 10) gives 120 x 40,
 * then 250 x 60 gives 270 x 70.
 */
#include "framework/ui/SizeAdjuster.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

class SizeAdjusterTest : public Engine::Testing::EngineTest {};

TEST_F(SizeAdjusterTest, FollowsTheTargetSizeEachFrameUntilItIsGone) {
    Engine::GameObject* bubble = Engine::GameObject::CreateWith<Engine::RectTransform>("Bubble");
    Engine::GameObject* label = Engine::GameObject::CreateWith<Engine::RectTransform>("Label");
    auto* labelRect = Engine::RectTransform::From(label->GetTransform());
    auto* bubbleRect = Engine::RectTransform::From(bubble->GetTransform());
    auto* adjuster = bubble->AddComponent<Halvern::SizeAdjuster>();
    adjuster->SetTarget(labelRect);
    adjuster->SetOffset({20, 10});
    const struct {
        float w, h;
    } sizes[] = {{100, 30}, {250, 60}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.w);
        labelRect->SetSizeDelta({s.w, s.h});
        Step();
        EXPECT_FLOAT_EQ(bubbleRect->GetSizeDelta().x, s.w + 20);
        EXPECT_FLOAT_EQ(bubbleRect->GetSizeDelta().y, s.h + 10);
    }
    // From here the adjuster's target no longer exists; it must leave the last width, 250 + 20,
    // untouched.
    Engine::Object::Destroy(label);
    StepFrames(2);
    EXPECT_FLOAT_EQ(bubbleRect->GetSizeDelta().x, 270);  // kept
}

}  // namespace
