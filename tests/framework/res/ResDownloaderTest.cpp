/*
 * Checks the one-at-a-time download queue, first with bare tasks and then through resources owned
 * by a loader. AddDownloadTask starts a task at once when the queue is idle and otherwise keeps it
 * waiting; stepped frames and deliveries then bring each transfer to success, failure, stall or
 * withdrawal. Results are recorded in the task itself, so a test can tell a task that heard false
 * from one that heard nothing. The queue works with pointers to tasks it does not own, which is
 * why tasks must stay alive until they finish or are withdrawn.
 */
#include "framework/res/ResDownloader.h"

#include "engine/scene/Object.h"
#include "framework/res/HotUpdateRes.h"
#include "framework/res/ResLoader.h"
#include "framework/res/ResMgr.h"
#include "framework/res/WebFileDownloader.h"
#include "framework/res/eResState.h"
#include "tests/framework/res/DownloadFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Halvern::ResDownloader;
using Halvern::WebFileDownloader;
using ResTesting::FakeTask;

namespace {

class ResDownloaderTest : public ResTesting::DownloadTest {
protected:
    // Each task is allocated on its own, so the returned reference and the pointer given to the
    // queue stay valid when the vector grows.
    FakeTask& NewTask(const std::string& name, const std::string& path) {
        m_Tasks.push_back(std::make_unique<FakeTask>(DataFolder() + "/Res/" + name, Url(path)));
        return *m_Tasks.back();
    }
public:
    // Ends the transfer under way of a task waiting on "/held" with a stall.
    void Stall() {
        // Eleven seconds pass in real time and none in game time, so a stall is noticed even while
        // the game is paused. The second step lets the outcome reach the task.
        Step(0.0f, 11.0f);
        Step();
    }

protected:
    std::vector<std::unique_ptr<FakeTask>> m_Tasks;
};

// A fake HTTP client answers each request on the next frame, so the order in which the
// queue hands tasks over shows in the order of the requests.
TEST_F(ResDownloaderTest, TasksGoOneAtATimeTheNewestFirst) {
    // Takes the place of the real client for this test, which makes pending transfers and request
    // order countable frame by frame.
    auto fake = std::make_shared<Engine::FakeHttpClient>();
    Engine::Http::SetClient(fake);
    std::vector<std::string> names = {"a", "b", "c", "d"};
    for (const std::string& name : names) fake->Answer(Url("/" + name), 200, name);
    // All four are queued before a frame runs: a starts on the idle queue, while b, c and d pile
    // up behind it.
    for (const std::string& name : names) Queue().AddDownloadTask(&NewTask(name, "/" + name));
    std::vector<std::string> order;
    for (int frame = 0; frame < 20 && order.size() < names.size(); ++frame) {
        ASSERT_LE(fake->GetPendingCount(), 1) << "one transfer at a time";
        // The request list grows by one for each task started, so a longer list means its last
        // entry is new.
        if (fake->GetRequests().size() > order.size()) order.push_back(fake->GetRequests().back().url);
        Step();
    }
    EXPECT_EQ(order, (std::vector<std::string>{Url("/a"), Url("/d"), Url("/c"), Url("/b")}));
    // The loop ends when the last request is made, not when it is answered. That request is b, at
    // index 1, so its result is waited for.
    RunUntil([this] { return m_Tasks[1]->results.size() == 1; });
    // Comparing the whole list also proves that each task was told once.
    for (const auto& task : m_Tasks) EXPECT_EQ(task->results, std::vector<bool>{true});
    EXPECT_EQ(Queue().downloadingTask(), nullptr);
}

// However a task leaves the queue, it hears that it failed, its path is free again and the
// same task can be queued again and succeed.
TEST_F(ResDownloaderTest, ADroppedTaskHearsItFailedAndCanBeQueuedAgain) {
    Serve("/good.txt", "ID\tgood");
    Serve("/bad.txt", "<html>");
    struct Case {
        const char* label;
        const char* path;
        std::function<void(ResDownloaderTest&, FakeTask&)> drop;  // after the task was queued
    } cases[] = {
        {"transfer failed", "/gone.txt", [](ResDownloaderTest& t, FakeTask&) { t.Deliver(); }},
        {"refused by its check", "/bad.txt",
         [](ResDownloaderTest& t, FakeTask& task) {
             // Set after the task was queued and still obeyed, so the check is read when the
             // answer is in. "<html>" is long enough but starts with the wrong letter.
             task.checker = [](std::span<const std::uint8_t> raw) { return raw.size() > 2 && raw[0] == 'I'; };
             t.Deliver();
         }},
        {"stalled", "/held", [](ResDownloaderTest& t, FakeTask&) { t.Stall(); }},
        {"its target changed on the way", "/good.txt",
         [](ResDownloaderTest& t, FakeTask& task) {
             // The answer belongs to the path the transfer was started for; once the task names
             // another path, the result counts as a failure.
             task.path += ".moved";
             t.Deliver();
         }},
        {"nobody needs it when its turn comes", "/good.txt",
         [](ResDownloaderTest& t, FakeTask&) { t.Deliver(); }},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each row gets a file name of its own, so no row finds a file or queued path left by an
        // earlier one.
        const std::string name = "file" + std::to_string(++round) + ".txt";
        FakeTask& task = NewTask(name, c.path);
        const bool isSkipped = std::string(c.label).starts_with("nobody");
        if (isSkipped) {
            // Occupies the transfer slot so that the task under test has to wait. Need is asked
            // when its turn comes, so clearing isNeeded after queueing is enough to drop it.
            Queue().AddDownloadTask(&NewTask("first" + name, "/good.txt"));  // runs first
            Queue().AddDownloadTask(&task);
            task.isNeeded = false;
        } else {
            Queue().AddDownloadTask(&task);
            ASSERT_EQ(Queue().downloadingTask(), &task);
        }
        c.drop(*this, task);
        EXPECT_EQ(task.results, std::vector<bool>{false});
        EXPECT_FALSE(Queue().HasDownloadTask(&task));
        EXPECT_EQ(Queue().downloadingTask(), nullptr);

        // Undoes whatever the row changed: the moved path, the bad address, the refusing check and
        // the missing need.
        task.path = DataFolder() + "/Res/" + name;
        task.address = Url("/good.txt");
        task.checker = nullptr;
        task.isNeeded = true;
        Queue().AddDownloadTask(&task);
        // Starting at once shows that the dropped task left neither a running transfer nor a
        // blocked path behind.
        EXPECT_EQ(Queue().downloadingTask(), &task);
        Deliver();
        // The false is from the drop and the true from the second try, with no extra call between
        // them.
        EXPECT_EQ(task.results, (std::vector<bool>{false, true}));
        EXPECT_EQ(ReadFile(task.path), "ID\tgood");
    }
}

TEST_F(ResDownloaderTest, ASecondTaskForAQueuedPathIsRefusedAndTold) {
    FakeTask& first = NewTask("same.txt", "/held");
    FakeTask& second = NewTask("same.txt", "/held");
    Queue().AddDownloadTask(&first);
    // Queueing the same task again is ignored without telling it, as its empty result list shows
    // below. A different task for the same path is refused and hears false.
    Queue().AddDownloadTask(&first);
    Queue().AddDownloadTask(&second);
    EXPECT_EQ(second.results, std::vector<bool>{false});
    EXPECT_TRUE(first.results.empty());
    EXPECT_TRUE(Queue().HasDownloadTask(&first));
    EXPECT_FALSE(Queue().HasDownloadTask(&second));
    // Neither repeat was put in line; only the first task is known, and it is the one downloading.
    EXPECT_EQ(Queue().waitingTaskCount(), 0);
    Queue().RemoveDownloadTask(&second);  // the refused one withdrawing takes nothing out
    EXPECT_TRUE(Queue().HasDownloadTask(&first));
    EXPECT_EQ(Queue().downloadingTask(), &first);
}

TEST_F(ResDownloaderTest, AWithdrawnTaskIsNotCalledAgainAndTheNextStarts) {
    Serve("/next.txt", "next");
    FakeTask& running = NewTask("running.txt", "/held");
    FakeTask& next = NewTask("next.txt", "/next.txt");
    Queue().AddDownloadTask(&running);
    Queue().AddDownloadTask(&next);
    // Withdrawing the running task hands the slot to the next one within this call, without
    // waiting for a frame.
    EXPECT_TRUE(Queue().RemoveDownloadTask(&running));
    EXPECT_EQ(Queue().downloadingTask(), &next);
    Deliver();
    m_Server.Release();
    // The server now answers the withdrawn request. Waiting for that late answer matters, because
    // otherwise the checks could pass before it had a chance to reach the wrong task or write its
    // file.
    ASSERT_TRUE(m_Client->WaitForResults(std::chrono::seconds(10)));
    StepFrames(3);
    // Withdrawing is silent: the task does not even hear false, so its owner may be gone by then.
    EXPECT_TRUE(running.results.empty());
    EXPECT_EQ(next.results, std::vector<bool>{true});
    EXPECT_FALSE(std::filesystem::exists(running.path));
}

TEST_F(ResDownloaderTest, ATransferLostWithItsDownloaderFailsItsTask) {
    Serve("/next.txt", "next");
    FakeTask& lost = NewTask("lost.txt", "/held");
    Queue().AddDownloadTask(&lost);
    // Takes the downloader away while the queue still believes a transfer is running on it.
    Engine::Object::Destroy(WebFileDownloader::S());
    Step();
    FakeTask& next = NewTask("next.txt", "/next.txt");
    // By the time this call returns, the lost task has been told and the slot is free, so the
    // queue is not blocked for good.
    Queue().AddDownloadTask(&next);
    EXPECT_EQ(lost.results, std::vector<bool>{false});
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "was lost"));
    Deliver();
    EXPECT_EQ(next.results, std::vector<bool>{true});
}

// The downloaded-file kind end to end: the file on disk changes only when a whole answer
// passed its check; the loader hears the result either way.
TEST_F(ResDownloaderTest, AHotUpdateFileIsReplacedOnlyByACheckedDownload) {
    Serve("/config/app_config.txt", "ID\tv2");
    Serve("/config/error_page.txt", "<html>busy</html>");
    const std::string target = DataFolder() + "/Res/config/app_config.txt";
    struct Case {
        const char* label;
        const char* path;
        bool isStalled;
        bool isOk;
        const char* fileAfter;
    } cases[] = {
        {"accepted", "/config/app_config.txt", false, true, "ID\tv2"},
        {"an error page", "/config/error_page.txt", false, false, "last good"},
        {"missing", "/config/none.txt", false, false, "last good"},
        {"stalled", "/held", true, false, "last good"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Puts the old content back for each row, so a failed row cannot pass on what an earlier
        // one wrote.
        WriteFile(target, "last good");
        Halvern::ResLoader& loader = NewLoader();
        const std::string name = std::string("HotUpdateRes:") + c.label;
        ASSERT_TRUE(loader.Add2Load(name));
        // Add2Load has created the resource, but it does not know its file or address yet.
        // SetUpdateInfo has to follow before LoadAsync starts the download.
        auto* res = Halvern::ResMgr::S()->GetRes<Halvern::HotUpdateRes>(name);
        ASSERT_NE(res, nullptr);
        res->SetUpdateInfo(target, Url(c.path), 1000, [](std::span<const std::uint8_t> raw) {
            return raw.size() >= 2 && raw[0] == 'I' && raw[1] == 'D';
        });
        bool isDone = false;
        loader.LoadAsync(Halvern::Run<>([&isDone] { isDone = true; }));
        if (c.isStalled) {
            Stall();
        } else {
            Deliver();
        }
        // A failed download also ends the load; whether it worked has to be asked from the loader
        // afterwards.
        EXPECT_TRUE(isDone);
        EXPECT_EQ(loader.IsAllResLoadSuccess(), c.isOk);
        // After a failure the resource returns to kWaiting, not to an error state.
        EXPECT_EQ(res->resState(), c.isOk ? Halvern::eResState::kReady : Halvern::eResState::kWaiting);
        EXPECT_EQ(ReadFile(target), c.fileAfter);
        EXPECT_FALSE(Queue().HasDownloadTask(res));
        loader.ReleaseAllRes();
        // The released resource is removed in the next frame, before the following row sets up its
        // own.
        Step();
    }
}

}  // namespace

namespace {

// Files still downloading or waiting when the world goes: every resource leaves the queue
// as it dies, so nothing is told into freed memory (the sanitizers watch this one).
TEST_F(ResDownloaderTest, TearingDownMidDownloadLeavesTheQueueEmpty) {
    Halvern::ResLoader& loader = NewLoader();
    for (const char* name : {"HotUpdateRes:one", "HotUpdateRes:two"}) {
        ASSERT_TRUE(loader.Add2Load(name));
        Halvern::ResMgr::S()->GetRes<Halvern::HotUpdateRes>(name)->SetUpdateInfo(
            DataFolder() + "/Res/" + name, Url("/held"), 10);
    }
    // Both addresses are held by the server, so the first resource stays in transfer and the
    // second in line.
    loader.LoadAsync();
    ASSERT_NE(Queue().downloadingTask(), nullptr);
    EXPECT_EQ(Queue().waitingTaskCount(), 1);
    // Destroys the manager that owns the resources while the queue still holds pointers to both of
    // them.
    Engine::Object::Destroy(Halvern::ResMgr::S()->GetGameObject());
    Step();
    EXPECT_EQ(Queue().downloadingTask(), nullptr);
    EXPECT_EQ(Queue().waitingTaskCount(), 0);
}

}  // namespace
