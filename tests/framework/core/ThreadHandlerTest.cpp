/*
 * Checks a worker that runs posted actions and tasks on its own thread. The tests post from the
 * test thread and synchronise through promises, so they depend on order and not on timing. Work
 * leaves its marks in a locked trace or in the captured log. Stopping is covered from both sides:
 * posts to a stopped worker are refused, and a stop waits for the pass in progress.
 */
#include "framework/core/ThreadHandler.h"

#include "engine/base/Log.h"
#include "framework/core/AbstractTask.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using Halvern::ThreadHandler;

namespace {

// Waits for the worker without sleeping: the wait ends as soon as the promise is kept.
constexpr auto kPatience = std::chrono::seconds(20);

class ThreadHandlerTest : public ::testing::Test {
protected:
    void Record(const std::string& name) {
        // The worker writes the trace while the test thread may read it, so both sides take the
        // lock, and Trace returns a copy.
        std::lock_guard<std::mutex> guard(m_TraceLock);
        m_Trace.push_back(name);
    }
    std::vector<std::string> Trace() {
        std::lock_guard<std::mutex> guard(m_TraceLock);
        return m_Trace;
    }
    // Posts a marker and waits until the worker ran it: everything posted before it has run.
    static void Flush(ThreadHandler& worker) {
        std::promise<void> done;
        worker.PostAction([&done] { done.set_value(); });
        // The wait has a limit, so a worker that hangs fails the test instead of blocking the
        // whole run.
        ASSERT_EQ(done.get_future().wait_for(kPatience), std::future_status::ready);
    }

    Engine::LogCapture m_Log;
    std::mutex m_TraceLock;
    std::vector<std::string> m_Trace;
};

}  // namespace

TEST_F(ThreadHandlerTest, APostWakesTheWaitingWorkerAndRunsOnIt) {
    ThreadHandler worker("WorkThread");
    EXPECT_TRUE(worker.isRunning());
    EXPECT_EQ(worker.threadName(), "WorkThread");
    std::promise<std::thread::id> ranOn;
    worker.PostAction([&ranOn] { ranOn.set_value(std::this_thread::get_id()); });
    std::future<std::thread::id> id = ranOn.get_future();
    ASSERT_EQ(id.wait_for(kPatience), std::future_status::ready);
    EXPECT_NE(id.get(), std::this_thread::get_id());
}

TEST_F(ThreadHandlerTest, PostsMadeWhileBusyRunInPostingOrderOnceThePassEnds) {
    ThreadHandler worker("WorkThread");
    std::promise<void> started;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    worker.PostAction([&started, released] {
        started.set_value();
        released.wait();
    });
    // Once the first action has started, its pass is under way, so B and C are sure to wait
    // together for the next one.
    ASSERT_EQ(started.get_future().wait_for(kPatience), std::future_status::ready);

    worker.PostAction([this, &worker] {
        Record("B");
        worker.PostAction([this] { Record("D"); });  // lands behind C, which was already waiting
    });
    worker.PostAction([this] { Record("C"); });
    release.set_value();
    Flush(worker);
    // The first marker may be queued ahead of D, because B posts D only while it runs. When that
    // marker has run, D is already queued, so a second marker lands behind it.
    Flush(worker);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"B", "C", "D"}));
}

TEST_F(ThreadHandlerTest, FailingWorkIsLoggedAndTheWorkerGoesOn) {
    class Broken : public Halvern::AbstractTask {
    public:
        bool Execute() override { throw std::runtime_error("worker task broke"); }
    };
    ThreadHandler worker("WorkThread");
    worker.PostAction([] { throw std::runtime_error("worker action broke"); });
    worker.PostTask(std::make_shared<Broken>());
    worker.PostAction([this] { Record("still alive"); });
    Flush(worker);
    // The first marker is an action and need not run after the posted task; the second one waits
    // for a later pass and so covers it.
    Flush(worker);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"still alive"}));
    EXPECT_TRUE(m_Log.Contains(Engine::LogKind::kException, "worker action broke"));
    EXPECT_TRUE(m_Log.Contains(Engine::LogKind::kException, "worker task broke"));
}

TEST_F(ThreadHandlerTest, AStoppedWorkerRefusesWork) {
    struct Case {
        const char* name;
        bool join;
    };
    const Case cases[] = {{"flag cleared", false}, {"stopped and joined", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count below is per case, so the warnings of the case before must go.
        m_Log.Clear();
        bool ran = false;
        {
            // The inner scope ends the worker's life before ran is read, so a late run could not
            // be missed.
            ThreadHandler worker("WorkThread");
            if (c.join) {
                worker.Stop();
            } else {
                worker.SetIsRunning(false);
            }
            EXPECT_FALSE(worker.isRunning());
            worker.PostAction([&ran] { ran = true; });
            worker.PostTask(std::make_shared<Halvern::AbstractTask>());
        }  // joins the worker
        EXPECT_FALSE(ran);
        // One warning for the refused action and one for the refused task.
        EXPECT_EQ(m_Log.Count(Engine::LogKind::kWarning), 2);
        EXPECT_TRUE(m_Log.Contains(Engine::LogKind::kWarning, "Work Thread Not Start."));
    }
}

TEST_F(ThreadHandlerTest, StopWaitsForTheRunningPass) {
    ThreadHandler worker("WorkThread");
    std::promise<void> started;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    bool finished = false;  // written on the worker, read after the join
    worker.PostAction([&started, released, &finished] {
        started.set_value();
        released.wait();
        finished = true;
    });
    ASSERT_EQ(started.get_future().wait_for(kPatience), std::future_status::ready);
    // Stop blocks until the pass ends, and the pass waits for release. Called on this thread
    // before release is set, it would deadlock.
    std::thread stopper([&worker] { worker.Stop(); });
    release.set_value();
    stopper.join();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(worker.isRunning());
}
