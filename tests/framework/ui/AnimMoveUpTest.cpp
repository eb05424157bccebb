/*
 * Steps a rising object through simulated time and checks that it waits, climbs within its limits
 * and starts again from where it stood. A second case checks that its tween goes away with the
 * object.
 */
#include "framework/ui/AnimMoveUp.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/RandomHelper.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class AnimMoveUpTest : public Engine::Testing::EngineTest {};

TEST_F(AnimMoveUpTest, RisesWithinItsRangeAndRestartsFromTheStartingHeight) {
    Engine::GameObject* go = Engine::GameObject::Create("Bubble");
    go->GetTransform()->SetLocalPosition({5.f, 10.f, 0.f});
    const int seed = Halvern::RandomHelper::seed;
    go->AddComponent<Halvern::AnimMoveUp>();
    // A very short first frame lets the component start while using up almost nothing of its
    // delay.
    Step(0.01f);
    // A decoration leaves the game's shared draws alone.
    EXPECT_EQ(Halvern::RandomHelper::seed, seed);
    // Still waiting out its delay: nothing moved yet.
    StepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(go->GetTransform()->GetLocalPosition().y, 10.f);
    float highest = 10.f;
    bool cameBackDown = false;
    float previous = 10.f;
    for (int i = 0; i < 300; ++i) {  // 15 s: at least two rises
        Step(0.05f);
        const Engine::Vector3 p = go->GetTransform()->GetLocalPosition();
        EXPECT_FLOAT_EQ(p.x, 5.f);
        EXPECT_GE(p.y, 10.f - 0.01f);
        EXPECT_LT(p.y, static_cast<float>(Halvern::AnimMoveUp::kMaxHeight));
        // A fall of more than 50 within one 0.05 s frame counts as the jump back to the start, so
        // small movements don't pass for a new loop.
        if (p.y + 50.f < previous) cameBackDown = true;  // a new loop starts from the bottom
        highest = std::max(highest, p.y);
        previous = p.y;
    }
    EXPECT_GT(highest, 100.f);
    EXPECT_TRUE(cameBackDown);
}

TEST_F(AnimMoveUpTest, DestroyingTheObjectMidRiseDropsTheTween) {
    Engine::GameObject* go = Engine::GameObject::Create("Bubble");
    go->AddComponent<Halvern::AnimMoveUp>();
    // 3 s is long enough for the delay to pass, so the tween exists before the object is
    // destroyed.
    StepFrames(30, 0.1f);
    EXPECT_EQ(Engine::TweenManager::Get().GetActiveCount(), 1);
    Engine::Object::Destroy(go);
    StepFrames(3, 0.1f);
    EXPECT_EQ(Engine::TweenManager::Get().GetActiveCount(), 0);
}

}  // namespace
