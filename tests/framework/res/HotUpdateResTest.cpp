/*
 * Follows a hot-update file from the load request to the disk, with a fake download queue in place
 * of the network. A loader starts the resource, which puts itself in the installed queue as a
 * download task. The test then calls Deliver, which commits the bytes through the task's own check
 * and reports the result, and the resource changes state and tells its listeners. The target path,
 * address and checker must be set before the load starts.
 */
#include "framework/res/HotUpdateRes.h"

#include "framework/res/DownloadedFileWriter.h"
#include "framework/res/ResLoader.h"
#include "framework/res/ResMgr.h"
#include "framework/res/eResState.h"
#include "tests/framework/res/ResTestFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

using Halvern::HotUpdateRes;
using Halvern::IDownloadTask;
using Halvern::IRes;
using Halvern::ResLoader;
using Halvern::ResMgr;
using Halvern::eResState;

namespace {

// A download queue that hands over what the test says arrived, the way the real one saves a
// finished transfer.
class FakeQueue final : public Halvern::IDownloadTaskQueue {
public:
    // A second task for the same path is dropped by emplace, yet added still counts the call, so a
    // repeated request shows up there and not in the size of tasks.
    void AddDownloadTask(IDownloadTask* task) override {
        ++added;
        tasks.emplace(task->localResPath(), task);
    }
    bool HasDownloadTask(const IDownloadTask* task) const override { return tasks.contains(task->localResPath()); }
    bool RemoveDownloadTask(IDownloadTask* task) override {
        // The entry is found by path, so the task must still hold its target path when it is
        // removed.
        tasks.erase(task->localResPath());
        return true;
    }
    // The transfer for path ended with these bytes (nothing: it failed).
    void Deliver(const std::string& path, const std::optional<std::string>& bytes) {
        // Throws if nothing is queued for the path, which fails the test at once.
        IDownloadTask* task = tasks.at(path);
        // Taken off before the result is told, so a callback that queues the same path again keeps
        // its new entry.
        tasks.erase(path);
        // An unwanted or failed transfer is reported without touching the file.
        if (!task->needDownload() || !bytes) {
            task->OnDownLoadResult(false);
            return;
        }
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
        // The task's own check is handed to the commit, and the commit's verdict becomes the
        // result the task hears.
        const bool saved = Halvern::DownloadedFileWriter::Commit(
            path, std::span<const std::uint8_t>(data, bytes->size()),
            [task](std::span<const std::uint8_t> raw) { return task->OnValidCheck(raw); });
        task->OnDownLoadResult(saved);
    }

    // Keyed by target path. The pointers are not owned, so a resource has to leave the map before
    // it is reused.
    std::map<std::string, IDownloadTask*> tasks;
    int added = 0;
};

class HotUpdateResTest : public ResTesting::ResTest {
protected:
    void SetUp() override {
        ResTest::SetUp();
        Halvern::IDownloadTaskQueue::Install(&m_Queue);
        m_Target = DataFolder() + "/Res/config/app_config.txt";
        WriteFile(m_Target, "last good");
    }
    void TearDown() override {
        // The queue is taken out after the base tear-down, so a resource let go there can still
        // reach it.
        ResTest::TearDown();
        Halvern::IDownloadTaskQueue::Install(nullptr);
    }
    // Queues the file on a loader with a checker that wants "v2" in the bytes.
    HotUpdateRes* Queue(ResLoader& loader, std::vector<std::string>& notes) {
        const std::string name = "HotUpdateRes:config/app_config.txt";
        // The listener writes to notes by reference, so notes must outlive any result that can
        // still arrive.
        loader.Add2Load(name, Halvern::ResListener([&notes](bool ok, IRes*) { notes.push_back(ok ? "ok" : "failed"); }));
        auto* res = ResMgr::S()->GetRes<HotUpdateRes>(name);
        res->SetUpdateInfo(m_Target, "http://127.0.0.1/config/app_config.txt", 10,
                           [](std::span<const std::uint8_t> raw) {
                               // "config v2" passes this check and "garbage" does not.
                               return std::string(reinterpret_cast<const char*>(raw.data()), raw.size()).find("v2") !=
                                      std::string::npos;
                           });
        return res;
    }

    FakeQueue m_Queue;
    std::string m_Target;
};

TEST_F(HotUpdateResTest, OnlyACheckedDownloadReplacesTheFile) {
    struct Case {
        const char* label;
        std::optional<std::string> arrived;
        bool isOk;
        const char* fileAfter;
    } cases[] = {
        {"accepted", std::string("config v2"), true, "config v2"},
        {"refused by the checker", std::string("garbage"), false, "last good"},
        {"transfer failed", std::nullopt, false, "last good"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The accepted case leaves "config v2" behind, so the file is reset before the next one.
        WriteFile(m_Target, "last good");
        ResLoader& loader = NewLoader();
        std::vector<std::string> notes;
        HotUpdateRes* res = Queue(loader, notes);
        loader.LoadAsync();
        EXPECT_EQ(res->resState(), eResState::kLoading);
        EXPECT_EQ(ReadFile(m_Target), "last good") << "the old file stays while downloading";
        // Commit and result both happen inside this call, so the notes, file and state can be
        // checked without running a frame.
        m_Queue.Deliver(m_Target, c.arrived);
        EXPECT_EQ(notes, std::vector<std::string>{c.isOk ? "ok" : "failed"});
        EXPECT_EQ(ReadFile(m_Target), c.fileAfter);
        // A failure puts the resource back to kWaiting, whether the checker or the transfer was
        // the cause.
        EXPECT_EQ(res->resState(), c.isOk ? eResState::kReady : eResState::kWaiting);
        EXPECT_FALSE(std::filesystem::exists(m_Target + ".tmp"));
        // The next case uses the same resource name, so this one is released and a frame run
        // first.
        loader.ReleaseAllRes();
        Step();
    }
}

TEST_F(HotUpdateResTest, ADownloadUnderWayIsNotQueuedAgain) {
    ResLoader& loader = NewLoader();
    std::vector<std::string> notes;
    HotUpdateRes* res = Queue(loader, notes);
    res->LoadAsync();
    res->LoadAsync();
    EXPECT_EQ(m_Queue.added, 1);
    EXPECT_FALSE(res->LoadSync());
    EXPECT_FALSE(res->UnloadImage(true));
}

TEST_F(HotUpdateResTest, AResultAfterEveryoneLetGoTellsNobody) {
    ResLoader& loader = NewLoader();
    std::vector<std::string> notes;
    HotUpdateRes* res = Queue(loader, notes);
    loader.LoadAsync();
    loader.ReleaseAllRes();
    EXPECT_FALSE(res->needDownload());
    // Even a successful result leaves the state at kWaiting and the listener uncalled, because the
    // loader let go first.
    res->OnDownLoadResult(true);
    EXPECT_EQ(res->resState(), eResState::kWaiting);
    EXPECT_TRUE(notes.empty());
}

TEST_F(HotUpdateResTest, AResourceLeavesTheQueueBeforeItGoesBackToItsPool) {
    ResLoader& loader = NewLoader();
    std::vector<std::string> notes;
    HotUpdateRes* res = Queue(loader, notes);
    loader.LoadAsync();
    ASSERT_TRUE(m_Queue.HasDownloadTask(res));
    // Called directly because Deliver would erase the entry first; here it must still be listed
    // when the resource is recycled.
    m_Queue.tasks.at(m_Target)->OnDownLoadResult(true);  // the queue still lists it
    loader.ReleaseAllRes();
    Step();
    EXPECT_TRUE(m_Queue.tasks.empty()) << "a pooled object must not stay in the queue";
}

TEST_F(HotUpdateResTest, WithoutADownloadQueueTheLoadFails) {
    ResLoader& loader = NewLoader();
    std::vector<std::string> notes;
    Queue(loader, notes);
    // After the resource manager's start-up, which installs the real queue when none is set.
    Halvern::IDownloadTaskQueue::Install(nullptr);
    bool done = false;
    loader.LoadAsync(Halvern::Run<>([&done] { done = true; }));
    // No frame has run: without a queue the load fails inside LoadAsync, and the loader's finish
    // callback still runs.
    EXPECT_TRUE(done);
    EXPECT_EQ(notes, std::vector<std::string>{"failed"});
}

}  // namespace
