/*
 * Exercises what the tween manager does across many tweens: advancing them on game or real time,
 * dropping those whose target is gone, and finding them by target or id. Tweens are made through
 * the factories, frames are stepped by the fixture, and the results are read from the animated
 * values and the counts the calls return. The manager is shared by the whole process, so the table
 * tests reset the world before each case to start without tweens.
 */
#include "engine/tween/TweenManager.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine::Testing {
namespace {

using TweenManagerTest = TweenFixture;

TEST_F(TweenManagerTest, GameTimeTweensStopWithTheTimeScaleAndRealTimeOnesGoOn) {
    struct Case {
        const char* name;
        float timeScale;
        float gameStep;
        float realStep;
        float expectedGame;
        float expectedReal;
    };
    // The expected game value is two steps times the time scale: 2 * 0.25 * 0.5 gives 0.25 for the
    // half scale. The real value ignores the scale, and a game step of 0 holds back the game tween
    // alone.
    const Case cases[] = {
        {"scale 1", 1.f, 0.25f, 0.25f, 0.5f, 0.5f},
        {"scale 0", 0.f, 0.25f, 0.25f, 0.f, 0.5f},
        {"scale 0.5", 0.5f, 0.25f, 0.25f, 0.25f, 0.5f},
        {"real time only", 1.f, 0.f, 0.25f, 0.f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Get().Reset();
        Time::SetTimeScale(c.timeScale);
        float game = 0.f;
        float real = 0.f;
        Tweens::To([&game] { return game; }, [&game](float v) { game = v; }, 1.f, 1.f);
        Tweens::To([&real] { return real; }, [&real](float v) { real = v; }, 1.f, 1.f).SetUpdate(true);
        Step(c.gameStep, c.realStep);
        Step(c.gameStep, c.realStep);
        EXPECT_FLOAT_EQ(game, c.expectedGame);
        EXPECT_FLOAT_EQ(real, c.expectedReal);
    }
    // The time scale is global, so it is put back to 1 for the tests that follow.
    Time::SetTimeScale(1.f);
}

TEST_F(TweenManagerTest, ATweenWhoseTargetWasDestroyedStopsWithoutTouchingIt) {
    struct Case {
        const char* name;
        bool immediate;
    };
    const Case cases[] = {{"destroyed at the end of a frame", false}, {"destroyed at once", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Get().Reset();
        Transform* t = NewTransform();
        int completions = 0;
        // The handle is kept to ask about the tween after its target is gone. OnComplete must stay
        // silent, since losing the target is not an ending.
        Tween move = TransformTweens::LocalMove(t, {10.f, 0.f, 0.f}, 1.f).OnComplete([&completions] { ++completions; });
        // A sequence has no target of its own here, so it has to notice the loss through the tween
        // it holds.
        Tween seq = Tweens::NewSequence().Append(TransformTweens::Scale(t, 2.f, 1.f));
        Quarters(1);
        if (c.immediate) {
            Object::DestroyImmediate(t->GetGameObject());
        } else {
            Object::Destroy(t->GetGameObject());
        }
        // Six quarters are 1.5 s, well past the 1 s both tweens would have needed, so a late
        // completion would show up in the count.
        Quarters(6);  // ASan reports any write into the freed transform
        EXPECT_FALSE(move.IsActive());
        EXPECT_FALSE(seq.IsActive());
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(TweenManager::Get().GetActiveCount(), 0);
    }
}

TEST_F(TweenManagerTest, KillByTargetOrIdReachesOnlyTheMatchingTweens) {
    struct Case {
        const char* name;
        bool byId;
        bool complete;
        int expectedReached;
        float expectedA;  // x of A after one more second
        float expectedB;
    };
    // After one quarter both moves stand at 2.5. Killing by target reaches A's move and its scale,
    // so 2, and leaves x at 2.5, or at 10 when completing. Killing by id reaches B's move alone,
    // so B stays at 2.5 while A runs on to 10.
    const Case cases[] = {
        {"target", false, false, 2, 2.5f, 10.f},
        {"target, completing", false, true, 2, 10.f, 10.f},
        {"id", true, false, 1, 10.f, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Get().Reset();
        Transform* a = NewTransform("A");
        Transform* b = NewTransform("B");
        TransformTweens::LocalMoveX(a, 10.f, 1.f);
        TransformTweens::ScaleY(a, 3.f, 1.f);
        TransformTweens::LocalMoveX(b, 10.f, 1.f).SetId("bMove");
        Quarters(1);
        int reached = c.byId ? Tweens::Kill("bMove", c.complete) : Tweens::Kill(a, c.complete);
        EXPECT_EQ(reached, c.expectedReached);
        // Four more quarters let a tween that was not killed reach its end at 10.
        Quarters(4);
        EXPECT_FLOAT_EQ(a->GetLocalPosition().x, c.expectedA);
        EXPECT_FLOAT_EQ(b->GetLocalPosition().x, c.expectedB);
    }
}

TEST_F(TweenManagerTest, ASequenceCountsAsTweeningItsTweensTargets) {
    Transform* a = NewTransform("A");
    Transform* other = NewTransform("Other");
    Tweens::NewSequence().Append(TransformTweens::Scale(a, 2.f, 1.f)).Append(TransformTweens::Scale(a, 1.f, 1.f));
    EXPECT_TRUE(Tweens::IsTweening(a));
    EXPECT_FALSE(Tweens::IsTweening(other));
    // Both scales target A, yet the count is 1: the sequence is reached as one tween, not once for
    // each tween inside it.
    EXPECT_EQ(Tweens::Kill(a), 1);
    EXPECT_FALSE(Tweens::IsTweening(a));
}

TEST_F(TweenManagerTest, PausedTweensWaitAndResetDropsEveryTween) {
    Transform* t = NewTransform();
    TransformTweens::LocalMoveX(t, 1.f, 1.f);
    EXPECT_EQ(TweenManager::Get().Pause(t), 1);
    Quarters(2);
    EXPECT_FLOAT_EQ(t->GetLocalPosition().x, 0.f);
    // The half second spent paused is not caught up: after two more quarters x is 0.5, not 1.
    TweenManager::Get().Play(t);
    Quarters(2);
    EXPECT_FLOAT_EQ(t->GetLocalPosition().x, 0.5f);

    World::Get().Reset();
    EXPECT_EQ(TweenManager::Get().GetActiveCount(), 0);
    // The frame hook comes back with the next tween.
    Transform* fresh = NewTransform();
    TransformTweens::LocalMoveX(fresh, 1.f, 1.f);
    Quarters(2);
    EXPECT_FLOAT_EQ(fresh->GetLocalPosition().x, 0.5f);
}

// A hand's bounce or a panel's breathing is ended by its id or its element: completing
// jumps to the end (the present cycle of an endless one) and reports completion once;
// killing stops it where it is.
TEST_F(TweenManagerTest, TweensAreCompletedOrKilledByIdAndElementInsideSequences) {
    Transform* hand = NewTransform("Hand");
    int completions = 0;
    Tweens::NewSequence()
        .Append(TransformTweens::LocalMoveY(hand, 2.f, 1.f))
        .Append(TransformTweens::LocalMoveY(hand, 0.f, 1.f))
        .SetLoops(-1)
        .SetId("hand")
        .OnComplete([&completions] { ++completions; });
    // 1.25 s into a cycle of 2 s, so the hand is on its way down, in the second tween.
    Quarters(5);
    EXPECT_TRUE(Tweens::IsTweening("hand"));
    // Completing goes to the end of the whole cycle, y = 0, and not to the end of the rise at 2.
    // It also ends the endless loop, so the second call below finds nothing and returns 0.
    EXPECT_EQ(Tweens::Complete("hand"), 1);
    EXPECT_FLOAT_EQ(hand->GetLocalPosition().y, 0.f) << "the cycle under way ends";
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tweens::IsTweening("hand"));
    EXPECT_EQ(Tweens::Complete("hand"), 0);

    Transform* button = NewTransform("Button");
    Tweens::NewSequence().Append(TransformTweens::Scale(button, 2.f, 1.f)).SetLoops(-1);
    Quarters(2);
    EXPECT_EQ(Tweens::Kill(button), 1) << "the sequence holding a tween of the element";
    // Half of the way from scale 1 to 2.
    EXPECT_FLOAT_EQ(button->GetLocalScale().x, 1.5f);
    Quarters(2);
    EXPECT_FLOAT_EQ(button->GetLocalScale().x, 1.5f) << "killed where it was, not jumped to its end";
    EXPECT_FALSE(Tweens::IsTweening(button));
}

}  // namespace
}  // namespace Engine::Testing
