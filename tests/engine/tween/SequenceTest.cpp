#include "engine/tween/Sequence.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

// Three floats a sequence drives, and the times its callbacks ran.
struct Rig {
    float a = 0.f;
    float b = 0.f;
    float c = 0.f;
    std::vector<std::string> calls;

    Tween A(float end, float duration) {
        return Tweens::To([this] { return a; }, [this](float v) { a = v; }, end, duration);
    }
    Tween B(float end, float duration) {
        return Tweens::To([this] { return b; }, [this](float v) { b = v; }, end, duration);
    }
    Tween C(float end, float duration) {
        return Tweens::To([this] { return c; }, [this](float v) { c = v; }, end, duration);
    }
    TweenCallback Call(std::string name) {
        return [this, name] { calls.push_back(name); };
    }
};

using SequenceTest = TweenFixture;

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksLandOnOneTimeline) {
    Rig r;
    Sequence s = Tweens::NewSequence()
                     .Append(r.A(1.f, 1.f))                // 0 .. 1
                     .Append(r.B(1.f, 1.f))                // 1 .. 2
                     .Join(r.C(1.f, 0.5f))                 // 1 .. 1.5
                     .AppendInterval(0.5f)                 // to 2.5
                     .AppendCallback(r.Call("end"))        // at 2.5
                     .InsertCallback(0.5f, r.Call("half"))
                     .OnComplete(r.Call("complete"));
    EXPECT_FLOAT_EQ(s.GetDuration(), 2.5f);

    struct Expect {
        float at;
        float a, b, c;
        std::vector<std::string> calls;
    };
    const Expect steps[] = {
        {0.25f, 0.25f, 0.f, 0.f, {}},
        {0.5f, 0.5f, 0.f, 0.f, {"half"}},
        {1.25f, 1.f, 0.25f, 0.5f, {"half"}},
        {1.75f, 1.f, 0.75f, 1.f, {"half"}},
        {2.25f, 1.f, 1.f, 1.f, {"half"}},
        {2.5f, 1.f, 1.f, 1.f, {"half", "end", "complete"}},
    };
    float now = 0.f;
    for (const Expect& e : steps) {
        SCOPED_TRACE(e.at);
        while (now < e.at) {
            Step(kQuarter);
            now += kQuarter;
        }
        EXPECT_FLOAT_EQ(r.a, e.a);
        EXPECT_FLOAT_EQ(r.b, e.b);
        EXPECT_FLOAT_EQ(r.c, e.c);
        EXPECT_EQ(r.calls, e.calls);
    }
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, TweensReadTheirStartWhenTheSequenceReachesThem) {
    Transform* t = NewTransform();
    // A pulse: up to 2, then back to the scale the first step left.
    Tweens::NewSequence().Append(TransformTweens::Scale(t, 2.f, 1.f)).Append(TransformTweens::Scale(t, 1.f, 1.f));
    Quarters(6);
    EXPECT_FLOAT_EQ(t->GetLocalScale().x, 1.5f);
}

TEST_F(SequenceTest, LoopsReplayTheWholeSequence) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        std::vector<float> expectedA;  // every half second from 0.5 to 4
        int expectedEnds;              // "end" callbacks in 4 s
        bool isActiveAt4;
    };
    // One cycle: a goes 0 -> 1 in 1 s, then a callback; the cycle is 1 s long.
    const Case cases[] = {
        {"restart twice", 2, LoopType::kRestart, {0.5f, 0.f, 0.5f, 1.f, 1.f, 1.f, 1.f, 1.f}, 2, false},
        {"yoyo twice", 2, LoopType::kYoyo, {0.5f, 1.f, 0.5f, 0.f, 0.f, 0.f, 0.f, 0.f}, 1, false},
        {"restart for ever", -1, LoopType::kRestart, {0.5f, 0.f, 0.5f, 0.f, 0.5f, 0.f, 0.5f, 0.f}, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Get().Reset();
        Rig r;
        Sequence s = Tweens::NewSequence().Append(r.A(1.f, 1.f)).AppendCallback(r.Call("end")).SetLoops(c.loops, c.type);
        std::vector<float> seen;
        for (int i = 0; i < 8; ++i) {
            Quarters(2);
            seen.push_back(r.a);
        }
        EXPECT_EQ(seen, c.expectedA);
        EXPECT_EQ(static_cast<int>(r.calls.size()), c.expectedEnds);
        EXPECT_EQ(s.IsActive(), c.isActiveAt4);
    }
}

// Twinkling stars wait once before their endless fades begin, while a bubble's pause
// before each wobble belongs to every loop: the sequence's delay comes once, an
// interval inside it comes in each cycle.
TEST_F(SequenceTest, TheDelayComesOnceAndAnIntervalInsideComesEveryLoop) {
    Rig r;
    Sequence s = Tweens::NewSequence().PrependInterval(0.5f).Append(r.A(1.f, 1.f)).SetDelay(1.f).SetLoops(2);
    // 0..1 delay; first cycle 1..2.5 (pause 1..1.5, a 1.5..2.5); second cycle 2.5..4 (pause, then a).
    std::vector<float> seen;
    Quarters(3);
    seen.push_back(r.a);
    for (int i = 0; i < 7; ++i) {
        Quarters(2);
        seen.push_back(r.a);
    }
    EXPECT_EQ(seen, (std::vector<float>{0.f, 0.f, 0.25f, 0.75f, 0.f, 0.25f, 0.75f, 1.f}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ARestartLoopRewindsLaterTweensBeforeEarlierOnes) {
    Transform* t = NewTransform();
    Tweens::NewSequence()
        .Insert(0.5f, TransformTweens::LocalMoveX(t, 4.f, 1.f))  // 0 -> 4 from 0.5 s
        .Append(TransformTweens::LocalMoveX(t, 8.f, 1.f))       // 4 -> 8 from 1.5 s
        .SetLoops(2);
    Quarters(11);  // a quarter into the second cycle, before either tween
    EXPECT_FLOAT_EQ(t->GetLocalPosition().x, 0.f);
    Quarters(2);
    EXPECT_FLOAT_EQ(t->GetLocalPosition().x, 1.f);
}

TEST_F(SequenceTest, ASequenceTakesNothingOnceStartedAndNoTweenTwice) {
    Rig r;
    Tween a = r.A(1.f, 1.f);
    Sequence first = Tweens::NewSequence().Append(a);
    Sequence second = Tweens::NewSequence().Append(a);  // refused: a belongs to first
    EXPECT_FLOAT_EQ(second.GetDuration(), 0.f);
    Quarters(1);
    first.Append(r.B(1.f, 1.f));  // refused: first has started; b plays on its own
    EXPECT_FLOAT_EQ(first.GetDuration(), 1.f);
    Quarters(4);
    EXPECT_FLOAT_EQ(r.a, 1.f);
    EXPECT_FLOAT_EQ(r.b, 1.f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "one sequence only"));
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "has started"));
}

TEST_F(SequenceTest, NestedSequencesAndEasedSequencesMoveTheirTweens) {
    Rig r;
    Sequence inner = Tweens::NewSequence().Append(r.A(1.f, 1.f)).Append(r.B(1.f, 1.f));
    Tweens::NewSequence().AppendInterval(1.f).Append(inner).SetEase(Ease::kInQuad);
    // 3 s in all; at 1.5 s the eased clock stands at 3 * 0.25 = 0.75 s.
    Quarters(6);
    EXPECT_FLOAT_EQ(r.a, 0.f);
    Quarters(4);  // 2.5 s: eased to 3 * 0.6944 = 2.083 s, a done, b at 0.083
    EXPECT_FLOAT_EQ(r.a, 1.f);
    EXPECT_NEAR(r.b, 0.0833333f, 1e-5f);
}

}  // namespace
}  // namespace Engine::Testing
