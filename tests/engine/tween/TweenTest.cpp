/*
 * Pins down the life of a single tween: easing, loops, delay, start values, completing, killing
 * and its callbacks. A probe supplies the getter and setter that the tween drives and records
 * writes and events, so the tests can check both the value and what was reported. Tweens capture
 * the probe's address, so a probe has to outlive the frames in which its tween still runs. Time
 * moves in quarter seconds, which keeps the expected values exact.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

// A float property the tests animate, with a record of what the tween did to it.
struct Probe {
    float value = 0.f;
    int writes = 0;
    std::vector<std::string> events;

    // The tween reads and writes through this, so the probe must stay at the same address while
    // the tween is active. Counting writes apart from the value shows whether a waiting or killed
    // tween touched it at all, even with an equal value.
    Tween To(float end, float duration) {
        return Tweens::To([this] { return value; },
                          [this](float v) {
                              value = v;
                              ++writes;
                          },
                          end, duration);
    }
    // The text is captured by copy and so outlives the call, while the events go to this probe in
    // the order in which the callbacks run.
    TweenCallback Note(std::string what) {
        return [this, what] { events.push_back(what); };
    }
};

using TweenTest = TweenFixture;

TEST_F(TweenTest, AValueFollowsItsEaseOverGameTimeAndCompletesOnce) {
    struct Case {
        Ease ease;
        float atHalf;
    };
    // Half way, t = 0.5: linear gives 0.5, out-quad 1 - 0.5 * 0.5 = 0.75 and in-cubic 0.5 * 0.5 *
    // 0.5 = 0.125, each times the end value of 10.
    const Case cases[] = {{Ease::kLinear, 5.f}, {Ease::kOutQuad, 7.5f}, {Ease::kInCubic, 1.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        Probe p;
        Tween t = p.To(10.f, 1.f).SetEase(c.ease).OnComplete(p.Note("complete"));
        Quarters(2);
        EXPECT_FLOAT_EQ(p.value, c.atHalf);
        EXPECT_TRUE(t.IsActive());
        Quarters(2);
        EXPECT_FLOAT_EQ(p.value, 10.f);
        EXPECT_FALSE(t.IsActive());
        // Two frames beyond the end show that completion is not reported again.
        Quarters(2);
        EXPECT_EQ(p.events, std::vector<std::string>{"complete"});
    }
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForthAndMinusOneRunsForever) {
    struct Case {
        int loops;
        LoopType type;
        float atOneAndAQuarter;
        float atTheEnd;  // after 2 s
        bool isActiveAfterTwoSeconds;
        int loopEndsAfterTwoSeconds;
    };
    // Five quarters are 1.25 s, a quarter into the second cycle: a restart reads 0.25, while going
    // back and forth reads 1 - 0.25 = 0.75. At 2 s two cycles have ended. A finished restart loop
    // rests at its end, 1, but an endless one already reads the start of its next cycle, 0.
    const Case cases[] = {
        {2, LoopType::kRestart, 0.25f, 1.f, false, 2},
        {2, LoopType::kYoyo, 0.75f, 0.f, false, 2},
        {3, LoopType::kYoyo, 0.75f, 0.f, true, 2},
        {-1, LoopType::kRestart, 0.25f, 0.f, true, 2},  // at 2 s the third cycle has just begun
        {-1, LoopType::kYoyo, 0.75f, 0.f, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        SCOPED_TRACE(static_cast<int>(c.type));
        // An endless tween of the case before still captures a probe that has gone out of scope,
        // so it must be dropped before the next frame runs.
        World::Get().Reset();
        Probe p;
        int loopEnds = 0;
        Tween t = p.To(1.f, 1.f).SetLoops(c.loops, c.type).OnStepComplete([&loopEnds] { ++loopEnds; });
        Quarters(5);
        EXPECT_FLOAT_EQ(p.value, c.atOneAndAQuarter);
        Quarters(3);
        EXPECT_FLOAT_EQ(p.value, c.atTheEnd);
        EXPECT_EQ(t.IsActive(), c.isActiveAfterTwoSeconds);
        EXPECT_EQ(loopEnds, c.loopEndsAfterTwoSeconds);
    }
}

TEST_F(TweenTest, ADelayedTweenReadsItsStartWhenTheDelayEnds) {
    Probe p;
    p.To(10.f, 1.f).SetDelay(0.5f).OnStart(p.Note("start"));
    Quarters(1);
    // No write at all during the delay; otherwise the tween would fight whatever else moves the
    // value.
    EXPECT_EQ(p.writes, 0);
    p.value = 6.f;  // something else moves the value while the tween waits
    Quarters(1);
    EXPECT_EQ(p.events, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(p.value, 6.f);
    Quarters(2);
    // The start was read as 6 at the end of the delay, so half a second later the value is half
    // way from 6 to 10. A start read at creation would give 5.
    EXPECT_FLOAT_EQ(p.value, 8.f);
}

// A bubble that rises for ever waits its delay before the first rise only.
TEST_F(TweenTest, ALoopingTweenWaitsItsDelayOnce) {
    Probe p;
    Tween t = p.To(1.f, 1.f).SetDelay(1.f).SetLoops(2);
    std::vector<float> seen;
    // At 0.75 s the delay of 1 s is still running, hence the first 0. The samples then follow
    // every half second, at 1.25 s, 1.75 s and so on: 0.25 and 0.75 in the first cycle, the same
    // in the second, and 1 at 3.25 s. A delay repeated for the second cycle would show up as an
    // extra wait.
    Quarters(3);
    seen.push_back(p.value);
    for (int i = 0; i < 5; ++i) {
        Quarters(2);
        seen.push_back(p.value);
    }
    EXPECT_EQ(seen, (std::vector<float>{0.f, 0.25f, 0.75f, 0.25f, 0.75f, 1.f}));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RelativeEndsAndFromTurnTheTweenAround) {
    Probe relative;
    relative.value = 3.f;
    // The end is an offset from the start: 3 + 2 = 5.
    relative.To(2.f, 1.f).SetRelative();
    Probe from;
    from.value = 3.f;
    Tween f = from.To(7.f, 1.f);
    // From swaps the two ends, so the tween runs from 7 back to the 3 the probe held.
    f.From();
    EXPECT_FLOAT_EQ(from.value, 7.f) << "From shows its start at once";
    Probe fromRelative;
    fromRelative.value = 3.f;
    // With true the given value is an offset too: it starts at 3 + 2 = 5 and returns to 3.
    fromRelative.To(2.f, 1.f).From(true);
    EXPECT_FLOAT_EQ(fromRelative.value, 5.f);

    Quarters(2);
    EXPECT_FLOAT_EQ(relative.value, 4.f);
    EXPECT_FLOAT_EQ(from.value, 5.f);
    EXPECT_FLOAT_EQ(fromRelative.value, 4.f);
    Quarters(2);
    EXPECT_FLOAT_EQ(relative.value, 5.f);
    EXPECT_FLOAT_EQ(from.value, 3.f);
    EXPECT_FLOAT_EQ(fromRelative.value, 3.f);
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    struct Case {
        const char* name;
        bool complete;
        float expectedValue;
        std::vector<std::string> expectedEvents;
    };
    // Killed after a quarter, the value stays at 2.5 and only the kill is reported. When
    // completing, the value jumps to 10 and completion is reported before the kill.
    const Case cases[] = {
        {"kill", false, 2.5f, {"kill"}},
        {"kill and complete", true, 10.f, {"complete", "kill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Probe p;
        Tween t = p.To(10.f, 1.f).OnComplete(p.Note("complete")).OnKill(p.Note("kill"));
        Quarters(1);
        t.Kill(c.complete);
        EXPECT_FALSE(t.IsActive());
        Quarters(4);
        EXPECT_FLOAT_EQ(p.value, c.expectedValue);
        EXPECT_EQ(p.events, c.expectedEvents);
    }
}

TEST_F(TweenTest, CompletingAnEndlessTweenFinishesThePresentCycle) {
    Probe p;
    Tween t = p.To(1.f, 1.f).SetLoops(-1, LoopType::kYoyo).OnComplete(p.Note("complete"));
    Quarters(5);  // a quarter into the second, backward cycle
    ASSERT_FLOAT_EQ(p.value, 0.75f);
    // The cycle under way runs backward, from 1 to 0, so its end is 0 and not the end value given
    // to the tween.
    t.Complete();
    EXPECT_FLOAT_EQ(p.value, 0.f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(p.events, std::vector<std::string>{"complete"});
}

TEST_F(TweenTest, ATweenMadeDuringAFrameTakesItsFirstStepInTheNextOne) {
    struct Maker : Behaviour {
        Probe* probe = nullptr;
        bool made = false;
        void Update() override {
            // Without this guard the second frame's update would make another tween on the same
            // probe.
            if (made) return;
            made = true;
            probe->To(1.f, 1.f);
        }
    };
    Probe p;
    GameObject::Create("Maker")->AddComponent<Maker>()->probe = &p;
    Step(kQuarter);  // start pass, then the update makes the tween
    // The tween was made within this frame, and stepping it at once would move it by time that
    // passed before it existed.
    EXPECT_EQ(p.writes, 0);
    Step(kQuarter);
    EXPECT_FLOAT_EQ(p.value, 0.25f);
}

TEST_F(TweenTest, ACallbackThatThrowsIsLoggedAndTheTweenGoesOn) {
    Probe p;
    // The update callback throws on each step, yet the value still reaches its end and the
    // completion callback is still called.
    p.To(1.f, 0.5f).OnUpdate([] { throw std::runtime_error("bad update"); }).OnComplete(p.Note("complete"));
    Quarters(2);
    EXPECT_TRUE(Log().Contains(LogKind::kException, "bad update"));
    EXPECT_FLOAT_EQ(p.value, 1.f);
    EXPECT_EQ(p.events, std::vector<std::string>{"complete"});
}

TEST_F(TweenTest, ATweenKilledFromItsOwnCallbackStopsAtOnce) {
    Probe p;
    // The handle is declared first so that the lambda can refer to it. The callback runs during a
    // frame, by which time the handle has been assigned.
    Tween t;
    t = p.To(1.f, 1.f).OnUpdate([&t] { t.Kill(); }).OnComplete(p.Note("complete"));
    Quarters(4);
    // The value is written before the update callback runs, so one write is made and then no more.
    EXPECT_EQ(p.writes, 1);
    EXPECT_TRUE(p.events.empty());
    EXPECT_EQ(TweenManager::Get().GetActiveCount(), 0);
}

TEST_F(TweenTest, TheDefaultEaseAppliesToNewTweensAndSettingsAreRefusedInsideASequence) {
    TweenManager::Get().SetDefaultEase(Ease::kInQuad);
    Probe p;
    p.To(1.f, 1.f);
    // In-quad at half time gives 0.5 * 0.5 = 0.25; a linear tween would be at 0.5.
    Quarters(2);
    EXPECT_FLOAT_EQ(p.value, 0.25f);

    Probe nested;
    Tween inner = nested.To(1.f, 1.f);
    Tweens::NewSequence().Append(inner);
    EXPECT_TRUE(inner.IsNested());
    // Once appended, the tween belongs to the sequence's timeline. The loop count is refused with
    // a warning and the duration stays 1.
    inner.SetLoops(3);
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "inside a sequence"));
    EXPECT_FLOAT_EQ(inner.GetDuration(), 1.f);
}

TEST_F(TweenTest, ErrorsOnlyLoggingKeepsWarningsOut) {
    struct Case {
        TweenLogBehaviour behaviour;
        int expectedWarnings;
    };
    const Case cases[] = {{TweenLogBehaviour::kDefault, 1}, {TweenLogBehaviour::kErrorsOnly, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.behaviour));
        // The log gathers across the cases, so it is emptied to count this case's warnings alone.
        Log().Clear();
        TweenManager::Get().SetLogBehaviour(c.behaviour);
        Probe p;
        Tween t = p.To(1.f, 1.f);
        Quarters(1);
        t.From();  // refused: it has started
        EXPECT_EQ(Log().Count(LogKind::kWarning), c.expectedWarnings);
    }
}

}  // namespace
}  // namespace Engine::Testing
