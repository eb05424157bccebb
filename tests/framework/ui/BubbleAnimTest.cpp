/*
 * Plays the scale animations on bare transforms and compares the scale at chosen times with values
 * worked out by hand. Time moves only through Step, in frames of 0.05 s for the timed samples, so
 * each sample falls on a frame boundary. Besides the curves, the tests check that the tweens end
 * on time and that a missing or destroyed target does no harm.
 */
#include "framework/ui/BubbleAnim.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "framework/ui/TweenHelper.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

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
        // Half a frame of slack keeps rounding in the summed time from adding a step: for 0.25 the
        // loop runs five times and stops at t = 0.25.
        while (t + 0.025f < at) {
            Step(0.05f);
            t += 0.05f;
        }
        const float p = at - std::floor(at);  // each loop starts over
        // At 0.25 s this is 1 x 0.1 x 0.75 = 0.075, so x is 2.075 and y 1.925: one axis grows by
        // what the other loses. At 1.25 s the second loop gives the same values.
        const float a = std::sin(2.f * 3.1415927f * p) * 0.1f * (1.f - p);
        const Engine::Vector3 s = go->GetTransform()->GetLocalScale();
        EXPECT_NEAR(s.x, 2.f + a, 1e-3f);
        EXPECT_NEAR(s.y, 2.f - a, 1e-3f);
        EXPECT_FLOAT_EQ(s.z, 1.f);
    }
    // Runs from 1.75 s to 2.25 s, past the end of the second loop, so no tween may be left and the
    // scale must be back at its start.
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
    // Only 0.8 s of the one-second wobble have passed after these frames, so the handle is
    // inactive because the target went away, not because the time ran out.
    StepFrames(5, 0.1f);  // the sanitiser catches any write to the dead object
    EXPECT_FALSE(wobble.IsActive());
}

TEST_F(BubbleAnimTest, ScaleRecipesFollowTheirTimetables) {
    struct Sample {
        float at;     // seconds since the call
        float scale;  // x scale, from a starting scale of 2
    };
    struct Case {
        const char* name;
        std::function<Engine::TweenHandleBase(Engine::Transform*)> start;
        std::vector<Sample> samples;
        float endsAt;
    };
    using Halvern::BubbleAnim;
    // In the bubble row a loop lasts 0.2 s of waiting plus 0.5 s up and 0.5 s down, so the second
    // loop starts at 1.2 s and peaks at 1.9 s.
    const Case cases[] = {
        {"pulse: up in half the time, back in the other half, twice",
         [](Engine::Transform* t) { return Halvern::TweenHelper::DoScale(t, 3.f, 1.f, 2); },
         {{0.5f, 3.f}, {1.f, 2.f}, {1.5f, 3.f}}, 2.f},
        {"pop: 1.2 x in 60 %, back in 40 %", [](Engine::Transform* t) { return BubbleAnim::PlayPopAction(t, 1.f); },
         {{0.3f, 2.2f}, {0.6f, 2.4f}, {0.8f, 2.2f}}, 1.f},
        {"bubble: the wait is part of every loop",
         [](Engine::Transform* t) { return BubbleAnim::PlayBubbleAction2(t, 0.5f, 0.2f, 2); },
         {{0.15f, 2.f}, {0.7f, 2.2f}, {1.2f, 2.f}, {1.35f, 2.f}, {1.9f, 2.2f}}, 2.4f},
        {"breath: from 0.9 x up to 1.1 x, a wait, back to 0.9 x",
         [](Engine::Transform* t) { return BubbleAnim::PlayBreathEffect(t, 1.f, 1); },
         {{0.f, 1.8f}, {1.f, 2.2f}, {1.15f, 2.2f}, {2.2f, 1.8f}}, 2.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* go = Engine::GameObject::Create("Icon");
        go->GetTransform()->SetLocalScale({2.f, 2.f, 2.f});
        Engine::TweenHandleBase tween = c.start(go->GetTransform());
        float t = 0.f;
        for (const Sample& sample : c.samples) {
            SCOPED_TRACE(sample.at);
            // A sample at 0 runs no frame at all, so the breath row also proves that the call
            // itself sets the starting scale of 1.8.
            while (t + 0.025f < sample.at) {
                Step(0.05f);
                t += 0.05f;
            }
            EXPECT_NEAR(go->GetTransform()->GetLocalScale().x, sample.scale, 2e-3f);
        }
        while (t + 0.025f < c.endsAt) {
            Step(0.05f);
            t += 0.05f;
        }
        // One frame beyond the end, so that rounding in the summed frame times cannot leave the
        // tween just short of finishing.
        Step(0.05f);
        EXPECT_FALSE(tween.IsActive());
        Engine::Object::Destroy(go);
        Step();
    }
}

}  // namespace
