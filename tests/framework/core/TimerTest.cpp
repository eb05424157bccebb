/*
 * Checks a timer that runs callbacks after a delay, counted either in real time or in game time,
 * which follows the time scale. Each test posts callbacks, steps frames that move the engine
 * clocks and the wall clock together, and compares the recorded calls. Posting returns an id that
 * serves to cancel; finished items go back to a pool. The last tests cover the daily date event,
 * the reuse of pooled items and what happens to pending items when the timer is destroyed.
 */
#include "framework/core/Timer.h"

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/scene/Time.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/core/ObjectPool.h"
#include "framework/core/TimerHelper.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using TimerCallback = Halvern::Run<int>;
using Halvern::Timer;
using Halvern::TimerHelper;

namespace {

// One tick is 100 ns.
constexpr std::int64_t kTicksPerSecond = 10000000;

struct Call {
    int frame;  // frames completed before the one that fired
    int tick;
    bool operator==(const Call&) const = default;
};

// A fresh world with a Timer in it and a frozen wall clock; frames step both clocks.
class TimerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The time scale and the clock settings are global, so they are set here and put back in
        // TearDown; otherwise one test would leak into the next.
        Engine::Time::SetTimeScale(1.0f);
        Engine::WallClock::SetLocalOffsetForTest(0);
        Engine::WallClock::SetNowForTest(Engine::DateTime(2024, 3, 10, 12, 0, 0).Ticks());
        // Fetched after the clock is set, because a new timer starts its day checker from the
        // current wall time.
        m_Timer = Timer::S();
        ASSERT_NE(m_Timer, nullptr);
    }
    void TearDown() override {
        Engine::Time::SetTimeScale(1.0f);
        Engine::WallClock::ResetForTest();
        EngineTest::TearDown();
    }

    // One frame of dt seconds on both clocks; the wall clock moves along.
    void Frame(float dt = 0.25f, float realDt = -1.0f) {
        // A negative realDt means that real time moves by the same step as game time.
        if (realDt < 0) realDt = dt;
        // Moved before the step, so callbacks that read the wall clock see the time of their own
        // frame.
        Engine::WallClock::AdvanceForTest(realDt);
        Step(dt, realDt);
        // Counted after the step, so a callback in the first frame records frame 0.
        ++m_Frame;
    }
    void Frames(int count, float dt = 0.25f) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }
    // A callback that notes (frame, tick) for every call.
    TimerCallback Recorder() {
        // The frame number is read when the callback fires, not when it is posted.
        return TimerCallback([this](int tick) { m_Calls.push_back({m_Frame, tick}); });
    }

    Timer* m_Timer = nullptr;
    int m_Frame = 0;
    std::vector<Call> m_Calls;
};

std::vector<int> Ticks(const std::vector<Call>& calls) {
    std::vector<int> ticks;
    for (const auto& c : calls) ticks.push_back(c.tick);
    return ticks;
}

// A holder cancels every id it was given, and only those.
TEST_F(TimerTest, AHolderCancelsItsIdsTogether) {
    TimerHelper held;
    held.Add(m_Timer->Post2Scale(Recorder(), 0.5f));
    // Repeats without end, so it would add calls below if Clear missed it.
    held.Add(m_Timer->Post2Really(Recorder(), 0.5f, -1));
    const int kept = m_Timer->Post2Scale(Recorder(), 0.5f);
    held.Clear();
    EXPECT_TRUE(held.ids().empty());
    // Four frames reach 1.0 s; the item that was kept is due at 0.5 and fires at 0.75.
    Frames(4);
    EXPECT_EQ(m_Calls.size(), 1u);  // only the item it did not hold
    EXPECT_FALSE(m_Timer->Cancel(kept));  // fired once and gone
    held.Clear();  // nothing left: nothing happens
}

}  // namespace

TEST_F(TimerTest, FiresInTheFirstPassStrictlyPastTheDueTime) {
    m_Timer->Post2Really(Recorder(), 1.0f);
    // 0.25 is exact in binary, so four frames add up to exactly 1.0 and the comparison with the
    // due time is a true tie.
    Frames(4);  // real time 1.0: due, but not yet past
    EXPECT_TRUE(m_Calls.empty());
    Frame();    // 1.25
    ASSERT_EQ(m_Calls.size(), 1u);
    // Four frames were complete when it fired, and ticks count from 1.
    EXPECT_EQ(m_Calls[0], (Call{4, 1}));
    EXPECT_FLOAT_EQ(m_Timer->currentUnScaleTime(), 1.25f);
    Frames(8);
    EXPECT_EQ(m_Calls.size(), 1u);
}

TEST_F(TimerTest, RepeatCountsAndTheirEnd) {
    struct Case {
        int repeat;
        int frames;
        std::vector<int> ticks;
        bool liveAfter;
    };
    // Delay 0.5 on 0.25 s frames: due at 0.5, fired at 0.75, then every 0.75 s.
    const Case cases[] = {
        {3, 20, {1, 2, 3}, false},
        {1, 20, {1}, false},
        {0, 20, {1}, false},                   // 0 is the same as 1
        {-1, 12, {1, 2, 3, 4}, true},          // for ever: still running
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.repeat);
        m_Calls.clear();
        const int id = m_Timer->Post2Really(Recorder(), 0.5f, c.repeat);
        const int firstFrame = m_Frame;
        Frames(c.frames);
        EXPECT_EQ(Ticks(m_Calls), c.ticks);
        for (std::size_t i = 0; i < m_Calls.size(); ++i) {
            // each firing counts its period from the pass that fired the one before
            EXPECT_EQ(m_Calls[i].frame, firstFrame + 2 + 3 * static_cast<int>(i));
        }
        EXPECT_EQ(m_Timer->Cancel(id), c.liveAfter);
        // Cancelling only disables the item. Four frames last 1.0 s, longer than the 0.5 s period,
        // so it is gone before the next case.
        Frames(4);  // let a cancelled item reach the top
    }
}

TEST_F(TimerTest, AZeroDelayRepeatFiresOncePerFrameAndSoDoesANegativeOne) {
    for (float delay : {0.0f, -1.0f}) {
        SCOPED_TRACE(delay);
        m_Calls.clear();
        const int id = m_Timer->Post2Really(Recorder(), delay, -1);
        const int first = m_Frame;
        Frames(5);
        ASSERT_EQ(m_Calls.size(), 5u);
        // The item is due at the very time of the pass that re-arms it, so it has to wait for the
        // next frame. This is what keeps a zero delay from looping inside one pass.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(m_Calls[i], (Call{first + i, i + 1}));
        m_Timer->Cancel(id);
        Frame();
    }
}

TEST_F(TimerTest, CancelIsLazyAndIdsAreNeverReused) {
    int earlierCalls = 0;
    m_Timer->Post2Really(TimerCallback([&](int) { ++earlierCalls; }), 0.5f);  // stays on top until 0.75
    const int id = m_Timer->Post2Really(Recorder(), 1.0f);
    EXPECT_TRUE(m_Timer->Cancel(id));
    EXPECT_TRUE(m_Timer->Cancel(id));  // still pending, already disabled
    // The time is now 0.5: the earlier item is due but not past, so it still covers the cancelled
    // one.
    Frames(2);
    EXPECT_TRUE(m_Timer->Cancel(id));  // not at the top yet
    Frame();
    EXPECT_EQ(earlierCalls, 1);
    // At 0.75 the earlier item fires and leaves, and the cancelled one comes to the top and is
    // dropped, before its own due time of 1.0.
    EXPECT_FALSE(m_Timer->Cancel(id));  // dropped as soon as it reached the top
    Frames(4);
    EXPECT_TRUE(m_Calls.empty());

    const int later = m_Timer->Post2Scale(Recorder(), 0.0f);
    EXPECT_GT(later, id);
    EXPECT_FALSE(m_Timer->Cancel(later + 1));  // never issued
    EXPECT_FALSE(m_Timer->Cancel(-1));
    // Game time and real time draw ids from the same counter, so an id is unique over both and
    // Cancel needs no clock.
    EXPECT_EQ(m_Timer->Post2Really(Recorder(), 0.0f), later + 1);  // one counter for both clocks
}

TEST_F(TimerTest, CancellingFromInsideTheCallbackStopsTheRepeat) {
    int id = 0;
    int calls = 0;
    // The callback captures id by reference, since the value is known only once the post has
    // returned. The first call comes in a later frame, when id is already set.
    id = m_Timer->Post2Really(TimerCallback([&](int) {
        ++calls;
        // The item still counts as live while its callback runs, so Cancel finds it and returns
        // true; it is then not armed again.
        EXPECT_TRUE(m_Timer->Cancel(id));
    }), 0.0f, -1);
    Frames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(m_Timer->Cancel(id));  // recycled right after its tick
}

TEST_F(TimerTest, APostFromInsideACallbackWaitsForTheNextPass) {
    std::vector<std::string> trace;
    m_Timer->Post2Really(TimerCallback([&](int) {
        trace.push_back("outer");
        // A zero delay makes this due at the current time, and the running pass is not strictly
        // past that.
        m_Timer->Post2Really(TimerCallback([&](int) { trace.push_back("inner"); }), 0.0f);
    }), 0.0f);
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"outer"}));
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(TimerTest, RealTimeFiresFirstAndGameTimeStopsWithTheTimeScale) {
    std::vector<std::string> trace;
    m_Timer->Post2Scale(TimerCallback([&](int) { trace.push_back("game"); }), 0.5f);
    m_Timer->Post2Really(TimerCallback([&](int) { trace.push_back("real"); }), 0.5f);
    Frames(3);
    // The real item comes first although it was posted second: the real-time items are handled
    // before the game-time ones.
    EXPECT_EQ(trace, (std::vector<std::string>{"real", "game"}));

    trace.clear();
    Engine::Time::SetTimeScale(0.0f);
    m_Timer->Post2Scale(TimerCallback([&](int) { trace.push_back("game"); }), 0.5f);
    m_Timer->Post2Really(TimerCallback([&](int) { trace.push_back("real"); }), 0.5f);
    // Eight frames take real time 2 s further while game time stands still, so only the real item
    // fires.
    Frames(8);
    EXPECT_EQ(trace, (std::vector<std::string>{"real"}));
    Engine::Time::SetTimeScale(1.0f);
    // The game item still has its whole delay ahead: it is due after 0.5 s of game time and fires
    // at 0.75.
    Frames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"real", "game"}));
}

TEST_F(TimerTest, AFailingCallbackIsLoggedAndItsItemGoesOnAsUsual) {
    int repeatingCalls = 0;
    const int repeating = m_Timer->Post2Really(TimerCallback([&](int) {
        ++repeatingCalls;
        throw std::runtime_error("auto-save failed");
    }), 0.5f, -1);
    const int once = m_Timer->Post2Really(TimerCallback([](int) { throw std::runtime_error("one-shot failed"); }), 0.5f);
    int bystander = 0;
    m_Timer->Post2Really(TimerCallback([&](int) { ++bystander; }), 0.5f);

    Frames(3);
    EXPECT_EQ(repeatingCalls, 1);
    EXPECT_EQ(bystander, 1);  // the pass went on after the failures
    EXPECT_FALSE(m_Timer->Cancel(once));  // a failed one-shot is recycled
    // Nine frames in total: the repeat fires in the third, sixth and ninth, which makes three
    // calls, each of which throws.
    Frames(6);
    EXPECT_EQ(repeatingCalls, 3);  // the repeat keeps running
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kException, "auto-save failed"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kException, "one-shot failed"));
    EXPECT_TRUE(m_Timer->Cancel(repeating));
}

TEST_F(TimerTest, PostingToADateWaitsWholeSecondsAndAPastDateWarns) {
    const Engine::DateTime now = Engine::WallClock::Now();
    // The date lies 2.5 s ahead and the delay is cut to whole seconds, so the item is due at 2.0
    // and fires in the ninth frame, at 2.25.
    m_Timer->Post2Really(Recorder(), now.AddTicks(2 * kTicksPerSecond + kTicksPerSecond / 2));  // 2 s delay
    Frames(8);  // real time 2.0: due, not past
    EXPECT_TRUE(m_Calls.empty());
    Frame();
    EXPECT_EQ(m_Calls.size(), 1u);
    EXPECT_FALSE(Log().Contains("Timer Set Pass Time..."));

    m_Calls.clear();
    m_Timer->Post2Really(Recorder(), Engine::WallClock::Now().AddTicks(-5 * kTicksPerSecond));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "Timer Set Pass Time..."));
    // A past date is still accepted: it warns, then fires in the next frame.
    Frame();
    EXPECT_EQ(m_Calls.size(), 1u);
}

TEST_F(TimerTest, TheDayCheckerSendsOnDateUpdateOnceWithinAMinuteOfMidnight) {
    // A timer whose day checker starts at 23:58:30.
    Driver().Reset();
    Engine::WallClock::SetNowForTest(Engine::DateTime(2024, 12, 31, 23, 58, 30).Ticks());
    m_Timer = Timer::S();
    const Engine::DateTime midnight(2025, 1, 1);

    std::vector<Engine::DateTime> sent;
    const Halvern::OnEvent listener([&](int, const Halvern::EventParam& param) {
        EXPECT_TRUE(param.empty());
        sent.push_back(Engine::WallClock::Now());
    });
    Halvern::EventSystem::S().Register(Halvern::EngineEventID::OnDateUpdate, listener);
    // 300 s lead from 23:58:30 to 00:03:30. Midnight comes after 90 s, and the minutes left over
    // would show a second event.
    for (int second = 0; second < 300; ++second) Frame(1.0f);
    // Taken off before the fatal check below, which would leave the test early with a listener
    // still registered on locals that are gone.
    Halvern::EventSystem::S().UnRegister(Halvern::EngineEventID::OnDateUpdate, listener);

    ASSERT_EQ(sent.size(), 1u);
    EXPECT_GE(sent[0].Ticks(), midnight.Ticks());
    EXPECT_LE(sent[0].Ticks() - midnight.Ticks(), 60 * kTicksPerSecond);
}

TEST_F(TimerTest, PostingReusesPooledItems) {
    // This batch leaves the pool with enough items for the second one, whatever earlier tests left
    // in it.
    for (int i = 0; i < 50; ++i) m_Timer->Post2Really(Recorder(), 0.0f);
    Frame();
    const int created = Halvern::ObjectPool<Timer::TimeItem>::S().createCount();
    // Not zero, because the day checker is a live item too; the counts below are relative to it.
    const int live = Timer::TimeItem::LiveCount();
    for (int i = 0; i < 50; ++i) m_Timer->Post2Scale(Recorder(), 0.0f);
    EXPECT_EQ(Halvern::ObjectPool<Timer::TimeItem>::S().createCount(), created);
    EXPECT_EQ(Timer::TimeItem::LiveCount(), live + 50);
    Frame();
    EXPECT_EQ(Timer::TimeItem::LiveCount(), live);
    EXPECT_EQ(m_Calls.size(), 100u);
}

TEST_F(TimerTest, AnItemIsOwnedByTheLiveMapOrByThePoolNeverBoth) {
    const int id = m_Timer->Post2Really(Recorder(), 0.0f);
    // A borrowed pointer: after firing, the item belongs to the pool. Below, only its address is
    // compared.
    Timer::TimeItem* item = Timer::TimeItem::GetTimeItemByID(id);
    ASSERT_NE(item, nullptr);
    const int cachedBefore = Halvern::ObjectPool<Timer::TimeItem>::S().currentCount();
    Frame();
    EXPECT_EQ(Timer::TimeItem::GetTimeItemByID(id), nullptr) << "fired once: out of the live map";
    EXPECT_EQ(Halvern::ObjectPool<Timer::TimeItem>::S().currentCount(), cachedBefore + 1) << "and into the pool";
    const int next = m_Timer->Post2Really(Recorder(), 5.0f);
    EXPECT_NE(next, id);
    // Holds even when the pool had other items cached, so the pool has to give out the item
    // returned last.
    EXPECT_EQ(Timer::TimeItem::GetTimeItemByID(next), item) << "the pool handed the same object out again";
    EXPECT_EQ(Halvern::ObjectPool<Timer::TimeItem>::S().currentCount(), cachedBefore);
}

TEST_F(TimerTest, ADestroyedTimerTakesItsPendingItemsAlong) {
    const int id = m_Timer->Post2Really(Recorder(), 10.0f);
    ASSERT_NE(Timer::TimeItem::GetTimeItemByID(id), nullptr);
    Driver().Reset();
    // The reset destroyed the timer, so this pointer must not be used again.
    m_Timer = nullptr;
    EXPECT_EQ(Timer::TimeItem::GetTimeItemByID(id), nullptr);
    EXPECT_EQ(Timer::TimeItem::LiveCount(), 0);  // the day checker went too
}
