#include "engine/tween/Sequence.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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

// The motions the game's UI animations build (breathing, jelly, shake, swings, punches,
// ping-pong moves) sampled at fixed steps: eases inside a sequence and on the whole
// sequence, starts read when the sequence reaches a tween, added rotations, restart
// loops, delays and endless loops.
TEST_F(SequenceTest, TheMotionsOfTheUiAnimationsSampleAsBuilt) {
    struct Sample {
        float step;      // seconds stepped before reading
        float expected;
    };
    struct Case {
        const char* name;
        std::function<Sequence(Transform*)> build;
        std::function<float(const Transform*)> read;
        std::vector<Sample> samples;
        bool isActiveAfter;
    };
    const auto scaleX = [](const Transform* t) { return t->GetLocalScale().x; };
    const auto localY = [](const Transform* t) { return t->GetLocalPosition().y; };
    // OutBack on the whole sequence of two 0.5 s scales to 1.1 and 1: the place on the
    // timeline at t; past its end (the ease overshoots) the last tween holds its end.
    const auto shakeAt = [](float t) {
        const float place = std::min(Easing::Evaluate(Ease::kOutBack, t), 1.f);
        return place < 0.5f ? 2.f + (1.1f - 2.f) * (place / 0.5f) : 1.1f + (1.f - 1.1f) * ((place - 0.5f) / 0.5f);
    };
    const Case cases[] = {
        {"breathing: in-out sine steps, a delay, two loops",
         [](Transform* t) {
             t->SetLocalScale(Vector3::One() * 0.95f);
             return Tweens::NewSequence()
                 .Append(TransformTweens::Scale(t, 1.1f, 0.5f).SetEase(Ease::kInOutSine))
                 .Append(TransformTweens::Scale(t, 0.95f, 0.5f).SetEase(Ease::kInOutSine))
                 .SetLoops(2)
                 .SetDelay(0.25f);
         },
         scaleX,
         {{0.25f, 0.95f}, {0.25f, 1.025f}, {0.25f, 1.1f}, {0.25f, 1.025f}, {0.25f, 0.95f}, {0.25f, 1.025f},
          {0.5f, 1.025f}, {0.25f, 0.95f}},
         false},
        {"shake: absolute scales under an out-back sequence ease, from scale 2",
         [](Transform* t) {
             t->SetLocalScale(Vector3::One() * 2.f);
             return Tweens::NewSequence()
                 .Append(TransformTweens::Scale(t, 1.1f, 0.5f))
                 .Append(TransformTweens::Scale(t, 1.f, 0.5f))
                 .SetEase(Ease::kOutBack);
         },
         scaleX, {{0.125f, shakeAt(0.125f)}, {0.125f, shakeAt(0.25f)}, {0.25f, 1.f}, {0.5f, 1.f}}, false},
        {"rotate swing: added turns and the short way back, for ever",
         [](Transform* t) {
             const Vector3 r0 = t->GetLocalEulerAngles();
             return Tweens::NewSequence()
                 .Append(TransformTweens::LocalRotate(t, {0.f, 0.f, 20.f}, 0.25f, RotateMode::kLocalAxisAdd))
                 .Append(TransformTweens::LocalRotate(t, r0, 0.25f))
                 .Append(TransformTweens::LocalRotate(t, {0.f, 0.f, -20.f}, 0.25f, RotateMode::kLocalAxisAdd))
                 .Append(TransformTweens::LocalRotate(t, r0, 0.25f))
                 .SetLoops(-1);
         },
         ZAngle,
         {{0.125f, 10.f}, {0.125f, 20.f}, {0.25f, 0.f}, {0.25f, -20.f}, {0.25f, 0.f}, {0.25f, 20.f}, {0.25f, 0.f}},
         true},
        {"punch swing: a decaying rotation replayed from its start each loop",
         [](Transform* t) {
             return Tweens::NewSequence()
                 .Append(TransformTweens::PunchRotation(t, {0.f, 0.f, 15.f}, 1.f, 4, 1.f))
                 .SetLoops(-1);
         },
         ZAngle, {{1.f / 16.f, 15.f * 15.f / 16.f}, {1.f, 15.f * 15.f / 16.f}, {1.f / 8.f, -15.f * 13.f / 16.f}}, true},
        {"ping-pong up and down, for ever",
         [](Transform* t) {
             const float y0 = t->GetLocalPosition().y;
             return Tweens::NewSequence()
                 .Append(TransformTweens::LocalMoveY(t, y0 + 0.4f, 0.25f))
                 .Append(TransformTweens::LocalMoveY(t, y0, 0.25f))
                 .Append(TransformTweens::LocalMoveY(t, y0 - 0.4f, 0.25f))
                 .Append(TransformTweens::LocalMoveY(t, y0, 0.25f))
                 .SetLoops(-1);
         },
         localY, {{0.25f, 1.4f}, {0.25f, 1.f}, {0.25f, 0.6f}, {0.25f, 1.f}, {0.125f, 1.2f}, {0.125f, 1.4f}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* t = NewTransform();
        t->SetLocalPosition({0.f, 1.f, 0.f});
        const Sequence sequence = c.build(t);
        float elapsed = 0.f;
        for (const Sample& sample : c.samples) {
            Step(sample.step);
            elapsed += sample.step;
            EXPECT_NEAR(c.read(t), sample.expected, 1e-3f) << "after " << elapsed << " s";
        }
        Step(0.25f);
        EXPECT_EQ(sequence.IsActive(), c.isActiveAfter);
        Tweens::KillAll();
        World::Get().Reset();
    }
}

}  // namespace
}  // namespace Engine::Testing
