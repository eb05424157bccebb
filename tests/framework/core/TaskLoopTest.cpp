/*
 * Checks how a loop queues posted actions and tasks and drains them in passes. A post only queues;
 * the work runs on the thread that calls one of the Once methods, here the test thread, so the
 * tests can step pass by pass. Those methods return whether the pass had work, and a final false
 * shows that nothing stayed queued. Work reports through the fixture's trace and the captured log.
 * The last two tests follow a finished task back to its source handler.
 */
#include "framework/core/TaskLoop.h"

#include "engine/base/Log.h"
#include "framework/core/AbstractTask.h"
#include "framework/core/CalculateResultTask.h"
#include "framework/core/IThreadHandler.h"
#include "framework/core/ResultTask.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using Action = Halvern::Run<>;
using Halvern::TaskLoop;

namespace {

// A task that stays for a number of passes, then finishes; records each execution.
class CountdownTask : public Halvern::AbstractTask {
public:
    CountdownTask(std::string name, int passesToStay, std::vector<std::string>* trace)
        : m_Name(std::move(name)), m_PassesToStay(passesToStay), m_Trace(trace) {}
    bool Execute() override {
        m_Trace->push_back(m_Name);
        // The old value is compared before the decrement, so a count of 2 gives false, false,
        // true: three runs in all. A count of 0 finishes in its first run.
        return m_PassesToStay-- <= 0;
    }

private:
    std::string m_Name;
    int m_PassesToStay;
    // Borrowed, not owned: the vector must outlive the passes that run this task.
    std::vector<std::string>* m_Trace;
};

class ThrowingTask : public Halvern::AbstractTask {
public:
    bool Execute() override { throw std::runtime_error("task broke"); }
};

class RecordingResultTask : public Halvern::AbstractTask {
public:
    void ProcessResult() override { ++processed; }
    int processed = 0;
};

class TaskLoopTest : public ::testing::Test {
protected:
    Action Record(std::string name) {
        // The name is copied into the action, because the action runs long after this call has
        // returned.
        return Action([this, name] { m_Trace.push_back(name); });
    }

    TaskLoop m_Loop;
    std::vector<std::string> m_Trace;
    Engine::LogCapture m_Log;
};

}  // namespace

TEST_F(TaskLoopTest, ActionsRunInPostingOrderAndLaterPostsWaitForTheNextPass) {
    m_Loop.PostAction(Record("A"));
    m_Loop.PostAction([this] {
        m_Trace.push_back("B");
        m_Loop.PostAction(Record("B2"));  // posted from inside the pass
    });
    m_Loop.PostAction(Record("C"));

    EXPECT_TRUE(m_Loop.OnceActionLoop());
    // B2 is missing here because a pass runs only what was queued when it began. This keeps an
    // action that reposts itself from holding a pass open for ever.
    EXPECT_EQ(m_Trace, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(m_Loop.OnceActionLoop());
    EXPECT_EQ(m_Trace, (std::vector<std::string>{"A", "B", "C", "B2"}));
    EXPECT_FALSE(m_Loop.OnceActionLoop());
}

TEST_F(TaskLoopTest, AnUnfinishedTaskRunsInConsecutivePassesAheadOfNewerTasks) {
    // A count of 2 makes "slow" run in three passes; "quick" joins after the first of them.
    m_Loop.PostTask(std::make_shared<CountdownTask>("slow", 2, &m_Trace));
    EXPECT_TRUE(m_Loop.OnceTaskLoop());
    m_Loop.PostTask(std::make_shared<CountdownTask>("quick", 0, &m_Trace));
    EXPECT_TRUE(m_Loop.OnceTaskLoop());
    EXPECT_TRUE(m_Loop.OnceTaskLoop());
    EXPECT_FALSE(m_Loop.OnceTaskLoop());
    // Pass one gives slow, pass two slow then quick, pass three slow. An unfinished task therefore
    // goes back in front of work posted later, not behind it.
    EXPECT_EQ(m_Trace, (std::vector<std::string>{"slow", "slow", "quick", "slow"}));
}

TEST_F(TaskLoopTest, FailingWorkIsLoggedDroppedAndThePassGoesOn) {
    m_Loop.PostAction(Record("before"));
    m_Loop.PostAction([] { throw std::runtime_error("action broke"); });
    m_Loop.PostAction(Record("after"));
    m_Loop.PostTask(std::make_shared<ThrowingTask>());
    m_Loop.PostTask(std::make_shared<CountdownTask>("task after", 0, &m_Trace));

    // One OnceLoop call covers both queues, and a throw in either must not skip the entries behind
    // it.
    EXPECT_TRUE(m_Loop.OnceLoop());
    EXPECT_EQ(m_Trace, (std::vector<std::string>{"before", "after", "task after"}));
    EXPECT_TRUE(m_Log.Contains(Engine::LogKind::kException, "action broke"));
    EXPECT_TRUE(m_Log.Contains(Engine::LogKind::kException, "task broke"));
    // Nothing failing is left behind to fail again in every later pass.
    EXPECT_FALSE(m_Loop.OnceLoop());
    // Still two after another pass: one entry for the action and one for the task.
    EXPECT_EQ(m_Log.Count(Engine::LogKind::kException), 2);
}

TEST_F(TaskLoopTest, NullPostsAreRefusedWithAnError) {
    m_Loop.PostAction(Action());
    m_Loop.PostTask(nullptr);
    // A refused post is not queued at all, so the pass finds no work.
    EXPECT_FALSE(m_Loop.OnceLoop());
    EXPECT_TRUE(m_Log.Contains(Engine::LogKind::kError, "TaskLoop: refused a null action"));
    EXPECT_TRUE(m_Log.Contains(Engine::LogKind::kError, "TaskLoop: refused a null task"));
}

TEST_F(TaskLoopTest, PostsFromManyThreadsAllRunOnceInEachThreadsOrder) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 500;
    std::vector<std::vector<int>> seen(kThreads);  // touched only by the draining thread
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([this, t, &seen] {
            // The poster threads only hand over the closure; the push into seen happens on the
            // test thread, so the vectors need no lock.
            for (int i = 0; i < kPerThread; ++i) m_Loop.PostAction([t, i, &seen] { seen[t].push_back(i); });
        });
    }
    // Drain while the posters are still at work.
    int total = 0;
    // Recounts from zero after each pass until 2000 entries have arrived. A lost post would keep
    // this loop from ending.
    while (total < kThreads * kPerThread) {
        m_Loop.OnceActionLoop();
        total = 0;
        for (const auto& s : seen) total += static_cast<int>(s.size());
    }
    for (std::thread& poster : posters) poster.join();
    EXPECT_FALSE(m_Loop.OnceActionLoop());
    for (int t = 0; t < kThreads; ++t) {
        SCOPED_TRACE(t);
        // The exact size rules out an action that ran twice, and as a fatal check it keeps the
        // indexing below in range.
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kPerThread));
        for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(seen[t][i], i);
    }
}

TEST_F(TaskLoopTest, SendResultPostsTheTaskBackToItsSource) {
    // A source handler over a loop the test drains itself.
    class LoopHandler : public Halvern::IThreadHandler {
    public:
        void PostTask(std::shared_ptr<Halvern::IThreadTask> task) override { loop.PostTask(std::move(task)); }
        void PostAction(Action action) override { loop.PostAction(std::move(action)); }
        TaskLoop loop;
    };
    class Sum : public Halvern::CalculateResultTask {
    public:
        using CalculateResultTask::CalculateResultTask;
        bool Execute() override {
            result = 2 + 3;
            // Only queues the task on its source; ProcessResult runs when that source drains its
            // own loop.
            SendResult();
            return true;
        }
        void ProcessResult() override { processed = result; }
        int result = 0;
        int processed = 0;
    };

    LoopHandler source;
    auto task = std::make_shared<Sum>(&source);
    m_Loop.PostTask(task);
    EXPECT_TRUE(m_Loop.OnceTaskLoop());
    EXPECT_EQ(task->processed, 0);  // not yet: the result waits on the source's loop
    EXPECT_TRUE(source.loop.OnceTaskLoop());
    EXPECT_EQ(task->processed, 5);

    auto orphan = std::make_shared<Sum>(nullptr);
    m_Loop.PostTask(orphan);
    // With a null source there is nowhere to send the result: the task still finishes normally,
    // and ProcessResult is not called.
    EXPECT_TRUE(m_Loop.OnceTaskLoop());
    EXPECT_FALSE(source.loop.OnceTaskLoop());
    EXPECT_EQ(orphan->processed, 0);
}

TEST_F(TaskLoopTest, ResultTaskProcessesItsCarriedTaskOnce) {
    auto carried = std::make_shared<RecordingResultTask>();
    Halvern::ResultTask result(carried);
    EXPECT_TRUE(result.Execute());
    EXPECT_EQ(carried->processed, 1);
    // With nothing to carry it still reports itself finished, so a loop would drop it instead of
    // running it again.
    EXPECT_TRUE(Halvern::ResultTask(nullptr).Execute());
}
