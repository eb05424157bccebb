/*
 * Checks the manager that offers one handler for the main thread and one worker. Work for the main
 * thread is queued from whatever thread posts it and runs when the test steps a frame; work for
 * the worker runs on its own thread. SumTask makes the full round trip, from computing on the
 * worker to processing on the main thread. The remaining tests cover start-up, quitting and the
 * loss of the main thread handler.
 */
#include "framework/core/ThreadMgr.h"

#include "engine/scene/GameObject.h"
#include "framework/core/CalculateResultTask.h"
#include "framework/core/MainThreadHandler.h"
#include "framework/core/ThreadHandler.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

using Halvern::IThreadHandler;
using Halvern::MainThreadHandler;
using Halvern::ThreadMgr;

namespace {

// An upper limit for a wait, not a delay: the wait ends as soon as the promise is set.
constexpr auto kPatience = std::chrono::seconds(20);

// A fresh world and a fresh manager reached on the main thread, as the start-up does.
class ThreadMgrTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Replacing the singleton does not stop the worker of the old one, so it is shut down
        // first.
        if (ThreadMgr::HasInstance()) ThreadMgr::S().Shutdown();  // the one a previous test left
        m_Mgr = &ThreadMgr::ResetInstance();
        m_Mgr->Init();
    }
    void TearDown() override {
        // The reverse of SetUp: the manager stops before the world it works in is taken down.
        m_Mgr->Shutdown();
        EngineTest::TearDown();
    }

    ThreadMgr* m_Mgr = nullptr;
    // Taken when the fixture is built, which happens on the thread that runs the test.
    const std::thread::id m_MainId = std::this_thread::get_id();
};

// Sums on the worker, hands the sum back to the main thread.
class SumTask : public Halvern::CalculateResultTask {
public:
    SumTask(IThreadHandler* source, std::vector<int> values)
        : CalculateResultTask(source), m_Values(std::move(values)) {}
    bool Execute() override {
        computedOn = std::this_thread::get_id();
        for (int v : m_Values) m_Sum += v;
        SendResult();
        // Must come after SendResult: whoever waits on sent then knows the result is already
        // queued, and the next Step will find it. The other way round, that Step could come too
        // early.
        sent.set_value();
        return true;
    }
    void ProcessResult() override {
        processedOn = std::this_thread::get_id();
        // Copied here and not in Execute, so a result of 0 shows that the main thread has not had
        // its turn yet.
        result = m_Sum;
    }

    std::promise<void> sent;
    std::thread::id computedOn;
    std::thread::id processedOn;
    int result = 0;

private:
    std::vector<int> m_Values;
    int m_Sum = 0;
};

}  // namespace

TEST_F(ThreadMgrTest, StartUpCreatesTheMainThreadHandlerBesideAppLoopMgr) {
    MainThreadHandler* handler = MainThreadHandler::S();
    ASSERT_NE(handler, nullptr);
    // The cast makes both sides the same interface pointer before they are compared.
    EXPECT_EQ(m_Mgr->mainThread(), static_cast<IThreadHandler*>(handler));
    EXPECT_EQ(handler->GetGameObject()->GetName(), "AppLoopMgr");
    auto* worker = dynamic_cast<Halvern::ThreadHandler*>(m_Mgr->workThread());
    ASSERT_NE(worker, nullptr);
    EXPECT_TRUE(worker->isRunning());
    EXPECT_EQ(worker->threadName(), "WorkThread");
}

TEST_F(ThreadMgrTest, WorkPostedFromAnotherThreadRunsOnTheMainThreadInTheNextFrame) {
    std::vector<std::string> trace;
    std::thread::id ranOn;
    std::thread poster([&trace, &ranOn] {
        IThreadHandler* main = ThreadMgr::S().mainThread();
        main->PostAction([&trace, &ranOn] {
            trace.push_back("first");
            ranOn = std::this_thread::get_id();
        });
        main->PostAction([&trace] { trace.push_back("second"); });
    });
    // After the join both posts are queued, and no other thread touches trace while the test reads
    // it.
    poster.join();
    EXPECT_TRUE(trace.empty());  // nothing runs until the handler's pass
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(ranOn, m_MainId);

    // A post from the main thread during a frame waits for the next one.
    m_Mgr->mainThread()->PostAction([this, &trace] {
        trace.push_back("third");
        m_Mgr->mainThread()->PostAction([&trace] { trace.push_back("fourth"); });
    });
    Step();
    EXPECT_EQ(trace.back(), "third");
    Step();
    EXPECT_EQ(trace.back(), "fourth");
}

TEST_F(ThreadMgrTest, AResultComputedOnTheWorkerIsProcessedOnTheMainThread) {
    auto task = std::make_shared<SumTask>(m_Mgr->mainThread(), std::vector<int>{1, 2, 3, 4});
    m_Mgr->workThread()->PostTask(task);
    ASSERT_EQ(task->sent.get_future().wait_for(kPatience), std::future_status::ready);
    EXPECT_EQ(task->result, 0);  // waits for the main thread's pass
    Step();
    // The sum 1 + 2 + 3 + 4, copied over by ProcessResult during the step.
    EXPECT_EQ(task->result, 10);
    EXPECT_NE(task->computedOn, m_MainId);
    EXPECT_EQ(task->processedOn, m_MainId);
}

TEST_F(ThreadMgrTest, QuitStopsAndJoinsTheWorker) {
    Driver().Quit();
    auto* worker = dynamic_cast<Halvern::ThreadHandler*>(m_Mgr->workThread());
    ASSERT_NE(worker, nullptr);
    // The handler can still be reached after quitting, but it is stopped. TearDown calls Shutdown
    // once more, so a repeated shutdown has to be harmless.
    EXPECT_FALSE(worker->isRunning());
    bool ran = false;
    m_Mgr->workThread()->PostAction([&ran] { ran = true; });
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "Work Thread Not Start."));
    EXPECT_FALSE(ran);
}

TEST_F(ThreadMgrTest, ADestroyedHandlerIsNoLongerHandedOut) {
    Driver().Reset();
    // Callers get null and not a dangling pointer, so they have to check for it once the world is
    // gone.
    EXPECT_EQ(m_Mgr->mainThread(), nullptr);
}
