/*
 * Checks two visual helpers: an alpha that depends on an object's place among its siblings, and a
 * tween that turns a transform through its handler's degree value. The first needs one frame for
 * the components to set their colors. The second advances in fixed time steps, so the value can be
 * checked half way and after the end.
 */
#include "framework/ui/AlphaGradient.h"

#include "framework/ui/TransformHandler.h"
#include "framework/ui/TweenExtend.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class AlphaGradientTest : public Engine::Testing::EngineTest {};

TEST_F(AlphaGradientTest, FiveSiblingsFadeFromTheFirstToTheLast) {
    Engine::GameObject* list = Engine::GameObject::CreateWith<Engine::RectTransform>("Log");
    std::vector<Engine::Image*> lines;
    for (int i = 0; i < 5; ++i) {
        Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Line", list->GetTransform());
        lines.push_back(go->AddComponent<Engine::Image>());
        go->AddComponent<Halvern::AlphaGradient>();
    }
    Step();
    // The values follow 1 - (count - index) * 0.2. Index 4 of 5 gives 0.8 and index 1 gives 0.2,
    // while index 0 would give 0 and is held at the minimum of 0.2.
    const float expected[] = {0.2f, 0.2f, 0.4f, 0.6f, 0.8f};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(lines[i]->GetColor().a, expected[i], 1e-5f);
    }
    EXPECT_FLOAT_EQ(Halvern::AlphaGradient::AlphaFor(1, 0, 0.2f), 0.8f);  // a single sibling
    EXPECT_FLOAT_EQ(Halvern::AlphaGradient::AlphaFor(2, 1, 0.2f), 0.8f);
    EXPECT_FLOAT_EQ(Halvern::AlphaGradient::AlphaFor(0, 0, 0.2f), 1.f);
}

TEST_F(AlphaGradientTest, CustomRotateTweensTheDegreeValue) {
    auto* go = Engine::GameObject::Create("Wheel");
    Halvern::TransformHandler handler(go->GetTransform());
    handler.SetDegreeValue(10.f);
    EXPECT_TRUE(Halvern::TweenExtend::DoCustomRotate(&handler, 50.f, 1.f).IsActive());
    // 0.5 s of a 1 s tween from 10 to 50 is half way: 30.
    StepFrames(5, 0.1f);
    EXPECT_NEAR(handler.degreeValue(), 30.f, 1e-3f);
    StepFrames(10, 0.1f);
    EXPECT_NEAR(handler.degreeValue(), 50.f, 1e-3f);
    EXPECT_NEAR(go->GetTransform()->GetLocalEulerAngles().z, 50.f, 1e-2f);
    EXPECT_FALSE(Halvern::TweenExtend::DoCustomRotate(nullptr, 1.f, 1.f).IsActive());
}

}  // namespace
