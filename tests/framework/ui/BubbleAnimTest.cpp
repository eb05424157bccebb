#include "framework/ui/BubbleAnim.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class BubbleAnimTest : public Engine::Testing::EngineTest {};

TEST_F(BubbleAnimTest, BubbleActionWobblesAndDiesOutEachLoop) {
    Engine::GameObject* go = Engine::GameObject::Create("Button");
    go->GetTransform()->SetLocalScale({2.f, 2.f, 1.f});
    // One second, phase to 2 pi: a(t) = sin(2 pi t) x 0.1 x (1 - t).
    Halvern::BubbleAnim::PlayBubbleAction(go->GetTransform(), 1.f, 2.f, 2);
    const float times[] = {0.25f, 0.5f, 0.75f, 1.25f, 1.75f};
    float t = 0.f;
    for (float at : times) {
        SCOPED_TRACE(at);
        while (t + 0.025f < at) {
            Step(0.05f);
            t += 0.05f;
        }
        const float p = at - std::floor(at);  // each loop starts over
        const float a = std::sin(2.f * 3.1415927f * p) * 0.1f * (1.f - p);
        const Engine::Vector3 s = go->GetTransform()->GetLocalScale();
        EXPECT_NEAR(s.x, 2.f + a, 1e-3f);
        EXPECT_NEAR(s.y, 2.f - a, 1e-3f);
        EXPECT_FLOAT_EQ(s.z, 1.f);
    }
    StepFrames(10, 0.05f);
    EXPECT_EQ(Engine::TweenManager::Get().GetActiveCount(), 0);
    EXPECT_NEAR(go->GetTransform()->GetLocalScale().x, 2.f, 1e-3f);
}

TEST_F(BubbleAnimTest, BubbleActionWithoutTargetOrDestroyedMidWobbleIsSafe) {
    EXPECT_FALSE(Halvern::BubbleAnim::PlayBubbleAction(nullptr, 1.f, 2.f).IsActive());
    Engine::GameObject* go = Engine::GameObject::Create("Button");
    Engine::Sequence wobble = Halvern::BubbleAnim::PlayBubbleAction(go->GetTransform(), 1.f, 2.f);
    StepFrames(3, 0.1f);
    Engine::Object::Destroy(go);
    StepFrames(5, 0.1f);  // the sanitiser catches any write to the dead object
    EXPECT_FALSE(wobble.IsActive());
}

}  // namespace
