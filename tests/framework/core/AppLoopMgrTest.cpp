/*
 * Drives the application loop's update event and checks what subscribers can rely on. Callbacks
 * run in the order they were added, and one that throws is logged without stopping the rest.
 * Changes made while a frame is being dispatched follow fixed rules, and other threads may add and
 * remove callbacks while frames run. Most checks read a trace string to which each callback adds a
 * letter, so both the order and the number of calls show up in the text.
 */
#include "framework/core/AppLoopMgr.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineTest.h"

namespace Halvern {
namespace {

// A per-frame client that writes its name into a shared trace.
struct Ticker {
    // Tick dereferences this without a check, so it must point to a live string before the first
    // frame.
    std::string* trace = nullptr;
    std::string name;
    void Tick() { *trace += name; }
};

using AppLoopMgrTest = Engine::Testing::EngineTest;

TEST_F(AppLoopMgrTest, LivesOnItsAppObject) {
    // The test creates nothing itself: asking for the instance is enough to get a loop already
    // attached to its scene object.
    AppLoopMgr* loop = AppLoopMgr::S();
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(Engine::GameObject::Find("[App]/AppLoopMgr"), loop->GetGameObject());
}

TEST_F(AppLoopMgrTest, AFailingCallbackIsLoggedAndTheOthersStillRunEveryFrame) {
    std::string trace;
    Ticker a{&trace, "a"}, c{&trace, "c"};
    AppLoopMgr* loop = AppLoopMgr::S();
    loop->onUpdate += Halvern::Run<>(&a, &Ticker::Tick);
    // The throwing callback sits between a and c, so c can only appear in the trace if the loop
    // carries on after the exception.
    loop->onUpdate += [] { throw Engine::InvalidOperationException("panel gone"); };
    loop->onUpdate += Halvern::Run<>(&c, &Ticker::Tick);

    Engine::LogCapture log;
    Step();
    Step();
    EXPECT_EQ(trace, "acac");
    // Two frames give two logged exceptions, which shows that a failing callback stays subscribed
    // and is called again.
    EXPECT_EQ(log.Count(Engine::LogKind::kException), 2);
    EXPECT_TRUE(log.Contains(Engine::LogKind::kException, "panel gone"));
}

TEST_F(AppLoopMgrTest, ChangesDuringAFrameFollowTheListRules) {
    std::string trace;
    Ticker b{&trace, "b"}, late{&trace, "L"};
    AppLoopMgr* loop = AppLoopMgr::S();
    loop->onUpdate += Halvern::Run<>([&] {
        trace += "a";
        // The Run built here is a new object, yet it matches the registered one because it has the
        // same target and method.
        loop->onUpdate -= Halvern::Run<>(&b, &Ticker::Tick);     // removed before its turn: skipped
        loop->onUpdate += Halvern::Run<>(&late, &Ticker::Tick);  // added: from the next frame
    });
    loop->onUpdate += Halvern::Run<>(&b, &Ticker::Tick);
    Step();
    EXPECT_EQ(trace, "a");
    trace.clear();
    Step();
    // In this second frame the removal of b finds nothing and does no harm. The lambda also adds
    // late once more, but that copy waits for the next frame, so L appears once.
    EXPECT_EQ(trace, "aL");

    // Remove takes out the last occurrence only.
    AppLoopMgr::UpdateEvent list;
    list += Halvern::Run<>(&b, &Ticker::Tick);
    list += Halvern::Run<>(&late, &Ticker::Tick);
    list += Halvern::Run<>(&b, &Ticker::Tick);
    list -= Halvern::Run<>(&b, &Ticker::Tick);
    trace.clear();
    // The list starts as b, L, b. Dropping the last b leaves b, L; dropping the first would have
    // given "Lb". This list is not attached to the loop, so the test invokes it directly.
    list.InvokeGuarded();
    EXPECT_EQ(trace, "bL");
}

// Worker threads add and remove their callbacks while the main thread runs frames.
TEST_F(AppLoopMgrTest, CallbacksMayBeAddedAndRemovedFromOtherThreads) {
    AppLoopMgr* loop = AppLoopMgr::S();
    constexpr int kThreads = 4;
    constexpr int kRounds = 200;
    std::vector<Ticker> tickers(kThreads);
    std::string sink;
    for (Ticker& t : tickers) t.trace = &sink;
    std::atomic<int> ticks{0};
    auto counted = Halvern::Run<>::FromLambda({&ticks, 1}, [&ticks] { ticks.fetch_add(1); });
    loop->onUpdate += counted;

    // The latch counts four workers plus the main thread, so the adding and removing starts
    // together with the frames instead of before them.
    std::latch start(kThreads + 1);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            // Each thread uses the same callback object for += and -=, so every round leaves the
            // list as that thread found it.
            const Halvern::Run<> mine = Halvern::Run<>::FromLambda({&tickers[static_cast<std::size_t>(i)], 0}, [] {});
            for (int r = 0; r < kRounds; ++r) {
                loop->onUpdate += mine;
                loop->onUpdate -= mine;
            }
        });
    }
    start.arrive_and_wait();
    StepFrames(50);
    // The workers must be joined before counting, since one still running could have its callback
    // in the list at that moment.
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(loop->onUpdate.Count(), 1);
    // The counting callback was added before the threads started and is never removed, so 50
    // frames must give exactly 50 ticks, with none lost or doubled by the concurrent changes.
    EXPECT_EQ(ticks.load(), 50);
}

}  // namespace
}  // namespace Halvern
